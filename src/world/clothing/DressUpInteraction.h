#pragma once

#include "engine/scene/SceneComponent.h"

class TrainCharacter;

/// For scene events: has an engine put on its items.
class DressUpInteraction : public SceneComponent {
public:
    static void Describe(TypeBuilder<DressUpInteraction>& type);

    void DressUp(Ref<TrainCharacter> train);
};
