/*
 * Small components that each do one job for their object, mostly once as it starts: setting the
 * frame rate, timing its destruction or playing a sound. The visibility one instead subscribes on
 * creation and passes on each change it hears of.
 */
#include "core/components/Housekeeping.h"

#include "engine/audio/Audio.h"
#include "engine/input/AppLifecycle.h"
#include "engine/render/Renderer.h"

void TargetFrameRate::OnStarted() {
    Log::Info("TargetFrameRate set to 60");
    AppLifecycle::SetTargetFrameRate(60);
}

void TimedDestroy::Describe(TypeBuilder<TimedDestroy>& type) {
    type.Field("lifeTime", &TimedDestroy::lifeTime);
    type.Operation("SelfDestroy", &TimedDestroy::SelfDestroy);
}

// Unlike a routine, this also counts down while the object is switched off.
void TimedDestroy::OnStarted() { Destroy(GetObject(), lifeTime); }

void Play3DSound::Describe(TypeBuilder<Play3DSound>& type) {
    type.Field("soundGroup", &Play3DSound::soundGroup);
    type.Field("target", &Play3DSound::target);
}

void Play3DSound::OnStarted() { Audio::Get().PlayAt(soundGroup, target); }

void VisibilityChanger::Describe(TypeBuilder<VisibilityChanger>& type) {
    type.Field("target", &VisibilityChanger::target);
}

void VisibilityChanger::OnCreated() {
    GetComponent<Renderer>()->VisibilityChanged().AddListener({this, &VisibilityChanger::Forward});
}

void VisibilityChanger::Forward(bool isVisible) {
    // The target may be set after the subscription; changes that come before then are dropped and
    // not repeated to it later.
    if (target) target->HandleVisibilityChanged(isVisible);
}
