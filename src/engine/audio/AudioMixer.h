#pragma once

#include <optional>

#include "engine/assets/DataAsset.h"

/// The buses that sounds play through. Each exposes its volume, in decibels, as a parameter of the bus's name.
class AudioMixer final : public DataAsset {
public:
    struct Bus {
        static void Describe(TypeBuilder<Bus>& type);

        float Gain() const;

        std::string name;
        float decibels = 0;
        std::string duckedBy;     ///< While that bus sounds, this one steps back...
        float duckDecibels = 0;   ///< ...by this much (negative).
        float ducking = 0;        ///< How far it has, from 0 to 1.
        bool isSilenced = false;  ///< Whatever its parameter says.
    };

    static void Describe(TypeBuilder<AudioMixer>& type);

    /// False when there is no such parameter.
    bool SetParameter(std::string_view name, float decibels);
    std::optional<float> GetParameter(std::string_view name) const;

    /// Keeps a bus quiet for good, so that the rest of a mix can be recorded without it. Throws `DataError` when there
    /// is none.
    void Silence(std::string_view name);

    /// Throws `DataError` when there is none.
    const Bus& GetBus(std::string_view name) const;

    void Duck(float seconds, const std::function<bool(const std::string& bus)>& isSounding);

private:
    std::vector<Bus> buses;
};
