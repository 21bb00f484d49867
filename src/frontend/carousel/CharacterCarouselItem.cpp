/*
 * Loads the engine for a carousel item, stands it there with its decorations, and animates it as
 * the item is highlighted or selected. The item's DataSet event starts the load, and Spawn runs
 * when the character data arrives. Highlights may come before that, so the last state is
 * remembered and applied once the engine exists.
 */
#include "frontend/carousel/CharacterCarouselItem.h"

#include "core/context/GameContext.h"
#include "engine/physics/Collider.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "services/content/ContentAssetLoader.h"
#include "trains/character/TrainSpawner.h"

namespace Cindergrove::UI {

void CharacterCarouselItem::Describe(TypeBuilder<CharacterCarouselItem>& type) {
    using Self = CharacterCarouselItem;
    type.Field("carouselItem", &Self::carouselItem);
    type.Field("trainSpawner", &Self::trainSpawner);
    type.Field("characterItemPosition", &Self::characterItemPosition);
    type.Field("characterSeasonalItemPosition", &Self::characterSeasonalItemPosition);
    type.Field("mainMenuCharacterSpotlight", &Self::mainMenuCharacterSpotlight);
}

// SelectionCarousel3D calls Setup right after instantiating an item, so the listeners are added at
// creation; added in OnStarted, they could miss the DataSet event.
void CharacterCarouselItem::OnCreated() {
    carouselItem->DataSet.AddListener({this, &CharacterCarouselItem::LoadCharacter});
    carouselItem->Highlighted().AddListener({this, &CharacterCarouselItem::HandleHighlighted});
    carouselItem->Selected().AddListener({this, &CharacterCarouselItem::HandleSelected});
}

void CharacterCarouselItem::LoadCharacter(AssetRef<ContentData> data) {
    const auto fail = [data] { Log::Error("Failed to load Character Data from {}", data->ToString()); };
    // The first asset of the content is taken as the character; at() throws if the list is empty.
    ContentAssetLoader::LoadAsset<CharacterData>(data->Assets().at(0), {this, &CharacterCarouselItem::Spawn},
                                                 {this, fail});
}

void CharacterCarouselItem::Spawn(AssetRef<CharacterData> characterData) {
    character = trainSpawner->SpawnTrain(characterData, GetTransform(), false);
    character->GetTransform().SetLocalRotation(Quat());
    character->GetTransform().SetLocalPosition(characterData->selectionOffset);
    // The engine's own colliders are switched off, so that they do not catch taps meant for the
    // carousel item's collider.
    for (const Ref<Collider> collider : character->GetObject().GetComponentsInChildren<Collider>())
        collider->SetEnabled(false);
    // Catches up with a highlight that came during loading, when there was no engine to animate.
    // If none came, the engine gets its unhighlighted pose.
    HandleHighlighted(carouselItem, highlighted);

    Decorate(characterData->decorativeObject, characterItemPosition);
    if (GameContext::Season.CurrentSeason() != Season::None)
        Decorate(characterData->seasonalObject, characterSeasonalItemPosition);
}

// An empty reference means no decoration. The place is captured by value, because the template
// arrives after this method may have returned.
void CharacterCarouselItem::Decorate(const ContentReference& decoration, Ref<Transform> place) {
    const auto put = [place](AssetRef<ObjectTemplate> object) { Instantiate(object, place); };
    if (decoration) ContentAssetLoader::LoadAsset<ObjectTemplate>(decoration, {this, put});
}

void CharacterCarouselItem::HandleHighlighted(Ref<CarouselItem>, bool state) {
    highlighted = state;
    mainMenuCharacterSpotlight->SetLightColliderActive(state);
    mainMenuCharacterSpotlight->TurnLight(state);
    // The state and the lamp are already up to date at this point; only the animation has to wait
    // for the engine.
    if (!character) return;
    state ? characterCarouselAnimation->HighlightedAnimation(*character)
          : characterCarouselAnimation->UnHighlightedAnimation(*character);
}

void CharacterCarouselItem::HandleSelected(Ref<CarouselItem>) {
    if (character) characterCarouselAnimation->SelectedAnimation(*character);
}

void SeasonCharacterCarouselAnimationController::Describe(
    TypeBuilder<SeasonCharacterCarouselAnimationController>& type) {
    type.Field("requiredSeason", &SeasonCharacterCarouselAnimationController::requiredSeason);
}

// Replaces the animation set only when the season's requirement is met, and does nothing on an
// object without a CharacterCarouselItem.
void SeasonCharacterCarouselAnimationController::OnCreated() {
    const auto item = GetObject().GetComponent<CharacterCarouselItem>();
    if (item && requiredSeason->RequirementsMet())
        item->OverrideCharacterAnimation(std::make_unique<CharacterCarouselBirthdayAnimation>());
}

}  // namespace Cindergrove::UI
