/*
 * Finds buses by name and works out the gain of each from its set level and how far it is ducked.
 * Audio calls Duck once a frame and then reads the gains through GetBus, so a change is heard in
 * the same frame.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace {

constexpr float MuteDecibels = -80;
constexpr float DuckSeconds = 0.12f;
constexpr float RecoverSeconds = 0.6f;

}  // namespace

void AudioMixer::Bus::Describe(TypeBuilder<Bus>& type) {
    type.Field("name", &Bus::name);
    type.Field("decibels", &Bus::decibels);
    type.Field("duckedBy", &Bus::duckedBy);
    // The ducking and isSilenced fields are not listed, so data cannot set them.
    type.Field("duckDecibels", &Bus::duckDecibels);
}

float AudioMixer::Bus::Gain() const {
    // A bus at -6 that is fully ducked by -14 comes to -20 decibels, a gain of 0.1. At -80 or
    // below the result is exactly 0, where the formula would still give 0.0001.
    return isSilenced || decibels <= MuteDecibels ? 0 : std::pow(10.0f, (decibels + ducking * duckDecibels) / 20);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) { type.Field("buses", &AudioMixer::buses); }

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    const auto bus = std::ranges::find(buses, name, &Bus::name);
    if (bus != buses.end()) bus->decibels = decibels;
    return bus != buses.end();
}

std::optional<float> AudioMixer::GetParameter(std::string_view name) const {
    const auto bus = std::ranges::find(buses, name, &Bus::name);
    return bus == buses.end() ? std::nullopt : std::optional(bus->decibels);
}

void AudioMixer::Silence(std::string_view name) {
    const auto bus = std::ranges::find(buses, name, &Bus::name);
    if (bus == buses.end()) throw DataError("the mixer has no bus '{}'", name);
    bus->isSilenced = true;
}

const AudioMixer::Bus& AudioMixer::GetBus(std::string_view name) const {
    const auto bus = std::ranges::find(buses, name, &Bus::name);
    if (bus == buses.end()) throw DataError("the mixer has no bus '{}'", name);
    return *bus;
}

void AudioMixer::Duck(float seconds, const std::function<bool(const std::string& bus)>& isSounding) {
    for (Bus& bus : buses) {
        const bool stepsBack = !bus.duckedBy.empty() && isSounding(bus.duckedBy);
        // Stepping back is faster than recovering: a frame of 0.03 seconds moves ducking by 0.25
        // on the way down but by 0.05 on the way back.
        bus.ducking = MoveTowards(bus.ducking, stepsBack ? 1 : 0, seconds / (stepsBack ? DuckSeconds : RecoverSeconds));
    }
}
