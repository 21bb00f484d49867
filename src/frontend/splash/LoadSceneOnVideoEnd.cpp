/*
 * Loads a scene when a video ends, or fades the picture out first when the skip button is clicked.
 * Both listeners compete for one flag, and only the first to set it goes on, so the scene is not
 * loaded twice.
 */
#include "frontend/splash/LoadSceneOnVideoEnd.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace Cindergrove::UI::Videos {

void LoadSceneOnVideoEnd::Describe(TypeBuilder<LoadSceneOnVideoEnd>& type) {
    type.Field("sceneToLoad", &LoadSceneOnVideoEnd::sceneToLoad);
    type.Field("videoPlayer", &LoadSceneOnVideoEnd::videoPlayer);
    type.Field("rawImage", &LoadSceneOnVideoEnd::rawImage);
    type.Field("skipFadeDuration", &LoadSceneOnVideoEnd::skipFadeDuration);
    type.Field("skipButton", &LoadSceneOnVideoEnd::skipButton);
}

void LoadSceneOnVideoEnd::OnStarted() {
    skipButton->onClick.AddListener({this, &LoadSceneOnVideoEnd::Skip});
    videoPlayer->endReached.AddListener({this, &LoadSceneOnVideoEnd::HandleEnd});
}

void LoadSceneOnVideoEnd::HandleEnd() {
    if (!std::exchange(skipped, true)) sceneToLoad.LoadSceneAsync();
}

void LoadSceneOnVideoEnd::Skip() {
    // The flag is set before the fade starts, so a video that ends during the fade does not load
    // the scene as well.
    if (!std::exchange(skipped, true)) StartRoutine(FadeAndLoad());
}

TimedRoutine LoadSceneOnVideoEnd::FadeAndLoad() {
    Color color = rawImage->GetColor();
    const float start = color.a;
    for (float elapsed = 0; elapsed < skipFadeDuration; elapsed += Time::DeltaTime()) {
        // From alpha 0.8 with a 2 second fade, 0.5 seconds in gives 0.8 * 0.75 = 0.6. A duration
        // of 0 skips the loop, and so the division.
        color.a = start * (1 - elapsed / skipFadeDuration);
        rawImage->SetColor(color);
        co_await NextFrame();
    }
    // The loop stops before its factor reaches 0, so the last value is set here.
    color.a = 0;
    rawImage->SetColor(color);
    sceneToLoad.LoadSceneAsync();
}

}  // namespace Cindergrove::UI::Videos
