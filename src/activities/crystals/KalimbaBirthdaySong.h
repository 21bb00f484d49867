#pragma once

#include "engine/scene/Installer.h"
#include "engine/scene/SceneComponent.h"

namespace Cindergrove::Scripts::Interactions {
class CrystalSlotActivity;
}

namespace Cindergrove::Scripts::Interactions::SeasonalBrassickBirthday {

/// On a birthday the full crystal wall plays the birthday tune before it celebrates. The cave's first five slots are
/// the tune's notes, the lowest first.
class KalimbaBirthdaySong : public SceneComponent {
public:
    static void Describe(TypeBuilder<KalimbaBirthdaySong>& type);

    void PlayBirthdaySong() { StartRoutine(BirthdaySong()); }

private:
    TimedRoutine BirthdaySong();
    TimedRoutine PlayPhrase(std::span<const int> slots, std::vector<float> waits);

    Ref<CrystalSlotActivity> crystalSlotActivity;
    std::vector<float> firstSequenceWaitTime{0.35f, 0.35f, 0.5f, 0.35f, 0.5f, 0.35f};
    std::vector<float> secondSequenceWaitTime{0.35f, 0.35f, 0.5f, 0.35f, 0.5f, 0.35f};
};

class KalimbaBirthdaySongInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<KalimbaBirthdaySong>(GetComponent<KalimbaBirthdaySong>());
    }
};

}  // namespace Cindergrove::Scripts::Interactions::SeasonalBrassickBirthday

using Cindergrove::Scripts::Interactions::SeasonalBrassickBirthday::KalimbaBirthdaySong;
using Cindergrove::Scripts::Interactions::SeasonalBrassickBirthday::KalimbaBirthdaySongInstaller;
