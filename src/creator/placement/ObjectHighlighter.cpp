/*
 * Tints a prop's glow by swapping between two prepared sets of material values, and shows or hides
 * it by switching its object on and off. The controller on the prop looks the glow up once and
 * forwards both calls to it, or does nothing when the prop has none.
 */
#include "creator/placement/ObjectHighlighter.h"

#include "engine/render/Renderer.h"

namespace Cindergrove::ObjectPlacement {

void ObjectHighlighter::Describe(TypeBuilder<ObjectHighlighter>& type) {
    type.Field("validPositionColor", &ObjectHighlighter::validPositionColor);
    type.Field("invalidPositionColor", &ObjectHighlighter::invalidPositionColor);
    type.Operation("SetValidPosition", &ObjectHighlighter::SetValidPosition);
}

void ObjectHighlighter::OnCreated() {
    highlighter = GetComponent<Renderer>();
    // Both sets start as copies of the renderer's own values, so a swap changes the colour and
    // keeps the rest.
    validPositionPropertyBlock = invalidPositionPropertyBlock = highlighter->Values();
    validPositionPropertyBlock.color = validPositionColor;
    invalidPositionPropertyBlock.color = invalidPositionColor;
    SetHighlighterActiveness(false);
}

void ObjectHighlighter::SetHighlighterActiveness(bool isActive) { highlighter->GetObject().SetActive(isActive); }

void ObjectHighlighter::SetValidPosition(bool isValid) {
    highlighter->Values() = isValid ? validPositionPropertyBlock : invalidPositionPropertyBlock;
}

void ObjectHighlighterController::Describe(TypeBuilder<ObjectHighlighterController>& type) {
    type.Operation("SetValidPosition", &ObjectHighlighterController::SetValidPosition);
}

void ObjectHighlighterController::OnCreated() {
    // The glow switches its own object off when created, so a search of active children alone
    // could miss it.
    highlighter = GetObject().GetComponentInChildren<ObjectHighlighter>(Inactive::Include);
}

void ObjectHighlighterController::SetValidPosition(bool isValid) {
    if (highlighter) highlighter->SetValidPosition(isValid);
}

void ObjectHighlighterController::SetHighlighterActiveness(bool isActive) {
    if (highlighter) highlighter->SetHighlighterActiveness(isActive);
}

}  // namespace Cindergrove::ObjectPlacement
