/*
 * Turns a selection on the carousel into the start of play, and separately into a spoken greeting.
 * Each class listens to ItemSelected and closes its own isListening flag at the first selection,
 * then loads the character data. The selection carousel opens its flag again when loading or
 * starting fails, while the greeting's flag stays closed.
 */
#include "frontend/carousel/CharacterSelectionCarousel.h"

#include "core/context/GameContext.h"
#include "engine/audio/Audio.h"
#include "frontend/launch/FreeFieldsSceneLoader.h"
#include "services/content/ContentAssetLoader.h"

namespace Cindergrove::UI {

void CharacterSelectionCarousel::Describe(TypeBuilder<CharacterSelectionCarousel>& type) {
    type.Inject(&CharacterSelectionCarousel::analyticsService);
    type.Field("selectionCarousel", &CharacterSelectionCarousel::selectionCarousel);
    type.Field("onSelected", &CharacterSelectionCarousel::onSelected);
    type.Field("trackBuilderSelection", &CharacterSelectionCarousel::trackBuilderSelection);
}

void CharacterSelectionCarousel::OnCreated() { GameContext::DayTime.SetTimePeriod(TimePeriod::Morning); }

void CharacterSelectionCarousel::OnStarted() {
    selectionCarousel->ItemSelected().AddListener({this, &CharacterSelectionCarousel::HandleSelected});
}

void CharacterSelectionCarousel::HandleSelected(Ref<CarouselItem> item) {
    // Reads and clears the flag in one step, so a second selection during loading is ignored.
    if (!std::exchange(isListening, false)) return;
    const AssetRef<ContentData> data = item->GetContentData();
    // The content is captured by value because the load may finish after this method has returned.
    const auto play = [this, data](AssetRef<CharacterData> characterData) { Play(characterData, data->ID()); };
    const auto fail = [this, data] {
        Log::Error("Failed to load asset from {}", data->ToString());
        ListenAgain();
    };
    ContentAssetLoader::LoadAsset<CharacterData>(data->Assets().at(0), {this, play}, {this, fail});
}

// The chosen character and the other GameContext values are set before either loader is called, so
// they are in place when the next scene starts to load.
void CharacterSelectionCarousel::Play(const AssetRef<CharacterData>& characterData, const std::string& id) {
    onSelected.Invoke();
    Audio::Get().Play(characterData->mainMenuCharacterSelectedSoundEventName);
    GameContext::SetSelectedCharacter(characterData);
    GameContext::DayTime.SetTimePeriod(TimePeriod::Morning);
    GameContext::ReturnJourney = false;

    // Handed to whichever loader runs, so that it can give the choice back to the child.
    const Action<> listenAgain(this, &CharacterSelectionCarousel::ListenAgain);
    if (GameContext::JourneyGameplaySelected) {
        FreeFieldsSceneLoader::Instance->LoadRandomJourney(listenAgain);
    } else {
        trackBuilderSelection->OnSelected(listenAgain);
    }
    // The event is sent once the start has been requested, and does not wait for its outcome.
    analyticsService->Send("character_selected", "character_id", id);
}

void CharacterSelectionCarousel::ListenAgain() {
    // SelectionCarousel3D ignores a Select on the item it already holds as selected, so without
    // this the same engine could not be chosen again.
    selectionCarousel->ClearSelection();
    isListening = true;
}

}  // namespace Cindergrove::UI

void MainMenuBramblecottVO::Describe(TypeBuilder<MainMenuBramblecottVO>& type) {
    type.Field("selectionCarousel", &MainMenuBramblecottVO::selectionCarousel);
}

void MainMenuBramblecottVO::OnStarted() {
    selectionCarousel->ItemSelected().AddListener({this, &MainMenuBramblecottVO::HandleSelected});
}

void MainMenuBramblecottVO::HandleSelected(Ref<CarouselItem> item) {
    // Nothing sets this flag again, so one instance greets at most once, even if the load fails.
    if (!std::exchange(isListening, false)) return;
    const auto greet = [](AssetRef<CharacterData> characterData) {
        Log::Info("Trying to play sound {}", characterData->mainMenuCharacterSelectedSoundEventName);
        Audio::Get().Play(characterData->mainMenuCharacterSelectedSoundEventName);
    };
    ContentAssetLoader::LoadAsset<CharacterData>(item->GetContentData()->Assets().at(0), {this, greet});
}
