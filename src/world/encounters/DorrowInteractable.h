#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/scene/SceneComponent.h"

class Animator;
class InteractiveObject;
class ParticleSystem;

namespace Cindergrove::Scripts::Interactions {

/// The little boat on the river: a tap makes it leap and splash, and too many make it dizzy.
class DorrowInteractable : public SceneComponent {
public:
    static constexpr AnimatorId JumpDorrow = "Whistle";
    static constexpr AnimatorId DizzyDorrow = "SpecialAnimationTrigger";

    static void Describe(TypeBuilder<DorrowInteractable>& type);

    void Tap();
    void SplashParticles();
    int NumberOfTaps() const { return numberOfTaps; }

private:
    static constexpr float TapLockSeconds = 2;
    static constexpr float SplashDelay = 1.25f;
    static constexpr float DizzySeconds = 4;

    void OnCreated() override;

    Ref<Animator> animator;
    Ref<InteractiveObject> interactiveObject;
    int tapsNeededOfDizziness = 3;
    std::vector<Ref<ParticleSystem>> splashParticles;
    int numberOfTaps = 0;
    bool canTap = true;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::DorrowInteractable;
