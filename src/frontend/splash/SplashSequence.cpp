/*
 * Hides every logo on creation, then switches them on in order, timeForLogos seconds apart, and
 * stops at the last with all showing.
 */
#include "frontend/splash/SplashSequence.h"

namespace Pellimore {

void SplashSequence::OnCreated() {
    for (const Ref<SceneObject> logo : logos) logo->SetActive(false);
    if (!logos.empty()) StartRoutine(ShowLogos());
}

TimedRoutine SplashSequence::ShowLogos() {
    while (true) {
        logos[index]->SetActive(true);
        if (index == std::ssize(logos) - 1) co_return;
        ++index;
        co_await Seconds(timeForLogos);
    }
}

}  // namespace Pellimore
