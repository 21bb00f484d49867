#pragma once

#include "engine/render/gl/GlName.h"

struct MeshData;

/// The graphics card's copy of a mesh.
class GlMesh {
public:
    /// Where the shaders find their inputs. Those from `FirstInstanceAttribute` on advance once for each instance.
    enum Attribute { Position, Normal, Albedo, Surface, Uv, Part, FirstInstanceAttribute };

    /// Sends `data` first, unless the copy is up to date.
    void Bind(const MeshData& data);
    void MarkStale() { stale = true; }

private:
    void Upload(const MeshData& data);

    GlName layout{GlName::Kind::VertexArray};
    GlName vertices{GlName::Kind::Buffer};
    GlName indices{GlName::Kind::Buffer};
    bool stale = false;
};
