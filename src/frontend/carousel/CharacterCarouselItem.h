/*
 * Joins a CarouselItem, a train spawner and a lamp so that an engine appears on the item and
 * reacts to it. The reactions come from a replaceable animation object, which the season
 * controller may swap when it is created.
 */
#pragma once

#include "core/data/CharacterData.h"
#include "frontend/carousel/CarouselItem.h"
#include "frontend/carousel/CarouselLights.h"
#include "frontend/carousel/CharacterCarouselAnimation.h"

class TrainSpawner;

namespace Cindergrove::UI {

/// Stands an engine on a carousel's item.
class CharacterCarouselItem : public SceneComponent {
public:
    static void Describe(TypeBuilder<CharacterCarouselItem>& type);

    // Takes ownership and drops the previous set. It must not be null, because the handlers use it
    // unchecked, and the new set shows only from the next highlight or selection, as nothing is
    // replayed here.
    void OverrideCharacterAnimation(std::unique_ptr<CharacterCarouselAnimation> animation) {
        characterCarouselAnimation = std::move(animation);
    }

private:
    void OnCreated() override;
    void LoadCharacter(AssetRef<ContentData> data);
    void Spawn(AssetRef<CharacterData> characterData);
    void Decorate(const ContentReference& decoration, Ref<Transform> place);
    void HandleHighlighted(Ref<CarouselItem>, bool state);
    void HandleSelected(Ref<CarouselItem>);

    // Source of the data, highlight and selection events that drive this component.
    Ref<CarouselItem> carouselItem;
    Ref<TrainSpawner> trainSpawner;
    Ref<Transform> characterItemPosition;
    Ref<Transform> characterSeasonalItemPosition;
    Ref<MainMenuCharacterSpotlight> mainMenuCharacterSpotlight;

    Ref<TrainCharacter> character;  ///< Null until it has loaded.
    // Last state received, kept even while no engine is there to show it.
    bool highlighted = false;
    // Set from the start, so that the handlers have animations to call when nothing overrides
    // them.
    std::unique_ptr<CharacterCarouselAnimation> characterCarouselAnimation =
        std::make_unique<CharacterCarouselDefaultAnimation>();
};

/// In its season, nobody on the carousel sleeps.
class SeasonCharacterCarouselAnimationController : public SceneComponent {
public:
    static void Describe(TypeBuilder<SeasonCharacterCarouselAnimationController>& type);

private:
    void OnCreated() override;

    AssetRef<ContentRequirement> requiredSeason;
};

}  // namespace Cindergrove::UI

using Cindergrove::UI::CharacterCarouselItem;
using Cindergrove::UI::SeasonCharacterCarouselAnimationController;
