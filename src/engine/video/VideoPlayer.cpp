/*
 * Keeps a video's clock, sound and picture together. Play opens the decoder through Prepare,
 * OnFrame moves the clock on and picks the picture that is due, and Show puts it in the texture
 * and sends a worker to decode the next one. The worker and the caller share one decoder, so a
 * pending decode has to end before the decoder is used again or destroyed.
 */
#include "engine/video/VideoPlayer.h"

#include <filesystem>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/resources/Texture.h"
#include "engine/video/VideoDecoder.h"

void RegisterVideoTypes(TypeRegistry& types) { types.Add<VideoPlayer>(); }

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Field("url", &VideoPlayer::url);
    type.Property("isPlaying", &VideoPlayer::IsPlaying);
    type.Property("frame", &VideoPlayer::Frame);
    type.Operation("Play", &VideoPlayer::Play);
}

// Constructor and destructor are defined here, where VideoDecoder is a complete type; the header
// only declares it, and unique_ptr needs the full type to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string newUrl) {
    // std::exchange returns the old address, so setting the same one again leaves the video
    // running.
    if (std::exchange(url, std::move(newUrl)) != url) Stop();
}

bool VideoPlayer::Prepare() {
    if (IsPrepared()) return true;
    try {
        decoder = std::make_unique<VideoDecoder>(ContentFiles::Get().Read(url));
    } catch (const DataError& failure) {
        Log::Write(LogKind::Error, fmt::format("Cannot play the video '{}': {}", url, failure.what()), this);
        return false;
    }
    const std::string clip = std::filesystem::path(url).stem();
    soundtrack = ContentFiles::Get().Contains("sound/" + clip + ".ogg") ? LoadAsset<AudioClip>(clip) : nullptr;
    SetFrame(0);
    return true;
}

void VideoPlayer::Play() {
    if (isPlaying || !Prepare()) return;
    if (seconds >= Length()) SetFrame(0);
    isPlaying = true;
    if (soundtrack) sound = Audio::Get().PlayClip(soundtrack, {.bus = "Music"}, nullptr, seconds);
    // Applies the remembered mute to the sound that has just started.
    SetMuted(isMuted);
}

void VideoPlayer::SetMuted(bool muted) {
    isMuted = muted;
    if (sound) sound->SetVolume(muted ? 0 : 1);
}

void VideoPlayer::Pause() {
    isPlaying = false;
    if (sound) sound->Stop();
}

void VideoPlayer::Stop() {
    Pause();
    // The worker holds a bare pointer to the decoder, so it must finish before the decoder is
    // destroyed.
    if (upcoming.valid()) upcoming.wait();
    upcoming = {};
    decoder.reset();
}

void VideoPlayer::SetFrame(int frame) {
    if (!decoder) return;
    const bool wasPlaying = isPlaying;
    Pause();
    Show(Clamp(frame, 0, decoder->FrameCount() - 1));
    // Picture 45 at 30 per second puts the clock at 1.5 s, and Play then starts the sound from
    // there.
    seconds = shownFrame / double{decoder->FramesPerSecond()};
    if (wasPlaying) Play();
}

float VideoPlayer::Length() const { return decoder ? float(decoder->FrameCount()) / decoder->FramesPerSecond() : 0; }

void VideoPlayer::OnFrame() {
    if (!isPlaying) return;
    seconds += Time::RealDeltaTime();
    // At 30 pictures per second, 1.05 s gives picture 31. After a slow game frame the pictures
    // between are skipped.
    const int due = std::min(FloorToInt(float(seconds) * decoder->FramesPerSecond()), decoder->FrameCount() - 1);
    if (due > shownFrame) Show(due);
    if (seconds < Length()) return;
    // Pausing comes before the event, so that a listener's call to Play is not turned away as
    // already playing.
    Pause();
    endReached.Invoke();
}

void VideoPlayer::Show(int frame) {
    shownFrame = frame;
    if (!targetTexture) return;
    targetTexture->SetPixels(Decode(frame));
    DecodeAhead(frame + 1);
}

Bitmap VideoPlayer::Decode(int frame) {
    if (!upcoming.valid()) return decoder->Frame(frame);
    // Waits for the worker and empties the future, which leaves the decoder free for the call
    // below when a different picture was decoded ahead.
    Bitmap picture = upcoming.get();
    if (upcomingFrame == frame) return picture;
    return decoder->Frame(frame);
}

/// A picture is as big as the screen, and would cost the game's frame milliseconds.
void VideoPlayer::DecodeAhead(int frame) {
    if (frame >= decoder->FrameCount()) return;
    upcomingFrame = frame;
    upcoming = std::async(std::launch::async, [source = decoder.get(), frame] { return source->Frame(frame); });
}
