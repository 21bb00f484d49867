/*
 * Builds a camera-facing band from the points a derived class supplies through WorldPoints, with
 * PointAt giving each its width and colour. The mesh is made anew in each Collect, because its
 * shape depends on the view.
 */
#include "engine/render/renderers/RibbonRenderer.h"

#include "engine/render/draw/DrawList.h"

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Base<Renderer>();
    // Reads back the start width only, though setting it changes both ends.
    type.Property("width", [](const RibbonRenderer& self) { return self.startWidth; }, &RibbonRenderer::SetWidth);
    type.Field("startWidth", &RibbonRenderer::startWidth);
    type.Field("endWidth", &RibbonRenderer::endWidth);
    type.Field("startColor", &RibbonRenderer::startColor);
    type.Field("endColor", &RibbonRenderer::endColor);
}

Bounds RibbonRenderer::WorldBounds() const {
    Bounds bounds = Bounds::Empty();
    // Each point is given its width along all three axes, since the band may turn any way to face
    // the camera.
    for (const RibbonPoint& point : WorldPoints())
        bounds.Encapsulate(Bounds::FromCenter(point.position, Vec3(point.width)));
    return bounds.IsEmpty() ? Bounds::FromCenter(GetTransform().Position(), {}) : bounds;
}

void RibbonRenderer::Collect(DrawList& list) {
    // This comes before the frustum test because the test uses the new mesh's box.
    mesh.SetData(BuildRibbon(WorldPoints(), list.View().rotation * Axis::Forward));
    if (!list.GetFrustum().Touches(mesh.GetBounds())) return;
    const float depth = list.View().DepthOf(mesh.GetBounds().Center());
    // The points are already in world space, so the placement is the identity; the object's matrix
    // would move them twice.
    list.Add({&mesh, mesh.AllIndices(), Settle(Finish::Flat(nullptr)), Sorting(), depth},
             Placement(Mat4(1), GetColor()));
}

RibbonPoint RibbonRenderer::PointAt(Vec3 position, float along) const {
    return {position, Lerp(startWidth, endWidth, along), Lerp(startColor, endColor, along)};
}
