/*
 * Subscribes to an interactive object's touch events once, on creation, and raises a scene event
 * for each, so that listeners set up in a scene need not know the object.
 */
#include "input/interactions/TouchForwarders.h"

#include "input/touch/InteractiveObject.h"

void ButtonObjectInteraction::Describe(TypeBuilder<ButtonObjectInteraction>& type) {
    type.Field("interactiveObject", &ButtonObjectInteraction::interactiveObject);
    type.Field("onPressed", &ButtonObjectInteraction::onPressed);
    type.Field("onReleased", &ButtonObjectInteraction::onReleased);
}

void ButtonObjectInteraction::OnCreated() {
    interactiveObject->Pressed().AddListener({this, [this] { onPressed.Invoke(); }});
    interactiveObject->Released().AddListener({this, [this] { onReleased.Invoke(); }});
}

void TappableInteraction::Describe(TypeBuilder<TappableInteraction>& type) {
    type.Base<InteractionBase>();
    type.Field("onTargetTapped", &TappableInteraction::onTargetTapped);
}

void TappableInteraction::OnCreated() {
    // Without an interactive object nothing is subscribed, and this component then never raises
    // onTargetTapped by itself.
    if (interactiveObject) interactiveObject->Tapped().AddListener({this, [this] { onTargetTapped.Invoke(); }});
}
