#pragma once

#include "engine/scene/SceneComponent.h"

class RectTransform;
class ScrollView;

namespace Cindergrove::Scripts::Interactions::MainMenu {

/// Scrolls the map so that the newest journey starts at the left of its view.
class MapNewPackVisible : public SceneComponent {
public:
    static void Describe(TypeBuilder<MapNewPackVisible>& type);
    void MakeVisible();

private:
    void OnStarted() override { MakeVisible(); }

    Ref<ScrollView> scrollRect;
    Ref<RectTransform> contentPanel;
    Ref<RectTransform> newPackRectTransform;
};

}  // namespace Cindergrove::Scripts::Interactions::MainMenu

using Cindergrove::Scripts::Interactions::MainMenu::MapNewPackVisible;
