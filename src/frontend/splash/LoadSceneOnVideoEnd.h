#pragma once

#include "engine/content/ContentReference.h"
#include "engine/scene/SceneComponent.h"

class Button;
class RawImage;
class VideoPlayer;

namespace Cindergrove::UI::Videos {

/// Moves on, once, when a video has ended or has been skipped.
class LoadSceneOnVideoEnd : public SceneComponent {
public:
    static void Describe(TypeBuilder<LoadSceneOnVideoEnd>& type);

private:
    void OnStarted() override;
    void HandleEnd();
    void Skip();
    TimedRoutine FadeAndLoad();

    SceneReference sceneToLoad;
    Ref<VideoPlayer> videoPlayer;
    Ref<RawImage> rawImage;
    float skipFadeDuration = 0;
    Ref<Button> skipButton;
    bool skipped = false;  ///< Or ended.
};

}  // namespace Cindergrove::UI::Videos

using Cindergrove::UI::Videos::LoadSceneOnVideoEnd;
