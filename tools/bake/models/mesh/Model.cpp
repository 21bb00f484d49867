/*
 * Sums triangles over a model's surfaces and gathers those that cast shade.
 */
#include "bake/models/mesh/Model.h"

namespace Bake {

size_t Model::TriangleCount() const {
    size_t count = 0;
    for (const Surface& surface : surfaces) count += surface.mesh.TriangleCount();
    return count;
}

Mesh Model::Casters(int island) const {
    Mesh casters;
    for (const Surface& surface : surfaces) {
        // Island 0 takes casters from every island.
        if (surface.casts && (island == 0 || surface.island == island)) casters.Append(surface.mesh);
    }
    return casters;
}

}  // namespace Bake
