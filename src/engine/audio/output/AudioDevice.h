#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/output/SoundOutput.h"

/// The open OpenAL device, with its context current. Streams must be destroyed before it.
class AudioDevice {
public:
    static constexpr int RecordingRate = 44100;

    /// Null for `SoundOutput::None`, and when there is no such device.
    static std::unique_ptr<AudioDevice> Open(SoundOutput output);
    ~AudioDevice();

    void SetSuspended(bool isSuspended);
    /// Mixes the recording on until it is that long. Speakers keep their own time.
    void RecordUntil(double seconds);
    /// The bytes of a WAV file; empty unless it is recording.
    std::string RecordedWave() const;

private:
    struct Handles;
    AudioDevice(std::unique_ptr<Handles> handles, bool isRecording);

    std::unique_ptr<Handles> handles;
    bool isRecording;
    std::vector<std::int16_t> recorded;  ///< Left and right in turn.
};
