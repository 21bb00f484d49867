#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/spline/Spline.h"

/// Splines in the frame of their object, so that they move with it.
///
///     SplineContainer: {splines: [{points: [[0, 0, 0], [2, 1, 0], [0, 2, 1]], closed: true}]}
class SplineContainer : public SceneComponent {
public:
    struct KnotIndex {
        std::size_t spline = 0;
        std::size_t knot = 0;
    };

    static void Describe(TypeBuilder<SplineContainer>& type);

    const std::vector<Spline>& Splines() const { return splines; }
    void AddSpline(Spline spline) { splines.push_back(std::move(spline)); }
    /// Moves and turns the `second` knot onto the `first`, so that one spline runs smoothly into the other.
    void JoinKnots(KnotIndex first, KnotIndex second);

    /// In world space. Throws for an index out of range.
    SplinePoint Evaluate(float t, std::size_t spline = 0) const;

private:
    std::vector<Spline> splines;
};
