/*
 * Opens OpenAL on the speakers or on a loopback device, which mixes only when asked, and turns
 * what was mixed into a WAV file. Open hands the device and context to `Handles` as it makes them,
 * so a failure at any step closes what was opened. Recordings are 16-bit stereo throughout: the
 * context attributes, the `recorded` buffer and the WAV header must agree on that.
 */
#include "engine/audio/output/AudioDevice.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/base/Log.h"

namespace {

constexpr int Stereo = 2;

/// The limiter keeps a child's worst pile of sounds from clipping.
std::vector<ALCint> ContextAttributes(bool isRecording) {
    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (isRecording) {
        // A loopback device has no hardware to take a format from, so the context must be given
        // one.
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_SHORT_SOFT, ALC_FREQUENCY, AudioDevice::RecordingRate});
    }
    // OpenAL reads pairs until a zero, so this goes last.
    attributes.push_back(0);
    return attributes;
}

// Lowest byte first: 44100 is 0xAC44, so four bytes give 44 AC 00 00.
std::string LittleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

}  // namespace

struct AudioDevice::Handles {
    ~Handles() {
        // A context must not be current when it is destroyed, and must go before its device.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open(SoundOutput output) {
    if (output == SoundOutput::None) return nullptr;
    const bool isRecording = output == SoundOutput::Recording;
    auto handles = std::make_unique<Handles>();
    handles->device = isRecording ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (handles->device) handles->context = alcCreateContext(handles->device, ContextAttributes(isRecording).data());
    if (!handles->context || !alcMakeContextCurrent(handles->context)) {
        Log::Warning("There is no sound device, so the game is silent");
        return nullptr;
    }
    alDistanceModel(AL_NONE);  // Each sound works out its own fading with distance.
    // The constructor is private, so `std::make_unique` cannot reach it.
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles), isRecording));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles, bool isRecording)
    : handles(std::move(handles)), isRecording(isRecording) {}

// Defined here, where `Handles` is a complete type.
AudioDevice::~AudioDevice() = default;

void AudioDevice::SetSuspended(bool isSuspended) {
    // A recording moves on only through RecordUntil, so it needs no pausing.
    if (!isRecording) (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles->device);
}

void AudioDevice::RecordUntil(double seconds) {
    const std::size_t done = recorded.size() / Stereo;
    // Counted from the start of the recording, so rounding does not add up over the frames. With 1
    // second done, asking for 1.5 wants 66150 frames and mixes 22050 more.
    const std::size_t wanted = std::llround(seconds * RecordingRate);
    if (!isRecording || wanted <= done) return;
    recorded.resize(wanted * Stereo);
    alcRenderSamplesSOFT(handles->device, &recorded[done * Stereo], wanted - done);
}

std::string AudioDevice::RecordedWave() const {
    if (!isRecording) return "";
    constexpr int Pcm = 1, Bits = 16, FrameSize = Stereo * Bits / 8;
    // The size covers the body alone, without the name and the size itself. One second of sound is
    // 176400 bytes of data, which makes the RIFF size 176436.
    const auto chunk = [](const char* name, const std::string& body) {
        return name + LittleEndian(body.size(), 4) + body;
    };
    const std::string format = LittleEndian(Pcm, 2) + LittleEndian(Stereo, 2) + LittleEndian(RecordingRate, 4) +
                               LittleEndian(RecordingRate * FrameSize, 4) + LittleEndian(FrameSize, 2) +
                               LittleEndian(Bits, 2);
    std::string samples;
    // Widening a negative sample keeps its low two bytes: -2 is written as FE FF.
    for (std::int16_t sample : recorded) samples += LittleEndian(sample, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}
