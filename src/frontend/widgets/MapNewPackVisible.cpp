/*
 * Moves the map's content sideways, once at start and whenever MakeVisible is called, and leaves
 * its height alone.
 */
#include "frontend/widgets/MapNewPackVisible.h"

#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/ScrollView.h"

namespace Cindergrove::Scripts::Interactions::MainMenu {

void MapNewPackVisible::Describe(TypeBuilder<MapNewPackVisible>& type) {
    type.Field("scrollRect", &MapNewPackVisible::scrollRect);
    type.Field("contentPanel", &MapNewPackVisible::contentPanel);
    type.Field("newPackRectTransform", &MapNewPackVisible::newPackRectTransform);
    type.Operation("MakeVisible", &MapNewPackVisible::MakeVisible);
}

void MapNewPackVisible::MakeVisible() {
    // The positions read below come from the layout, so it must be up to date first.
    UiSystem::Get().UpdateLayout();
    const Transform& view = scrollRect->GetTransform();
    const float contentX = view.InverseTransformPoint(contentPanel->GetTransform().Position()).x;
    const float packX = view.InverseTransformPoint(newPackRectTransform->GetTransform().Position()).x;
    // The difference is the pack's offset within the content, whatever the current scroll: with
    // the content at 100 and the pack at 900, x becomes -800.
    contentPanel->SetAnchoredPosition({contentX - packX, contentPanel->AnchoredPosition().y});
}

}  // namespace Cindergrove::Scripts::Interactions::MainMenu
