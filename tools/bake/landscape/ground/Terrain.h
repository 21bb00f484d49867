#pragma once

#include "bake/landscape/ground/GroundSample.h"
#include "bake/landscape/plan/LandscapePlan.h"

namespace Bake::Landscape {

/// The height and the colours of a plan's ground at any point of the map. Water is part of that one surface.
class Terrain {
public:
    explicit Terrain(const LandscapePlan& plan);

    float HeightAt(Vec2 point) const { return ShapeAt(point).height; }
    /// In full sun.
    GroundSample SampleAt(Vec2 point) const;

    /// To the water's edge; negative on the water.
    float DistanceToWater(Vec2 point) const;
    /// To the nearest track, path, pad or clearing; negative on it.
    float DistanceToUsedGround(Vec2 point) const;

private:
    struct Shape {
        float height = 0;
        Vec4 hillColor;          ///< Multiplied by w, the share of it that shows.
        float railDistance = 0;  ///< To the middle of the nearest bed.
    };

    /// What the track asks of the ground at a point.
    struct Earthworks {
        float height = 0;
        float share = 0;
        float distance = Region::Reach;
    };

    Shape ShapeAt(Vec2 point) const;
    float PlainHeight(float z) const;
    Shape NaturalShapeAt(Vec2 point) const;
    Earthworks EarthworksAt(Vec2 point, float naturalHeight) const;
    float WithPadsAndWater(Vec2 point, float height) const;
    Vec3 NormalAt(Vec2 point, float height) const;
    void PaintSoil(Vec2 point, const Shape& shape, const GroundColors& colors, GroundSample& sample) const;
    float ShallownessAt(Vec2 point, float railDistance) const;

    const LandscapePlan& plan;
    std::vector<Polyline> beds;
    std::vector<Polyline> bridges;
    std::vector<float> repeats;
    std::vector<float> padHeights;
    std::vector<Hill> hills;  ///< From left to right.
    float hillReach = 0;
};

}  // namespace Bake::Landscape
