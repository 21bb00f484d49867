/*
 * Decodes a Vorbis clip in chunks and queues them on an OpenAL source. A fixed set of buffers goes
 * round: spare, filled and queued by QueueChunk, played, then taken back by Reclaim. Feed must be
 * called regularly to keep this going; it does not start the source, which is left to Start once
 * NeedsStart says so.
 */
#include "engine/audio/output/AudioStream.h"

#include <array>
#include <cmath>

#include <AL/alext.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/base/DataError.h"

namespace {

// At 44100 Hz about 93 milliseconds.
constexpr int ChunkFrames = 4096;
constexpr int ChunksAhead = 24;      ///< Over two seconds, so that music plays on while a scene loads.
constexpr int ChunksPerFeed = 4;     ///< Spreads the decoding of that over the first few frames.
constexpr float WidestAngle = 0.9f;  ///< In radians. Short of the side, so that no sound is in one ear only.

}  // namespace

AudioStream::AudioStream(AssetRef<AudioClip> played, double startSeconds)
    : clip(std::move(played)), buffers(ChunksAhead) {
    const std::string& bytes = clip->Bytes();
    // The decoder reads the clip's bytes in place, so `clip` must be held as long as it is open.
    decoder =
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, nullptr);
    // The destructor does not run after this, so no OpenAL objects may be made earlier.
    if (!decoder) throw DataError("The sound '{}' is damaged", clip->AssetName());
    if (startSeconds > 0) stb_vorbis_seek(decoder, startSeconds * clip->SampleRate());
    alGenSources(1, &source);
    // Sends stereo straight to the two speakers, without placing it in space.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(buffers.size(), buffers.data());
    spareBuffers = buffers;
}

AudioStream::~AudioStream() {
    // Buffers cannot be deleted while a source has them queued.
    alDeleteSources(1, &source);
    alDeleteBuffers(buffers.size(), buffers.data());
    stb_vorbis_close(decoder);
}

void AudioStream::Steer(float gain, float pitch, float pan) {
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    // A point at distance 1 ahead of the listener: pan 0 gives (0, 0, -1), pan 1 about (0.78, 0,
    // -0.62).
    alSource3f(source, AL_POSITION, std::sin(pan * WidestAngle), 0, -std::cos(pan * WidestAngle));
}

void AudioStream::Feed(bool loops) {
    // A starved source counts all its buffers as played, even those queued since, until it is rewound.
    const bool isStarved = Read(AL_SOURCE_STATE) == AL_STOPPED;
    // Before the rewind, which sets the count of played buffers back to 0.
    Reclaim();
    if (isStarved) alSourceRewind(source);
    for (int chunk = 0; chunk < ChunksPerFeed && !spareBuffers.empty(); ++chunk) {
        // The clip has ended.
        if (!QueueChunk(loops)) return;
    }
}

bool AudioStream::NeedsStart() const { return Read(AL_SOURCE_STATE) == AL_INITIAL && Read(AL_BUFFERS_QUEUED) > 0; }

void AudioStream::Start(std::span<const AudioStream* const> streams) {
    std::vector<ALuint> sources;
    for (const AudioStream* stream : streams) sources.push_back(stream->source);
    // A single call, since separate ones could fall into different mixing steps.
    if (!sources.empty()) alSourcePlayv(sources.size(), sources.data());
}

void AudioStream::Silence() { alSourcef(source, AL_GAIN, 0); }
// Also true before the first Start.
bool AudioStream::IsDrained() const { return Read(AL_SOURCE_STATE) != AL_PLAYING; }

int AudioStream::Read(unsigned parameter) const {
    ALint value = 0;
    alGetSourcei(source, parameter, &value);
    return value;
}

void AudioStream::Reclaim() {
    for (int played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
        // OpenAL writes the buffer's name into the new element.
        alSourceUnqueueBuffers(source, 1, &spareBuffers.emplace_back());
    }
}

bool AudioStream::QueueChunk(bool loops) {
    const int channels = clip->ChannelCount();
    std::array<short, ChunkFrames * 2> samples;
    const auto decode = [&] {
        return stb_vorbis_get_samples_short_interleaved(decoder, channels, samples.data(), ChunkFrames * channels);
    };
    int frames = decode();
    // At the end of a loop, goes back and tries just once more, so a clip without samples cannot
    // hang here.
    if (frames == 0 && loops && stb_vorbis_seek_start(decoder)) frames = decode();
    if (frames == 0) return false;
    // OpenAL copies the samples, so they may live on the stack.
    alBufferData(spareBuffers.back(), channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 frames * channels * sizeof(short), clip->SampleRate());
    alSourceQueueBuffers(source, 1, &spareBuffers.back());
    spareBuffers.pop_back();
    return true;
}
