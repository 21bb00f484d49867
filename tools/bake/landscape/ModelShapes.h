#pragma once

#include <map>

#include "bake/frame/Job.h"
#include "bake/models/mesh/Bvh.h"

namespace Bake::Landscape {

/// A .glb file's triangles at rest, in the game's space. Their vertices have positions and the colours as stored,
/// which are squared.
Mesh ReadTriangles(const std::string& glb);

struct ModelShape {
    /// Half its width on the map, measured from its origin.
    float Radius() const;

    Bounds bounds;
    Bvh triangles;
};

/// The baked models that a landscape uses, each read once.
class ModelShapes {
public:
    explicit ModelShapes(Job& job) : job(job) {}

    const ModelShape& Get(const std::string& name);

private:
    Job& job;
    std::map<std::string, ModelShape> shapes;
};

}  // namespace Bake::Landscape
