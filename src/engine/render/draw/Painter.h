#pragma once

#include <map>

#include "engine/render/IOverlay.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/Shaders.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/lighting/Lighting.h"

/// Turns draw lists into OpenGL calls on the bound target.
class Painter {
public:
    /// Clears depth, and colour too when one is given.
    static void Clear(IntVec2 size, std::optional<Color> color);
    /// Sets the state that `IOverlay` promises.
    static void PrepareForOverlay(IntVec2 size);

    /// `list` has been arranged.
    void Paint(const DrawList& list, const SceneLight& light, DrawStats& stats);

private:
    void SendView(const Viewpoint& view, const SceneLight& light);
    void UseProgram(const DrawItem& item, std::span<const Vec4> partRows);
    void PointAtInstances(IndexRange range);

    std::map<ShaderVariant, GlProgram> programs;
    GlName viewBuffer{GlName::Kind::Buffer};
    GlName instanceBuffer{GlName::Kind::Buffer};
};
