/*
 * Lets a creature react to taps: it listens to its interactive object from start to destruction,
 * and each tap is logged and, if a trigger name and an animator are set, fires an animation. It
 * also turns the howOftenIsSeen setting into a chance between 0 and 0.8.
 */
#include "world/wildlife/WildLifeAnimal.h"

#include "engine/animation/Animator.h"
#include "input/touch/InteractiveObject.h"

namespace Cindergrove::Scripts::Interactions {

void WildLifeAnimal::Describe(TypeBuilder<WildLifeAnimal>& type) {
    type.Field("size", &WildLifeAnimal::size);
    type.Field("howOftenIsSeen", &WildLifeAnimal::howOftenIsSeen);
    type.Field("OnTouchTrigger", &WildLifeAnimal::OnTouchTrigger);
    type.Field("interactiveObject", &WildLifeAnimal::interactiveObject);
    type.Field("animator", &WildLifeAnimal::animator);
    type.Operation("OnTouch", &WildLifeAnimal::OnTouch);
}

float WildLifeAnimal::GetChanceOfRespawn(HowOftenIsSeen howOften) {
    switch (howOften) {
        case HowOftenIsSeen::Usually: return 0.8f;
        case HowOftenIsSeen::Sometimes: return 0.5f;
        case HowOftenIsSeen::Rarely: return 0.2f;
        // None, the default setting, ends here, so a creature whose frequency was not set gets
        // chance 0.
        default: return 0;
    }
}

void WildLifeAnimal::OnStarted() {
    if (interactiveObject) interactiveObject->Tapped().AddListener({this, &WildLifeAnimal::OnTouch});
}

void WildLifeAnimal::OnDestroyed() {
    if (interactiveObject) interactiveObject->Tapped().RemoveListener({this, &WildLifeAnimal::OnTouch});
}

void WildLifeAnimal::OnTouch() {
    Log::Info("Animal touched");
    if (!OnTouchTrigger.empty() && animator) animator->SetTrigger(OnTouchTrigger);
}

}  // namespace Cindergrove::Scripts::Interactions
