/*
 * Plays the birthday tune on the wall's crystals as one routine: it ends their shine, sounds two
 * phrases of slot indices, each awaited to its end, and hands over to the activity's celebration.
 * A slot that is empty or absent stays silent but keeps its wait, so the rhythm holds.
 */
#include "activities/crystals/KalimbaBirthdaySong.h"

#include "activities/crystals/CrystalSlot.h"
#include "activities/crystals/CrystalSlotActivity.h"

namespace {

constexpr std::array FirstPhrase{0, 0, 1, 0, 3, 2};
constexpr std::array SecondPhrase{0, 0, 1, 0, 4, 3};

float WaitAfter(const std::vector<float>& waits, int slot) {
    // A list too short for the slot gives no wait instead of a read past its end. With the default
    // times the first phrase waits 5 x 0.35 + 0.5 = 2.25 seconds.
    return slot < static_cast<int>(waits.size()) ? waits[slot] : 0;
}

}  // namespace

void KalimbaBirthdaySong::Describe(TypeBuilder<KalimbaBirthdaySong>& type) {
    type.Inject(&KalimbaBirthdaySong::crystalSlotActivity);
    type.Field("firstSequenceWaitTime", &KalimbaBirthdaySong::firstSequenceWaitTime);
    type.Field("secondSequenceWaitTime", &KalimbaBirthdaySong::secondSequenceWaitTime);
    type.Operation("PlayBirthdaySong", &KalimbaBirthdaySong::PlayBirthdaySong);
}

TimedRoutine KalimbaBirthdaySong::BirthdaySong() {
    for (const Ref<CrystalSlot>& slot : crystalSlotActivity->CrystalSlots()) {
        if (slot->CrystalInSlot()) slot->CrystalInSlot()->StopShine();
    }
    co_await Seconds(1);
    co_await StartRoutine(PlayPhrase(FirstPhrase, firstSequenceWaitTime));
    co_await Seconds(0.5f);
    co_await StartRoutine(PlayPhrase(SecondPhrase, secondSequenceWaitTime));
    crystalSlotActivity->PlayCelebrationSequence();
}

// The waits are copied, so the suspended routine owns them. The span only views its array, which
// must outlive the routine, as the two constants do.
TimedRoutine KalimbaBirthdaySong::PlayPhrase(std::span<const int> slots, std::vector<float> waits) {
    const std::vector<Ref<CrystalSlot>>& wall = crystalSlotActivity->CrystalSlots();
    for (const int slot : slots) {
        // The wait is looked up by the slot, not by the note's place in the phrase.
        if (slot < static_cast<int>(wall.size()) && wall[slot]->CrystalInSlot())
            wall[slot]->CrystalInSlot()->Celebrate(0.15f);
        co_await Seconds(WaitAfter(waits, slot));
    }
}
