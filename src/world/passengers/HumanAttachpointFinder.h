#pragma once

#include "world/passengers/Human.h"

/// Tells a passenger of the scene's seats, once. The carts have to be there by then.
class HumanAttachpointFinder : public SceneComponent {
public:
    static void Describe(TypeBuilder<HumanAttachpointFinder>& type);

private:
    void OnStarted() override;
    void FindSeats();

    Ref<Human> human;
    float timeBeforeSearchAttachpoints = 1;
};
