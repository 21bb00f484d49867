/*
 * Dresses an engine in one randomly chosen item and takes it off again after itemDuration.
 * TryInitializeItems clears what is worn, loads an asset, places it at the point with the same
 * index and starts the timer that clears it. No separate record of worn items is kept: a point
 * with a child is wearing something, and both the clearing and the count go by that.
 */
#include "world/trackside/ItemSpawnerController.h"

#include "core/utils/ParticleSystemUtility.h"
#include "core/utils/Utils.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "services/content/ContentAssetLoader.h"
#include "trains/voice/JourneyExpressionController.h"

void ItemSpawnerController::Describe(TypeBuilder<ItemSpawnerController>& type) {
    type.InjectOptional(&ItemSpawnerController::journeyExpressionController);
    type.Field("itemAssets", &ItemSpawnerController::itemAssets);
    type.Field("itemInstantiatePoints", &ItemSpawnerController::itemInstantiatePoints);
    type.Field("itemDuration", &ItemSpawnerController::itemDuration);
    type.Field("particles", &ItemSpawnerController::particles);
    type.Field("leavesSoundSFX", &ItemSpawnerController::leavesSoundSFX);
    type.Operation("TryInitializeItems", &ItemSpawnerController::TryInitializeItems);
    type.Property("WornItems", &ItemSpawnerController::WornItems);  // Read-only: for playtest and the debug window.
}

void ItemSpawnerController::OnCreated() {
    // Asset i belongs to point i. A mismatch is only logged here; with three assets and two
    // points, drawing index 2 makes the at() in TryInitializeItems throw.
    if (itemAssets.size() != itemInstantiatePoints.size())
        Log::Error("Item assets and instantiate points count mismatch");
}

void ItemSpawnerController::TryInitializeItems() {
    // Comes before the check for an empty list, so a call without assets still takes off what is
    // worn.
    CleanPreviousItems();
    if (itemAssets.empty()) return;
    const std::size_t index = Random::Index(itemAssets.size());
    // The point is captured by value, so the callback does not depend on locals of this call if
    // loading ends after it returns.
    const auto putOn = [point = itemInstantiatePoints.at(index)](const AssetRef<ObjectTemplate>& item) {
        Instantiate(item, point);
    };
    ContentAssetLoader::LoadAsset<ObjectTemplate>(itemAssets[index], {this, putOn});
    SetExpression();
    // The time runs from the request to load, not from the moment the item appears.
    StartRoutine(Utils::DoAfter(itemDuration, [this] { CleanPreviousItems(); }));
}

void ItemSpawnerController::CleanPreviousItems() {
    for (const Ref<Transform>& point : itemInstantiatePoints) {
        // Bare points are skipped, so clearing an engine that wears nothing gives no leaves,
        // surprise or sound.
        if (point->ChildCount() == 0) continue;
        Destroy(point->Child(0).GetObject());
        ParticleSystemUtility::SetAndPlayParticles(*particles, 1, 2, 40, 60);
        SetExpression();
        Audio::Get().Play(leavesSoundSFX);
    }
}

void ItemSpawnerController::SetExpression() const {
    // The controller is injected as optional, so an engine without one simply shows no expression.
    if (journeyExpressionController) journeyExpressionController->ChangeExpression(ExpressionRequest::Surprised);
}

int ItemSpawnerController::WornItems() const {
    return int(std::ranges::count_if(itemInstantiatePoints,
                                     [](const Ref<Transform>& point) { return point->ChildCount() > 0; }));
}
