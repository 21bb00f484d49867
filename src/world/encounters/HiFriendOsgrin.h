#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/scene/SceneComponent.h"

class JourneyController;

namespace Cindergrove::Scripts::Interactions {

/// Wakes the child's engine with a start of delight a moment after the scene begins.
class HiFriendOsgrin : public SceneComponent {
public:
    static constexpr AnimatorId IsSleeping = "isSleeping";
    static constexpr AnimatorId Excited = "Excited";
    static constexpr AnimatorId Dancing = "Dancing";

    static void Describe(TypeBuilder<HiFriendOsgrin>& type);

    void Greet();

private:
    void OnStarted() override;

    Ref<JourneyController> journeyController;
    float timeToWait = 2;  ///< Seconds.
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::HiFriendOsgrin;
