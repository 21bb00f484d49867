#pragma once

#include "engine/tween/Tween.h"
#include "input/interactions/InteractionBase.h"

class Animator;
class JourneyExpressionController;
class SleeperInteraction;

/// A plant that grows a step with every touch, up to a size, and bounces each time. One with a sleeper dozes in the
/// evening, and a touch only makes it yawn.
class TouchableAndGrowObjectInteraction : public InteractionBase {
public:
    static constexpr std::string_view GrowSound = "cgv_sfx_j1_cactus_incidental_grow_0";

    static void Describe(TypeBuilder<TouchableAndGrowObjectInteraction>& type);

    void Trigger() override;
    virtual void Grow();
    /// The stage whose sound the last step played; 0 before the first.
    int ScaleAudioIndex() const { return scaleAudioIndex; }

protected:
    /// One step up, which changes nothing at the largest size.
    void RecalculateScale();
    void Bounce();
    /// `prefix` followed by the stage.
    void PlayStageSound(std::string_view prefix) const;

    Ref<JourneyExpressionController> journeyExpressionController;
    int scaleAudioIndex = 0;

private:
    void OnStarted() override;
    bool IsAsleep() const;

    Ref<Animator> animator;
    Ref<SleeperInteraction> sleeperInteraction;
    std::string snoringSoundSFX;
    std::string yawningSoundSFX;
    float startingScale = 1;
    float maxScale = 1;
    int maxAudioStage = 6;
    float scaleIncrement = 0;
    float currentScale = 1;
    TweenSequence bounceSequence;
};

namespace Cindergrove::Scripts::Interactions {

/// A flower: it grows like the rest, with its own sound, and surprises the engine.
class FlowerGrowObjectInteraction : public TouchableAndGrowObjectInteraction {
public:
    static constexpr std::string_view FlowerSound = "cgv_sfx_j2_flower_grow_tap_0";

    static void Describe(TypeBuilder<FlowerGrowObjectInteraction>& type) {
        type.Base<TouchableAndGrowObjectInteraction>();
    }

    void Grow() override;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::FlowerGrowObjectInteraction;
