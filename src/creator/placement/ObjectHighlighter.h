#pragma once

#include "engine/math/Color.h"
#include "engine/render/resources/MaterialValues.h"
#include "engine/scene/SceneComponent.h"

class Renderer;

namespace Cindergrove::ObjectPlacement {

/// The glow under a held prop: green where it may stand, red where it may not.
class ObjectHighlighter : public SceneComponent {
public:
    static void Describe(TypeBuilder<ObjectHighlighter>& type);

    void SetHighlighterActiveness(bool isActive);
    void SetValidPosition(bool isValid);

private:
    void OnCreated() override;

    Color validPositionColor{0, 1, 0, 1};
    Color invalidPositionColor{1, 0, 0, 1};
    Ref<Renderer> highlighter;
    MaterialValues invalidPositionPropertyBlock;
    MaterialValues validPositionPropertyBlock;
};

/// On the prop: passes its state to the glow among its children.
class ObjectHighlighterController : public SceneComponent {
public:
    static void Describe(TypeBuilder<ObjectHighlighterController>& type);

    void SetValidPosition(bool isValid);
    void SetHighlighterActiveness(bool isActive);

private:
    void OnCreated() override;

    Ref<ObjectHighlighter> highlighter;
};

}  // namespace Cindergrove::ObjectPlacement
