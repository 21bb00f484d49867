/*
 * Answers things being put on a cake with sound and animation. Once started it listens to its
 * container, and each item added lowers the journey music, plays the next of four tune parts and
 * advances SFXIndex; the end of that part raises the music again. When the container's attach
 * points are all taken, the finale plays the whole song, an animation and confetti. Trigger stands
 * apart from this and only plays the touch animation between its started and finished events.
 */
#include "activities/birthday/BirthdayCakeInteraction.h"

#include "core/components/ConfettiCelebration.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "input/dragging/DraggableObject.h"
#include "input/dragging/ItemContainer.h"
#include "trains/voice/JourneySoundController.h"

namespace {

const AnimatorId OnTouchState("OnTouch");
const AnimatorId finaleHash("FinaleAnimation");
constexpr float DuckSeconds = 0.1f;

}  // namespace

void BirthdayCakeInteraction::Describe(TypeBuilder<BirthdayCakeInteraction>& type) {
    type.Base<InteractionBase>();
    type.Inject(&BirthdayCakeInteraction::journeySoundController);
    type.Field("animator", &BirthdayCakeInteraction::animator);
    type.Field("itemContainer", &BirthdayCakeInteraction::itemContainer);
    type.Field("confettiCelebration", &BirthdayCakeInteraction::confettiCelebration);
    type.Field("happyBirthdaySFX", &BirthdayCakeInteraction::happyBirthdaySFX);
    type.Field("happyBirthdaySFXPart1", &BirthdayCakeInteraction::happyBirthdaySFXPart1);
    type.Field("happyBirthdaySFXPart2", &BirthdayCakeInteraction::happyBirthdaySFXPart2);
    type.Field("happyBirthdaySFXPart3", &BirthdayCakeInteraction::happyBirthdaySFXPart3);
    type.Field("happyBirthdaySFXPart4", &BirthdayCakeInteraction::happyBirthdaySFXPart4);
    type.Property("SFXIndex", &BirthdayCakeInteraction::SFXIndex);
    type.Property("finalePlayed", &BirthdayCakeInteraction::finalePlayed);
}

void BirthdayCakeInteraction::OnStarted() {
    itemContainer->ItemAdded().AddListener({this, &BirthdayCakeInteraction::OnItemAdded});
}

// Finished is raised in the same call, without waiting for the animation to end.
void BirthdayCakeInteraction::Trigger() {
    started.Trigger();
    animator->Play(OnTouchState);
    finished.Trigger();
}

void BirthdayCakeInteraction::OnItemAdded(Ref<DraggableObject> item) {
    PlayMelody();
    // Whatever size or turn the item had, it sits on the cake at scale 1 and unrotated.
    item->GetTransform().SetLocalScale(Vec3(1));
    item->GetTransform().SetLocalRotation({});
    // Because of the flag, a cake that is filled again gets no second finale.
    if (itemContainer->ItemCount() == itemContainer->AttachPointsCount() && !finalePlayed) Finale();
}

void BirthdayCakeInteraction::PlayMelody() {
    Log::Info("BirthdayCakeInteraction + PlayMelody");
    journeySoundController->FadeCurrentMusicPlaylistToVolume(0.01f, DuckSeconds);
    PlayBirthdaySFX();
}

void BirthdayCakeInteraction::PlayBirthdaySFX() {
    Log::Info("BirthdayCakeInteraction + itemContainer.Items.Count: {}", itemContainer->ItemCount());
    const std::array parts{&happyBirthdaySFXPart1, &happyBirthdaySFXPart2, &happyBirthdaySFXPart3,
                           &happyBirthdaySFXPart4};
    // SFXIndex counts from 1 and is also exposed as a property, so a value outside 1 to 4 starts
    // the tune over instead of indexing outside the array.
    if (SFXIndex < 1 || SFXIndex > 4) SFXIndex = 1;
    const Ref<PlayingSound> part = Audio::Get().Play(*parts[SFXIndex - 1]);
    if (part) {
        part->finished.AddListener({this, &BirthdayCakeInteraction::ResetInternalPlayingFlag});
    } else {
        ResetInternalPlayingFlag();  // Nothing to wait for: the music comes back at once.
    }
    // Part 4 wraps to 1: the fifth item starts the tune again.
    SFXIndex = SFXIndex == 4 ? 1 : SFXIndex + 1;
}

// Brings the music back to full volume over 0.1 s; no flag is kept here.
void BirthdayCakeInteraction::ResetInternalPlayingFlag() {
    Log::Info("BirthdayCakeInteraction + ResetInternalPlayingFlag");
    journeySoundController->FadeCurrentMusicPlaylistToVolume(1, DuckSeconds);
}

void BirthdayCakeInteraction::Finale() {
    Log::Info("BirthdayCakeInteraction + Finale PLAYING");
    finalePlayed = true;
    Audio::Get().Play(happyBirthdaySFX);
    animator->Play(finaleHash);
    confettiCelebration->PlayCelebration();
}
