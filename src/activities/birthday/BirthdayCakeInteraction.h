#pragma once

#include "input/interactions/InteractionBase.h"

class Animator;
class ConfettiCelebration;
class JourneySoundController;

namespace Cindergrove::Scripts::Interactions {
class DraggableObject;
class ItemContainer;
}  // namespace Cindergrove::Scripts::Interactions

namespace Cindergrove::Scripts::Interactions::Seasonal {

/// A birthday cake by the line. Each thing put on it plays the next bit of the birthday tune over the quieted music,
/// and a full cake sings the whole song, once, with confetti.
class BirthdayCakeInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<BirthdayCakeInteraction>& type);

    void Trigger() override;
    void OnItemAdded(Ref<DraggableObject> item);
    void PlayMelody();
    void PlayBirthdaySFX();
    void ResetInternalPlayingFlag();
    void Finale();

private:
    void OnStarted() override;

    Ref<JourneySoundController> journeySoundController;
    Ref<Animator> animator;
    Ref<ItemContainer> itemContainer;
    Ref<ConfettiCelebration> confettiCelebration;
    std::string happyBirthdaySFX;
    std::string happyBirthdaySFXPart1;
    std::string happyBirthdaySFXPart2;
    std::string happyBirthdaySFXPart3;
    std::string happyBirthdaySFXPart4;
    int SFXIndex = 1;
    bool finalePlayed = false;
};

}  // namespace Cindergrove::Scripts::Interactions::Seasonal

using Cindergrove::Scripts::Interactions::Seasonal::BirthdayCakeInteraction;
