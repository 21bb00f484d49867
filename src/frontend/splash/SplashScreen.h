#pragma once

#include "engine/events/Event.h"
#include "services/backkey/HardwareButtonService.h"

class CanvasGroup;

namespace Pellimore::UI {

/// Shows its splashes one after another, each fading into the next. A touch, a key or the back key hurries it on.
class SplashScreen : public SceneComponent, public IHardwareButtonListener {
public:
    static void Describe(TypeBuilder<SplashScreen>& type);

    bool IsValid() const { return !splashGroups.empty(); }
    /// The splash on show; their count once all have been shown.
    int Pointer() const { return pointer; }
    /// Only the first press counts.
    void BackButton() override;

    Event<> Complete;

private:
    static constexpr float FadeSecondsPerAlpha = 1.5f;
    static constexpr float FadeTarget = -0.2f;  ///< Below 0, so that a splash has gone just before its fade ends.

    void OnStarted() override;
    void OnFrame() override;
    bool IsCompleted() const { return pointer >= std::ssize(splashGroups); }
    void StartStep(float waitTime);
    TimedRoutine NextSplash(float waitTime);
    void Show(int splash, bool isShown);
    void OnComplete();

    std::vector<Ref<CanvasGroup>> splashGroups;  ///< In the order shown.
    float durationInterval = 4;                  ///< Seconds that a splash stays before it fades.
    int pointer = 0;                             ///< The splash on show.
    bool HandlesInput = true;
    bool backPressed = false;
    int nextSplashID = 0;  ///< Of the newest step: only that one acts.
    Ref<IHardwareButtonService> backKeys;
};

}  // namespace Pellimore::UI

using Pellimore::UI::SplashScreen;
