/*
 * Loads one animal template when the component starts and instantiates it once the load completes.
 * The position in the list is held in `GameContext`, not in the component, so the next spawner to
 * start carries on from it.
 */
#include "world/animals/AnimalOnTrackSpawner.h"

#include "core/context/GameContext.h"
#include "engine/scene/loading/ObjectTemplate.h"

namespace Cindergrove {

void AnimalOnTrackSpawner::Describe(TypeBuilder<AnimalOnTrackSpawner>& type) {
    type.Field("content", &AnimalOnTrackSpawner::content);
    type.Field("animalTemplates", &AnimalOnTrackSpawner::animalTemplates);
}

void AnimalOnTrackSpawner::OnStarted() {
    const int count = int(animalTemplates.size());
    if (count == 0) {
        Log::Warning("{} has no animals to put on the line", DebugName());
        return;
    }
    // Spawners may have lists of different lengths: a shared index of 4 with three templates gives
    // 1. The return above rules out a modulo by zero.
    const int index = GameContext::AnimalOnTrackIndex % count;
    const auto load = animalTemplates[std::size_t(index)].LoadAsync();
    load.OnCompleted({this, [this, load, index, count] {
                          // A failed load leaves the shared index alone, so the same place in the
                          // list is tried next time.
                          if (!load.Succeeded()) return;
                          Instantiate(load.Result(), content);
                          // Wraps at the end of the list: with three templates, 2 is followed by
                          // 0.
                          GameContext::AnimalOnTrackIndex = (index + 1) % count;
                      }});
}

}  // namespace Cindergrove
