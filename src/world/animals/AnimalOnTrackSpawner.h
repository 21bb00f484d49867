#pragma once

#include "engine/content/ContentReference.h"
#include "engine/scene/SceneComponent.h"

class ObjectTemplate;

namespace Cindergrove {

/// Puts one animal on the line, the next of its list on each visit of the run, whichever scene the last one was in.
class AnimalOnTrackSpawner : public SceneComponent {
public:
    static void Describe(TypeBuilder<AnimalOnTrackSpawner>& type);

private:
    void OnStarted() override;

    Ref<Transform> content;  ///< Where the animal goes, at its template's own local pose.
    std::vector<AssetReference<ObjectTemplate>> animalTemplates;
};

}  // namespace Cindergrove

using Cindergrove::AnimalOnTrackSpawner;
