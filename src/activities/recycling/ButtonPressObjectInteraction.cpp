/*
 * Turns touches on the button into animation and sound, and passes the release on to the activity
 * controller. Pressing only moves the button; the machine is asked to act when the finger lifts.
 */
#include "activities/recycling/ButtonPressObjectInteraction.h"

#include "activities/recycling/RecycleActivityController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "input/touch/InteractiveObject.h"

void ButtonPressObjectInteraction::Describe(TypeBuilder<ButtonPressObjectInteraction>& type) {
    type.Field("interactiveObject", &ButtonPressObjectInteraction::interactiveObject);
    type.Field("animator", &ButtonPressObjectInteraction::animator);
    type.Field("recycleActivityController", &ButtonPressObjectInteraction::recycleActivityController);
}

void ButtonPressObjectInteraction::OnStarted() {
    // Without an interactive object neither handler is registered.
    if (!interactiveObject) return;
    interactiveObject->Pressed().AddListener(Action<>{this, &ButtonPressObjectInteraction::Pressed});
    interactiveObject->Released().AddListener(Action<>{this, &ButtonPressObjectInteraction::Released});
}

void ButtonPressObjectInteraction::Pressed() {
    animator->SetBool("ButtonPressed", true);
    Audio::Get().Play("cgv_sfx_j2_grubbins_recycling_machine_button_press");
}

void ButtonPressObjectInteraction::Released() {
    // The controller ignores this unless its button is pressable, but the button still springs
    // back and clicks either way.
    recycleActivityController->UpcycleButtonPressed();
    animator->SetBool("ButtonPressed", false);
    Audio::Get().Play("cgv_sfx_j2_grubbins_recycling_machine_button_release");
}
