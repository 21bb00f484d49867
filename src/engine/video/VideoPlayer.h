#pragma once

#include <future>

#include "engine/assets/Asset.h"
#include "engine/events/Event.h"
#include "engine/render/resources/Bitmap.h"
#include "engine/scene/SceneComponent.h"

class AudioClip;
class PlayingSound;
class Texture;
class TypeRegistry;
class VideoDecoder;

/// Plays a Theora video into a texture, on the real clock. The sound of "videos/intro.ogv" is the clip "intro", if
/// there is one.
class VideoPlayer : public SceneComponent {
public:
    static constexpr std::string_view Folder = "videos";

    static void Describe(TypeBuilder<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// A path in the content, such as "videos/intro.ogv". Changing it stops the video.
    const std::string& Url() const { return url; }
    void SetUrl(std::string newUrl);

    /// Opens the video and shows its first picture. Logs an error and returns false when it cannot.
    bool Prepare();
    bool IsPrepared() const { return decoder != nullptr; }

    /// Prepares it if need be, and goes on from where it is.
    void Play();
    void Pause();
    /// Closes the video; the texture keeps its last picture.
    void Stop();
    void SetMuted(bool muted);
    bool IsPlaying() const { return isPlaying; }

    int Frame() const { return shownFrame; }
    void SetFrame(int frame);
    /// In seconds; 0 until prepared.
    float Length() const;

    /// It takes the size of the video.
    AssetRef<Texture> targetTexture;
    Event<> endReached;

private:
    void OnFrame() override;
    void OnDeactivated() override { Pause(); }
    void Show(int frame);
    Bitmap Decode(int frame);
    void DecodeAhead(int frame);

    std::string url;
    std::unique_ptr<VideoDecoder> decoder;
    /// The picture after the one shown, which a worker decodes meanwhile. Declared after `decoder`, which it uses.
    std::future<Bitmap> upcoming;
    int upcomingFrame = -1;
    AssetRef<AudioClip> soundtrack;
    Ref<PlayingSound> sound;
    bool isMuted = false;
    double seconds = 0;
    int shownFrame = 0;
    bool isPlaying = false;
};

void RegisterVideoTypes(TypeRegistry& types);
