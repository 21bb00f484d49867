#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

struct stb_vorbis;

/// Feeds one clip to the open device, decoding a little ahead of what is heard.
class AudioStream {
public:
    /// Throws `DataError` when the clip cannot be decoded.
    AudioStream(AssetRef<AudioClip> clip, double startSeconds);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    /// `pan` runs from -1 (left) to 1; a stereo clip ignores it.
    void Steer(float gain, float pitch, float pan);
    void Feed(bool loops);

    /// It has sound waiting and is not running: it is new, or a long stall has starved it.
    bool NeedsStart() const;
    /// Starts them all on the same sample.
    static void Start(std::span<const AudioStream* const> streams);

    /// Fades to nothing within one mixing step, where stopping would click.
    void Silence();
    bool IsDrained() const;

private:
    int Read(unsigned parameter) const;
    void Reclaim();
    bool QueueChunk(bool loops);

    AssetRef<AudioClip> clip;
    stb_vorbis* decoder = nullptr;
    unsigned source = 0;
    std::vector<unsigned> buffers;
    std::vector<unsigned> spareBuffers;
};
