/*
 * Sets up video in a scene: one component makes a screen-sized texture that the player draws into
 * and the image shows, the other plays a file by name. Playback runs as a routine from the scene's
 * start, and the player is stopped when the component is destroyed.
 */
#include "core/components/VideoComponents.h"

#include "engine/platform/Screen.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"

void SplashRenderTexturePerScreenSize::Describe(TypeBuilder<SplashRenderTexturePerScreenSize>& type) {
    type.Field("rawImage", &SplashRenderTexturePerScreenSize::rawImage);
    type.Field("videoPlayer", &SplashRenderTexturePerScreenSize::videoPlayer);
}

void SplashRenderTexturePerScreenSize::OnCreated() {
    // Sized once, at creation; a later change of screen size does not remake it.
    const auto texture = MakeAsset<RenderTexture>(IntVec2(Screen::Size()));
    if (rawImage) rawImage->SetTexture(texture);
    if (videoPlayer) videoPlayer->targetTexture = texture;
}

void StreamVideo::Describe(TypeBuilder<StreamVideo>& type) {
    type.Field("videoPlayer", &StreamVideo::videoPlayer);
    type.Field("videoFile", &StreamVideo::videoFile);
    type.Field("OnVideoStarted", &StreamVideo::OnVideoStarted);
    type.Operation("PrepareToDie", &StreamVideo::PrepareToDie);
}

TimedRoutine StreamVideo::PrepareAndPlay() {
    videoPlayer->SetUrl(fmt::format("{}/{}", VideoPlayer::Folder, videoFile));
    co_await NextFrame();
    // A failed preparation ends the routine here, so OnVideoStarted is raised just for a video
    // that was told to play.
    if (!videoPlayer->Prepare()) co_return;
    videoPlayer->Play();
    OnVideoStarted.Invoke();
}

void StreamVideo::PrepareToDie() {
    if (!videoPlayer) return;
    videoPlayer->Pause();
    videoPlayer->SetFrame(0);
    videoPlayer->SetUrl("");
}

void StreamVideo::OnDestroyed() {
    if (videoPlayer) videoPlayer->Stop();
}
