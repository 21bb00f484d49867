/*
 * Maps the three carousel events, highlighted, unhighlighted and selected, to animator parameters.
 * The base class offers the poses, and each subclass chooses which pose answers which event. The
 * objects hold no state, so one can be swapped for another at any time.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "trains/character/TrainCharacter.h"

namespace Cindergrove::UI {

/// What an engine does on the carousel.
class CharacterCarouselAnimation {
public:
    virtual ~CharacterCarouselAnimation() = default;
    virtual void HighlightedAnimation(TrainCharacter& character) const = 0;
    virtual void UnHighlightedAnimation(TrainCharacter& character) const = 0;
    virtual void SelectedAnimation(TrainCharacter& character) const = 0;

protected:
    static void SleepingAnimation(TrainCharacter& character) { Pose(character, true, false); }
    static void DancingAnimation(TrainCharacter& character) { Pose(character, false, true); }
    // Both flags are cleared before the trigger is set, so the engine neither sleeps nor dances
    // when the excited move begins.
    static void ExcitedAnimation(TrainCharacter& character) {
        Pose(character, false, false);
        character.GetAnimator()->SetTrigger("Excited");
    }

private:
    // Writes both flags each time, so no pose leaves the flag of an earlier one behind.
    static void Pose(TrainCharacter& character, bool isSleeping, bool isDancing) {
        character.GetAnimator()->SetBool("isSleeping", isSleeping);
        character.GetAnimator()->SetBool("Dancing", isDancing);
    }
};

// The overrides are private here and in the birthday class, so callers reach them through the base
// class.
class CharacterCarouselDefaultAnimation : public CharacterCarouselAnimation {
    void HighlightedAnimation(TrainCharacter& character) const override { ExcitedAnimation(character); }
    void UnHighlightedAnimation(TrainCharacter& character) const override { SleepingAnimation(character); }
    void SelectedAnimation(TrainCharacter& character) const override { DancingAnimation(character); }
};

class CharacterCarouselBirthdayAnimation : public CharacterCarouselAnimation {
    void HighlightedAnimation(TrainCharacter& character) const override {
        ExcitedAnimation(character);
        // The order matters: ExcitedAnimation clears the dancing flag, so dancing has to be set
        // after it. The result is the trigger plus Dancing true and isSleeping false.
        DancingAnimation(character);
    }
    void UnHighlightedAnimation(TrainCharacter& character) const override { DancingAnimation(character); }
    void SelectedAnimation(TrainCharacter& character) const override { DancingAnimation(character); }
};

}  // namespace Cindergrove::UI

using Cindergrove::UI::CharacterCarouselAnimation;
using Cindergrove::UI::CharacterCarouselBirthdayAnimation;
using Cindergrove::UI::CharacterCarouselDefaultAnimation;
