#pragma once

#include "core/data/NextSceneData.h"
#include "input/interactions/InteractionBase.h"

class JourneyController;

/// The end of a part of a journey. Only its zone sets it off.
class EndingPointInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<EndingPointInteraction>& type);

    /// Leaves word of where the next part starts, and hands over to it.
    void Trigger() override;

private:
    void OnCreated() override;
    void HandleColliderEntered(Ref<SceneObject> zone, Ref<SceneObject> other);

    Ref<JourneyController> journeyController;
    AssetRef<NextSceneData> nextSceneData;
};
