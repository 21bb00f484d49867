#pragma once

#include "activities/timeout/AbstractSceneController.h"

// clang-format off
namespace Cindergrove::Scripts::Audio { class AudioPlayer; }
namespace CGV::BoatTrip::StarGazing { class StarGazingController; }
// clang-format on

namespace CGV::BoatTrip {

class ShootingStar;
class ShootingStarController;

/// The boat trip under the stars. It follows how far the child has got, and at each idle period points at the star
/// brick, sends a shooting star, or invites the child to go on drawing.
class StarryIslandController : public AbstractSceneController {
public:
    enum class GameplayProgress { Intro = 0, NoConstellation = 1, ActiveConstellation = 2, FullConstellation = 3 };

    static constexpr float SleepDelay = 5;

    static void Describe(TypeBuilder<StarryIslandController>& type);

    void HandleTimeOut() override;
    /// The brick hops and sounds.
    void SignalStar();

    GameplayProgress Progress() const { return progress; }

protected:
    void OnStarted() override;
    void OnDestroyed() override;
    void HandleTransitionInComplete() override;

private:
    using Self = StarryIslandController;

    void HandleStarGazingInit() { progress = GameplayProgress::ActiveConstellation; }
    void HandleStargazingInput() { ResetTimeout(); }
    TimedRoutine WakeAfterIntro();

    GameplayProgress progress = GameplayProgress::Intro;
    Ref<StarGazing::StarGazingController> starGazingController;
    Ref<ShootingStarController> shootingStarController;
    Ref<ShootingStar> shootingStar;
    Ref<Transform> starBrick;
    Ref<Cindergrove::Scripts::Audio::AudioPlayer> audioPlayer;
    int shootingStarRepeatCounter = 0;
    bool isSceneInitialized = false;
};

}  // namespace CGV::BoatTrip
