/*
 * Checks how the graphics quality is chosen at start and adjusted while playing. The first choice
 * comes from the stored preference or else from the device's model and system. After that the
 * measured frame rate either locks the level or lowers it step by step. The level is static and
 * the preferences outlive a control, so calling Create again stands for another run.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "services/quality/QualityControl.h"
#include "support/EngineTest.h"

namespace {

using Pellimore::Core::QualityForDevice;
using Pellimore::Core::ReadApiLevel;

class QualityControlTest : public EngineTest {
protected:
    /// Frames at a steady rate, each with the time of one.
    void PlayAt(float fps, int frames) { Step(frames, 1 / fps); }
};

TEST(QualityControl, DevicesGetTheirLevelFromModelAndSystem) {
    // With an ordinary model the API number decides: 19 gives Low, 21 Medium and 28 High. Certain
    // models override it in both directions, so AFTT is Low even at 28 and AFTB is High even at
    // 21. A system without an API number gets High.
    const std::tuple<std::string, std::string, QualityLevels> cases[] = {
        {"Android OS 5.0 / API-21 (LRX21T)", "Pixel", QualityLevels::Medium},
        {"Android OS 4.4 / API-19 (KTU84P)", "Pixel", QualityLevels::Low},
        {"Android OS 9 / API-28 ( 28 )", "Pixel", QualityLevels::High},
        {"Android OS 9 / API-28", "AFTT", QualityLevels::Low},
        {"Android OS 5.0 / API-21", "AFTB", QualityLevels::High},
        {"Android OS 9 / API-28", "Amazon KFAUWI", QualityLevels::Low},
        {"Linux", "Computer", QualityLevels::High},
    };
    for (const auto& [system, model, expected] : cases) {
        EXPECT_EQ(QualityForDevice(model, ReadApiLevel(system)), expected) << system << " " << model;
    }
    EXPECT_THROW(ReadApiLevel("Android-OS"), std::invalid_argument);
}

TEST_F(QualityControlTest, AStoredChoiceWinsOverTheDevice) {
    Device::Facts().operatingSystem = "Android OS 4.4 / API-19";
    Preferences::SetInt("QualityLevel", 7);
    QualityControl::Create();
    // The stored 7 is read as High, although this device by itself would get Low.
    EXPECT_EQ(QualityControl::QualityLevel, QualityLevels::High);
    EXPECT_EQ(Graphics::Get().GetQuality(), Quality::High);

    Preferences::DeleteKey("QualityLevel");
    const QualityControl& detected = QualityControl::Create();
    EXPECT_EQ(QualityControl::QualityLevel, QualityLevels::Low);
    // The detected level is stored too, as 0 for Low, so the next start finds a choice already
    // made.
    EXPECT_EQ(Preferences::GetInt("QualityLevel"), 0);
    EXPECT_FALSE(QualityControl::CanShowParticles());
    EXPECT_FALSE(detected.IsLocked());
}

TEST_F(QualityControlTest, ASteadyRateLocksTheLevelForGood) {
    Preferences::SetInt("QualityLevel", 1);
    const QualityControl& control = QualityControl::Create();
    PlayAt(30, 590);  // The smoothed rate passes 45 for a few frames first, which are not steady.
    EXPECT_FALSE(control.IsLocked());
    // These frames bring the total to 620, or about 21 seconds at 30 frames a second. The lock
    // must fall within this last second.
    PlayAt(30, 30);
    EXPECT_TRUE(control.IsLocked());
    EXPECT_EQ(QualityControl::QualityLevel, QualityLevels::Medium);
    EXPECT_EQ(Preferences::GetInt("LockQuality"), 1);

    // Forty seconds at 5 frames a second would pull down a level that was not locked.
    PlayAt(5, 200);
    EXPECT_EQ(QualityControl::QualityLevel, QualityLevels::Medium) << "locked";
    EXPECT_TRUE(QualityControl::Create().IsLocked()) << "also in the next run";
}

TEST_F(QualityControlTest, SlowFramesStepDownOnceSixtyHaveVoted) {
    const QualityControl& control = QualityControl::Create();
    LoadScene("[]", "Splash");
    PlayAt(10, 300);
    EXPECT_EQ(QualityControl::QualityLevel, QualityLevels::High) << "the start-up scenes are not watched";

    LoadScene("[]", "Journey-Meadow");
    int frames = 0;
    // Frames are played one at a time to count how many the drop takes. The limit of 300 ends the
    // loop if it never comes.
    while (QualityControl::QualityLevel == QualityLevels::High && frames < 300) {
        PlayAt(10, 1);
        ++frames;
    }
    EXPECT_EQ(QualityControl::QualityLevel, QualityLevels::Medium);
    EXPECT_GE(frames, QualityControl::switchThreshold);
    // The drop may come at most 14 frames after the threshold, which leaves some room for frames
    // that do not vote.
    EXPECT_LT(frames, QualityControl::switchThreshold + 15);
    // The score starts from zero after a drop, so the next one has to be earned anew.
    EXPECT_EQ(control.FrameScore(), 0);
    PlayAt(10, 60);
    EXPECT_EQ(QualityControl::QualityLevel, QualityLevels::Low);
}

}  // namespace
