#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/SceneComponent.h"

namespace Cindergrove::ObjectPlacement {

/// A placed or held prop: measures the room its models take.
class GridObject : public SceneComponent {
public:
    static void Describe(TypeBuilder<GridObject>& type);

    Vec3 Dimensions() const { return dimensions; }
    /// In world space, as it stood when it was measured; placement moves its centre.
    Bounds LocalBounds() const { return localBounds; }

private:
    void OnCreated() override { CalculateBounds(); }
    void CalculateBounds();

    Vec3 dimensions;
    Bounds localBounds;
};

}  // namespace Cindergrove::ObjectPlacement
