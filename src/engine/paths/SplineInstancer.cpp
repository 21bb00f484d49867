/*
 * Fills the splines of the container on the same object with evenly spaced copies of a template,
 * keeping the copies so that the next Refresh can destroy them.
 */
#include "engine/paths/SplineInstancer.h"

void SplineInstancer::Describe(TypeBuilder<SplineInstancer>& type) {
    type.Field("itemTemplate", &SplineInstancer::itemTemplate);
    type.Field("spacing", &SplineInstancer::spacing);
    type.Operation("Refresh", &SplineInstancer::Refresh);
}

void SplineInstancer::Refresh() {
    for (const Ref<SceneObject>& item : std::exchange(items, {})) Destroy(item);
    if (!itemTemplate || spacing <= 0) return;
    for (const Spline& spline : GetComponent<SplineContainer>()->Splines()) Line(spline);
}

// Each copy stands in the middle of its stretch, so that the spacing holds across joints.
void SplineInstancer::Line(const Spline& spline) {
    // Rounding fits whole copies to the length: 10 at a spacing of 3 gives 3, at 1/6, 1/2 and 5/6
    // of the way. A count of 0 skips the loop, and so the division.
    const int count = RoundToInt(spline.Length() / spacing);
    for (int i = 0; i < count; ++i) {
        const SplinePoint point = spline.Evaluate((float(i) + 0.5f) / float(count));
        const Ref<SceneObject> item = Instantiate(itemTemplate, GetTransform());
        item->GetTransform().SetLocalPosition(point.position);
        item->GetTransform().SetLocalRotation(point.Rotation());
        items.push_back(item);
    }
}
