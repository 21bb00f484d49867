#pragma once

#include <string>

#include "engine/assets/Asset.h"

/// A recording. It stays compressed, and is decoded bit by bit only while it is heard.
class AudioClip final : public Asset {
public:
    /// Reads sound/<name>.ogg.
    static AssetRef<AudioClip> Load(const std::string& name);

    /// Throws `DataError` unless the bytes are a whole Ogg Vorbis file, in mono or stereo.
    explicit AudioClip(std::string oggBytes);

    /// In seconds.
    float Length() const { return static_cast<float>(frameCount) / sampleRate; }
    int ChannelCount() const { return channelCount; }
    int SampleRate() const { return sampleRate; }
    long long FrameCount() const { return frameCount; }
    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
    int channelCount = 0;
    int sampleRate = 0;
    long long frameCount = 0;
};
