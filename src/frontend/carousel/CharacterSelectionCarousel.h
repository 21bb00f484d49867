#pragma once

#include "core/data/CharacterData.h"
#include "frontend/carousel/SelectionCarousel3D.h"
#include "frontend/launch/JourneySelectionButton.h"

namespace Cindergrove::UI {

/// Starts play with the engine that the child selects. It takes no other choice unless that comes to nothing.
class CharacterSelectionCarousel : public SceneComponent {
public:
    static void Describe(TypeBuilder<CharacterSelectionCarousel>& type);

private:
    void OnCreated() override;
    void OnStarted() override;
    void HandleSelected(Ref<CarouselItem> item);
    void Play(const AssetRef<CharacterData>& characterData, const std::string& id);
    void ListenAgain();

    Ref<SelectionCarousel3D> selectionCarousel;
    SceneEvent<> onSelected;
    Ref<JourneySelectionButton> trackBuilderSelection;
    Ref<AnalyticsService> analyticsService;
    bool isListening = true;
};

}  // namespace Cindergrove::UI

using Cindergrove::UI::CharacterSelectionCarousel;

/// Has the first engine that is selected say its greeting.
class MainMenuBramblecottVO : public SceneComponent {
public:
    static void Describe(TypeBuilder<MainMenuBramblecottVO>& type);

private:
    void OnStarted() override;
    void HandleSelected(Ref<CarouselItem> item);

    Ref<SelectionCarousel3D> selectionCarousel;
    bool isListening = true;
};
