/*
 * Steps through a list of canvas groups: each one waits, fades out and gives way to the next, and
 * Complete is raised after the last. Every step is a routine that takes a new number when it
 * starts. Input starts a newer step without the wait, and the older one gives up at its next
 * check, so only the newest moves the sequence on. An empty list starts nothing.
 */
#include "frontend/splash/SplashScreen.h"

#include "core/ServiceContainer.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Pellimore::UI {

void SplashScreen::Describe(TypeBuilder<SplashScreen>& type) {
    type.Field("splashGroups", &SplashScreen::splashGroups);
    type.Field("durationInterval", &SplashScreen::durationInterval);
    type.Field("HandlesInput", &SplashScreen::HandlesInput);
    type.Property("pointer", &SplashScreen::pointer);
    type.Property("backPressed", &SplashScreen::backPressed);
}

void SplashScreen::OnStarted() {
    if (!IsValid()) return;
    backKeys = ServiceContainer::GetService<IHardwareButtonService>();
    if (backKeys) backKeys->PushListener(this);
    for (int splash = 0; splash < std::ssize(splashGroups); ++splash) Show(splash, splash == 0);
    StartStep(durationInterval);
}

void SplashScreen::Show(int splash, bool isShown) {
    splashGroups[splash]->SetAlpha(isShown ? 1 : 0);
    splashGroups[splash]->GetObject().SetActive(isShown);
}

void SplashScreen::OnFrame() {
    if (!HandlesInput || !IsValid() || IsCompleted()) return;
    const auto fingers = Touchscreen::Fingers();
    const bool touched = !fingers.empty() && fingers.front().phase == FingerPhase::Began;
    if (touched || Keyboard::WasAnyPressed()) StartStep(0);
}

void SplashScreen::BackButton() {
    // Nothing here clears backPressed, so the back key hurries one splash in the whole sequence,
    // not one each. It does so even when HandlesInput is off.
    if (IsCompleted() || std::exchange(backPressed, true)) return;
    StartStep(0);
}

void SplashScreen::StartStep(float waitTime) { StartRoutine(NextSplash(waitTime)); }

TimedRoutine SplashScreen::NextSplash(float waitTime) {
    const int id = ++nextSplashID;
    if (waitTime > 0) co_await Seconds(waitTime);
    // A step overtaken during its wait ends here, before it touches a splash.
    if (id != nextSplashID || IsCompleted()) co_return;

    CanvasGroup& splash = *splashGroups[pointer];
    // The time follows the current alpha, so a hurried step carries on a fade already begun: from
    // 1 it takes 1.5 seconds and passes 0 after 1.25, from 0.4 it takes 0.6.
    const float start = splash.Alpha(), duration = std::abs(start) * FadeSecondsPerAlpha;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        splash.SetAlpha(start + Clamp01(elapsed / duration) * (FadeTarget - start));
        co_await NextFrame();
        // Checked before the next SetAlpha, so that two fades do not fight over one splash or both
        // advance the pointer.
        if (id != nextSplashID) co_return;
    }
    Show(pointer++, false);
    // The pointer has just moved and may now equal the count, so this must come before it is used
    // as an index again.
    if (IsCompleted()) co_return OnComplete();
    Show(pointer, true);
    StartStep(durationInterval);
}

void SplashScreen::OnComplete() {
    // Listeners run while this is still registered for the back key; a press by then is ignored,
    // as IsCompleted is true.
    Complete.Invoke();
    if (!backKeys) return;
    try {
        backKeys->PopListener(this);
    } catch (const std::logic_error& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace Pellimore::UI
