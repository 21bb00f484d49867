#pragma once

namespace Cindergrove::AudioService {

enum class Environment { Journey, Activity };

class IAudioService {
public:
    virtual ~IAudioService() = default;
    /// An activity silences the journey's music and effects, but not its voices.
    virtual void TransitionEnvironmentTo(Environment environment) = 0;
    /// Remembered across runs.
    virtual void SetMusic(bool isOn) = 0;
    virtual bool IsMusicOn() const = 0;
};

}  // namespace Cindergrove::AudioService

using Cindergrove::AudioService::IAudioService;
