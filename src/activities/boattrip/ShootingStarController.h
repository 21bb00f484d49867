#pragma once

#include "engine/events/Delegate.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tween/Ease.h"

// clang-format off
namespace Cindergrove::Scripts::Audio { class AudioPlayer; }
// clang-format on

namespace CGV::BoatTrip {

class ShootingStar;

/// Flies the shooting star across the sky, along one designed path after another.
class ShootingStarController : public SceneComponent {
public:
    struct StarPath {
        static void Describe(TypeBuilder<StarPath>& type);

        std::vector<Ref<Transform>> Path;
    };

    static constexpr float flightDuration = 8;

    static void Describe(TypeBuilder<ShootingStarController>& type);

    void SendStar(Action<> onComplete = {});
    /// The next path in turn.
    const StarPath& GetStarPath();

private:
    std::vector<StarPath> shootingStarPaths;
    Ref<ShootingStar> shootingStar;
    Ease ease = Ease::Linear;
    Ref<Cindergrove::Scripts::Audio::AudioPlayer> audioPlayer;
    int pathIndex = 0;
};

}  // namespace CGV::BoatTrip
