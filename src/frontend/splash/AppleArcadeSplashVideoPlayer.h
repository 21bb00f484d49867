#pragma once

#include "engine/content/ContentReference.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneComponent.h"

class VideoPlayer;

namespace Cindergrove::UI::Videos {

/// Plays a movie over everything, on black, filling the screen; a touch ends it. Then the next scene loads.
class AppleArcadeSplashVideoPlayer : public SceneComponent {
public:
    static void Describe(TypeBuilder<AppleArcadeSplashVideoPlayer>& type);
    void Next() { sceneToLoad.LoadSceneAsync(); }

    /// The part of a picture of `picture` size that fills a screen of `screen` size, cut evenly from both sides.
    static Rect AspectFill(Vec2 picture, Vec2 screen);

private:
    static constexpr int MovieSortingOrder = 1000;

    void OnStarted() override { StartRoutine(PlayThenMoveOn()); }
    TimedRoutine PlayThenMoveOn();
    Ref<VideoPlayer> ShowMovie();

    SceneReference sceneToLoad;
    std::string videoFilePath = "FileName.mp4";  ///< In the videos folder.
};

}  // namespace Cindergrove::UI::Videos

using Cindergrove::UI::Videos::AppleArcadeSplashVideoPlayer;
