/*
 * Measures a prop once, when it is created, by merging its renderers' world boxes into one.
 */
#include "creator/placement/GridObject.h"

#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Cindergrove::ObjectPlacement {

void GridObject::Describe(TypeBuilder<GridObject>& type) { type.Property("Dimensions", &GridObject::Dimensions); }

/// Every renderer of the prop but its particles.
void GridObject::CalculateBounds() {
    // The first box replaces the stored one instead of joining it, so no earlier value can stretch
    // the result.
    bool isFirst = true;
    for (const Ref<Renderer>& renderer : GetObject().GetComponentsInChildren<Renderer>()) {
        if (dynamic_cast<ParticleSystem*>(renderer.Get())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (isFirst) {
            localBounds = bounds;
        } else {
            localBounds.Encapsulate(bounds);
        }
        isFirst = false;
    }
    // Extents are half sizes: an extent of 2 gives a dimension of 4.
    dimensions = 2.0f * localBounds.Extents();
}

}  // namespace Cindergrove::ObjectPlacement
