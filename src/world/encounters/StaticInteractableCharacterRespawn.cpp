/*
 * Puts a second engine at this spot shortly after the start, avoiding the one that the child has
 * chosen. RespawnSideCharacter gets a template from PickTemplate, copies it here, keeps the copy's
 * TrainCharacter for others to fetch, and lastly sets up the items of any active season.
 */
#include "world/encounters/StaticInteractableCharacterRespawn.h"

#include "core/context/GameContext.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/Utils.h"
#include "trains/character/TrainCharacter.h"
#include "world/seasons/SeasonControllers.h"

namespace Cindergrove::Scripts::Interactions {

void StaticInteractableCharacterRespawn::Describe(TypeBuilder<StaticInteractableCharacterRespawn>& type) {
    using Self = StaticInteractableCharacterRespawn;
    type.Field("charactersTemplates", &Self::charactersTemplates);
    type.Property("respawnedCharacter", &Self::respawnedCharacter);
    type.Operation("RespawnSideCharacter", &Self::RespawnSideCharacter);
}

void StaticInteractableCharacterRespawn::OnStarted() {
    StartRoutine(Utils::DoAfter(RespawnDelay, [this] { RespawnSideCharacter(); }));
}

AssetRef<ObjectTemplate> StaticInteractableCharacterRespawn::PickTemplate() {
    const AssetRef<CharacterData>& selected = GameContext::SelectedCharacter();
    // Without a chosen engine there is none to avoid, so the first template is taken, unshuffled.
    if (!selected || !selected->trainTemplate) return charactersTemplates.front();
    const std::string& own = selected->trainTemplate->Prototype().Name();
    // Reorders the member list itself, which makes the first entry with another name a random
    // pick. If the child's engine is B and the order comes out as B, C, A, the result is C.
    CoreExtensions::Shuffle(charactersTemplates);
    const auto other = std::ranges::find_if(charactersTemplates, [&](const AssetRef<ObjectTemplate>& each) {
        return each && each->Prototype().Name() != own;
    });
    // Null if the list offers nothing but the child's own engine; the caller then logs an error
    // and makes nothing.
    return other == charactersTemplates.end() ? nullptr : *other;
}

void StaticInteractableCharacterRespawn::RespawnSideCharacter() {
    // The test for an empty list comes first because PickTemplate may call front().
    const AssetRef<ObjectTemplate> chosen = charactersTemplates.empty() ? nullptr : PickTemplate();
    if (!chosen) {
        Log::Error("{} has no engine to stand here", DebugName());
        return;
    }
    const Transform& here = GetTransform();
    const Ref<SceneObject> engine = Instantiate(chosen, here.Position(), here.Rotation(), GetTransform());
    respawnedCharacter = engine->GetComponent<TrainCharacter>();
    TryInitializeTrainSeasonalItems(*engine);
}

void StaticInteractableCharacterRespawn::TryInitializeTrainSeasonalItems(const SceneObject& engine) {
    using Season::SeasonSpawnController;
    for (const Ref<SeasonSpawnController>& controller : engine.GetComponentsInChildren<SeasonSpawnController>()) {
        if (controller->SeasonActive()) controller->TryInitializeSeasonalItems();
    }
}

}  // namespace Cindergrove::Scripts::Interactions
