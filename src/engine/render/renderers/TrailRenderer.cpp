/*
 * Records where the object has been as timed marks, drops them as they age, and gives the rest to
 * the ribbon base class as points.
 */
#include "engine/render/renderers/TrailRenderer.h"

#include "engine/base/Time.h"

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<RibbonRenderer>();
    type.Field("time", &TrailRenderer::time);
    type.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    type.Field("emitting", &TrailRenderer::emitting);
    type.Operation("Clear", &TrailRenderer::Clear);
}

// Marks are in order of age, so trimming from the back can stop at the first one young enough.
void TrailRenderer::OnLateFrame() {
    while (!marks.empty() && Time::Now() - marks.back().time > time) marks.pop_back();
    const Vec3 position = GetTransform().Position();
    // At 0.04 a frame and a least distance of 0.1, a mark is left on each third frame.
    if (emitting && (marks.empty() || Distance(marks.front().position, position) >= minVertexDistance)) {
        marks.push_front({position, Time::Now()});
    }
}

void TrailRenderer::OnDeactivated() {
    RibbonRenderer::OnDeactivated();
    Clear();
}

std::vector<RibbonPoint> TrailRenderer::WorldPoints() const {
    std::vector<RibbonPoint> points;
    // The live position leads the marks, so the band stays joined to the object between marks.
    if (emitting) points.push_back(PointAt(GetTransform().Position(), 0));
    // Age sets the place along the band: with a time of 0.5, a mark 0.2 seconds old sits at 0.4.
    for (const Mark& mark : marks)
        points.push_back(PointAt(mark.position, InverseLerp(0, time, Time::Now() - mark.time)));
    return points;
}
