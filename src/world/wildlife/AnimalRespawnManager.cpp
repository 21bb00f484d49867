/*
 * Refills the respawn points when a train character enters the zone, after removing the creatures
 * of the visit before. For each point it draws a size from those allowed there and takes the next
 * template of that size from the ground or the air list. The template's own chance then decides
 * whether it is used or another draw follows. All the creatures made go into one list, through
 * which the next visit destroys them.
 */
#include "world/wildlife/AnimalRespawnManager.h"

#include "core/utils/ListExtensions.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "trains/character/TrainCharacter.h"

namespace Cindergrove::Scripts::Interactions {

namespace {

// Reads the component from the template's prototype, so nothing has to be instantiated to learn a
// size or chance. Null for an empty entry or a template without the component.
const WildLifeAnimal* AnimalOf(const AssetRef<ObjectTemplate>& original) {
    return original ? original->Prototype().GetComponent<WildLifeAnimal>().Get() : nullptr;
}

float ChanceOf(const AssetRef<ObjectTemplate>& original) {
    const WildLifeAnimal* animal = AnimalOf(original);
    return animal ? animal->ChanceOfRespawn() : 0;
}

/// Whether any of the sizes has a creature that can be drawn at all.
bool CanFill(const std::vector<WildLifeAnimal::AnimalSize>& sizes, const AnimalRespawnManager::Templates& list) {
    return std::ranges::any_of(list, [&](const AssetRef<ObjectTemplate>& each) {
        const WildLifeAnimal* animal = AnimalOf(each);
        return animal && animal->ChanceOfRespawn() > 0 && std::ranges::count(sizes, animal->Size()) > 0;
    });
}

}  // namespace

void AnimalRespawnManager::Describe(TypeBuilder<AnimalRespawnManager>& type) {
    type.Field("groundAnimals", &AnimalRespawnManager::groundAnimals);
    type.Field("airAnimals", &AnimalRespawnManager::airAnimals);
    type.Field("onGroundRespawnPoints", &AnimalRespawnManager::onGroundRespawnPoints);
    type.Field("onTreesRespawnPoints", &AnimalRespawnManager::onTreesRespawnPoints);
    type.Property("respawnedAnimals", &AnimalRespawnManager::respawnedAnimals);
    type.Operation("RespawnAnimals", &AnimalRespawnManager::RespawnAnimals);
    type.Operation("DespawnAnimals", &AnimalRespawnManager::DespawnAnimals);
}

void AnimalRespawnManager::OnZoneEnter(Collider& other) {
    if (!other.GetComponent<TrainCharacter>()) return;
    // Comes first, because RespawnAnimals only adds to the list, and creatures would otherwise
    // pile up on the same points.
    DespawnAnimals();
    RespawnAnimals();
}

void AnimalRespawnManager::DespawnAnimals() {
    for (const Ref<SceneObject>& animal : respawnedAnimals) {
        Destroy(animal);
    }
    respawnedAnimals.clear();
}

void AnimalRespawnManager::RespawnAnimals() {
    for (const Ref<AnimalRespawnPoint>& point : onGroundRespawnPoints) {
        if (point) Fill(*point, groundAnimals);
    }
    for (const Ref<AnimalRespawnPoint>& point : onTreesRespawnPoints) {
        if (point) Fill(*point, airAnimals);
    }
}

AssetRef<ObjectTemplate> AnimalRespawnManager::TakeNext(Templates& list, AnimalSize size) {
    const auto found = std::ranges::find_if(list, [size](const AssetRef<ObjectTemplate>& each) {
        const WildLifeAnimal* animal = AnimalOf(each);
        return animal && animal->Size() == size;
    });
    if (found == list.end()) return nullptr;
    // With small A, large B and small C, a request for small turns the list into B, C, A and
    // returns A; the next such request returns C.
    std::rotate(found, found + 1, list.end());
    return list.back();
}

void AnimalRespawnManager::Fill(AnimalRespawnPoint& point, Templates& list) {
    std::vector<AnimalSize>& sizes = point.SizeAllowed();
    // The loop below ends only when a candidate is accepted. Without a creature of a fitting size
    // and a chance above zero it would run forever.
    if (!CanFill(sizes, list)) {
        Log::Warning("No creature fits {}, which stays empty", point.DebugName());
        return;
    }
    const auto draw = [&] { return TakeNext(list, CoreExtensions::Shuffle(sizes).front()); };
    float chance = Random::Value();
    AssetRef<ObjectTemplate> candidate = draw();
    // With a chance of 0.3, a value of 0.2 accepts the candidate and 0.7 turns it down. A size
    // that no template has gives null, which counts as chance 0 and leads to another draw.
    while (!(chance < ChanceOf(candidate))) {
        candidate = draw();
        chance = Random::Value();
    }
    respawnedAnimals.push_back(Instantiate(candidate, point.GetTransform()));
}

}  // namespace Cindergrove::Scripts::Interactions
