#pragma once

#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

class RawImage;
class VideoPlayer;

/// Gives a video player and the image that shows it one texture between them.
class SplashRenderTexturePerScreenSize : public SceneComponent {
public:
    static void Describe(TypeBuilder<SplashRenderTexturePerScreenSize>& type);

private:
    void OnCreated() override;

    Ref<RawImage> rawImage;
    Ref<VideoPlayer> videoPlayer;
};

/// Plays a file from the videos folder as the scene starts. One that cannot be played is a logged error.
class StreamVideo : public SceneComponent {
public:
    static void Describe(TypeBuilder<StreamVideo>& type);

    /// Rewinds the video and lets go of it.
    void PrepareToDie();

    SceneEvent<> OnVideoStarted;

private:
    void OnStarted() override { StartRoutine(PrepareAndPlay()); }
    void OnDestroyed() override;
    TimedRoutine PrepareAndPlay();

    Ref<VideoPlayer> videoPlayer;
    std::string videoFile = "FileName.mp4";
};
