/*
 * Plays the creator scene as a player would, with taps, drags and several fingers, and checks the
 * track, the props, the camera, the sound and the saved text. The fixture keeps its data in a
 * temporary folder, so a test can restart the game and open the scene on what was saved before, or
 * plant a map of its own. Laid pieces are read from the builder and saved props from the
 * preferences, so both sides of saving can be checked. Touches are spread over frames, which is
 * why presses and moves alternate with steps.
 */
#include <chrono>
#include <cmath>
#include <cstring>

#include "creator/builder/JourneyMaker.h"
#include "creator/camera/CameraController.h"
#include "creator/palette/ObjectPlacementHUD.h"
#include "creator/persistence/JourneyMakerPersistanceService.h"
#include "creator/persistence/SerializedMap.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/AppLifecycle.h"
#include "engine/input/Touchscreen.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "playtest/script/Target.h"
#include "support/GameTest.h"

using Cindergrove::ObjectPlacement::ObjectPlacementHUD;

namespace {

constexpr const char* Key = JourneyMakerPersistanceService::SaveKey;

// A large creation must come back within a second; under the address sanitizer everything runs some four times slower.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr double LoadSeconds = 4;
#else
constexpr double LoadSeconds = 1;
#endif

/// The real creator scene, with whatever creation was saved before it opened.
class CreatorTest : public GameTest {
protected:
    CreatorTest() {
        // The folder must be set before Restart, which brings the engine up again with the changed
        // settings.
        settings.platform.dataFolder = data.Path();
        Restart();
    }

    void OpenCreator(const std::string& saved = "") {
        // The map has to be in the preferences before the scene opens and reads it. An empty
        // argument leaves alone what an earlier run saved, which is what the restart tests rely
        // on.
        if (!saved.empty()) Preferences::SetString(Key, saved);
        StartGame("Creator");
        StepSeconds(0.5f);
        builder = Find<JourneyMaker>("Builder");
    }

    /// A finger pulls a tile out of the palette and lets go over a point of the screen.
    void DragOut(const std::string& tile, Vec2 to) {
        const Vec2 from = Playtest::Target(tile).ScreenPoint();
        Touchscreen::Get().Press(0, from);
        // Twenty small moves, one to a frame, make this a drag and not a jump; the step after the
        // loop lets the last move be seen before the finger lifts.
        for (int i = 1; i <= 20; ++i) {
            Step();
            Touchscreen::Get().Move(0, glm::mix(from, to, float(i) / 20));
        }
        Step();
        Touchscreen::Get().Lift(0);
        StepSeconds(0.5f);
    }

    static std::vector<IJourneyMakerPersistanceService::Prop> SavedProps() {
        const std::optional<SerializedMap> map = SerializedMap::Read(Preferences::GetString(Key));
        // Text that cannot be read gives no props, so a test that expects one also proves that the
        // map is readable.
        return map ? map->props : std::vector<IJourneyMakerPersistanceService::Prop>{};
    }

    const RailList& Pieces() const { return *builder->RailSegments(); }

    TemporaryFolder data;
    Ref<JourneyMaker> builder;
};

// Turns are in degrees about the vertical axis and are written as quaternions: 90 gives y and w of
// about 0.7071. Doubled braces in the format string come out as single ones.
std::string Piece(Vec3 start, float startTurn, Vec3 end, float endTurn) {
    const Quat a = AngleAxis(startTurn, Axis::Up), b = AngleAxis(endTurn, Axis::Up);
    return fmt::format(R"({{"StartPos":{{"x":{},"y":{},"z":{}}},"StartRotation":{{"x":{},"y":{},"z":{},"w":{}}},)"
                       R"("EndPosition":{{"x":{},"y":{},"z":{}}},"EndRotation":{{"x":{},"y":{},"z":{},"w":{}}}}})",
                       start.x, start.y, start.z, a.x, a.y, a.z, a.w, end.x, end.y, end.z, b.x, b.y, b.z, b.w);
}

TEST_F(CreatorTest, TheCreationComesBackAfterARestartAndClearingLeavesOnlyTheStartingPiece) {
    OpenCreator();
    EXPECT_THAT(Preferences::GetString(Key), testing::StartsWith(R"({"version":"1.0.0","trackSegments":[{)"));
    Tap("RightForward");
    StepSeconds(0.5f);
    Tap("StraightForward");
    StepSeconds(0.5f);
    ASSERT_EQ(Pieces().size(), 3u);
    // Copied before the restart, since the pieces go with the scene.
    const Vec3 end = Pieces().back()->LastKnot().position;

    Restart();
    OpenCreator();
    ASSERT_EQ(Pieces().size(), 3u);
    EXPECT_THAT(Pieces().back()->LastKnot().position, IsNear(end));

    Tap("ClearButton");
    // No wait follows this step, so the cleared creation must already be saved when the restart
    // comes.
    Step();
    EXPECT_EQ(Pieces().size(), 1u);
    Restart();
    OpenCreator();
    EXPECT_EQ(Pieces().size(), 1u);
}

TEST_F(CreatorTest, EachArrowLyingOnTheTableStillTakesASeventhOfTheScreensHeight) {
    OpenCreator();
    int shown = 0;
    for (const char* name : {"StraightForward", "LeftForward", "RightForward"}) {
        const Ref<RectTransform> arrow = Find<RectTransform>(name);
        // Hidden arrows are skipped, so the count at the end proves that all three were measured.
        if (!arrow->GetObject().IsActiveInHierarchy()) continue;
        ++shown;
        const Rect onScreen = arrow->ScreenRect();
        EXPECT_GE(onScreen.height, 0.14f * float(Screen::Height())) << name;
    }
    EXPECT_EQ(shown, 3);
}

TEST_F(CreatorTest, TheBinAtANodeOfTwoPiecesDeletesBothAndTheLastPieceStays) {
    OpenCreator();
    Tap("StraightForward");
    StepSeconds(0.5f);
    Tap("StraightForward");
    StepSeconds(0.5f);
    ASSERT_EQ(Pieces().size(), 3u);
    const Vec3 node = Pieces()[0]->LastKnot().position;  // Where the starting piece meets the next.
    // This is the offset from one end of the starting piece to the other. Once the pieces on both
    // sides of the node go, the third must begin one such offset beyond it.
    const Vec3 cell = node - Pieces()[0]->FirstKnot().position;
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(node);
    Tap(fmt::format("{},{}", onScreen.x / float(Screen::Width()), onScreen.y / float(Screen::Height())));
    StepSeconds(0.5f);
    ASSERT_TRUE(Find("DeletePiece").IsActiveInHierarchy());
    Tap("DeletePiece");
    StepSeconds(0.5f);
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_THAT(Pieces()[0]->FirstKnot().position, IsNear(node + cell));  // The third piece is left.
    EXPECT_EQ(log.Count("A segment was removed!"), 2);
}

TEST_F(CreatorTest, ASavedMapIsRestoredAsFarAsItCanBe) {
    const Vec3 node(5, 0.2f, 0);
    const std::string good = Piece(node, 90, node + Vec3(10, 0, 0), 90);
    const std::string pieces[] = {
        good,
        Piece(node, 90, node, 90),                                                // no length
        Piece(node, 90, Vec3(1e30f, 0, 0), 90),                                   // far off the table
        R"({"StartPos":{"x":5,"y":0.2},"EndPosition":{"x":15,"y":0.2,"z":10}})",  // no rotations at all
        R"({"StartPos":{"x":"five"}})",
        Piece(node, 90, node + Vec3(500, 0, 0), 90),
    };
    // One prop has an unknown Id, and 1e39 is beyond the largest float, about 3.4e38, so the first
    // lamp has no finite place. The last lamp must survive both.
    std::string all =
        R"({"trackSegments":[)" + fmt::format("{}", fmt::join(pieces, ",")) +
        R"(],"props":[{"Id":"no-such-prop","Position":{"x":1,"y":0,"z":0}},)"
        R"({"Id":"lamp","Position":{"x":1e39,"y":0,"z":0}},{"Id":"lamp","Position":{"x":-20,"y":0,"z":-15}}]})";
    OpenCreator(all);
    // The starting piece is not in the map, so it goes; the good piece and the one without rotations are laid.
    EXPECT_EQ(log.Count("cannot be laid"), 4);
    ASSERT_EQ(Pieces().size(), 2u);
    EXPECT_THAT(Pieces()[0]->LastKnot().position, IsNear(node + Vec3(10, 0, 0)));
    StepSeconds(3);
    EXPECT_EQ(log.Count("stands nowhere"), 1);
    EXPECT_TRUE(Scene::Find("Lamp"));  // The lamp with a true place.
}

TEST_F(CreatorTest, AMapOfThreeHundredPiecesAndTwoHundredPropsLoadsWithinASecond) {
    std::vector<std::string> pieces;
    for (int row = 0; row < 6; ++row) {
        for (int i = 0; i < 50; ++i) {
            // Starts lie 0.8 apart but each piece is 10 long, so the pieces of a row overlap
            // heavily and must still all be laid. Rows run from z -20 to 20.
            const Vec3 start(-25 + 0.8f * float(i), 0.2f, -20 + 8 * float(row));
            pieces.push_back(Piece(start, 90, start + Vec3(10, 0, 0), 90));
        }
    }
    std::vector<std::string> props;
    for (int i = 0; i < 200; ++i) {
        // The 20 columns run from -23.75 to 23.75, and i / 20 picks the edge: lamps 0 to 19 go to
        // 22.5, 20 to 39 to -22.5, and so on. Five lamps therefore share each spot, and restoring
        // must lay them all, unlike a drop by hand.
        const float x = float(i % 20) * 2.5f - 23.75f, z = i / 20 % 2 == 0 ? 22.5f : -22.5f;  // Along two edges.
        props.push_back(fmt::format(R"({{"Id":"lamp","Position":{{"x":{},"y":0,"z":{}}}}})", x, z));
    }
    const std::string map =
        fmt::format(R"({{"trackSegments":[{}],"props":[{}]}})", fmt::join(pieces, ","), fmt::join(props, ","));
    const auto started = std::chrono::steady_clock::now();
    OpenCreator(map);
    const Ref<ObjectPlacementHUD> palette = Find<ObjectPlacementHUD>("Palette");
    ASSERT_TRUE(StepUntil([&] { return palette->PropCount() == 200; }, 5));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(Pieces().size(), 300u);
    EXPECT_LT(took.count(), LoadSeconds);
}

TEST_F(CreatorTest, PlacedPropsAreSavedAndComeBackAndARefusedTwinLeavesTheirRecordAlone) {
    OpenCreator();
    Tap("PaletteToggle");
    StepSeconds(1);
    const Vec2 spot = Playtest::Target("0.25,0.5").ScreenPoint();
    DragOut("apple-tree", spot);
    ASSERT_EQ(SavedProps().size(), 1u);
    DragOut("apple-tree", spot);  // Onto the first: refused, and the first stays saved.
    DragOut("lamp", Playtest::Target("StartPiece").ScreenPoint());  // Onto the track: refused.
    ASSERT_EQ(SavedProps().size(), 1u);
    EXPECT_EQ(SavedProps()[0].Id(), "apple-tree");

    // Two characters from the end is just inside the closing ]} of the props array. The leading
    // comma relies on the apple tree being in the array already, and the edit on props coming last
    // in the saved text.
    Preferences::SetString(Key, Preferences::GetString(Key).insert(Preferences::GetString(Key).size() - 2,
                                                                   R"(,{"Id":"no-such-prop","Position":{"x":0}})"));
    const std::string saved = Preferences::GetString(Key);
    Restart();
    OpenCreator();
    StepSeconds(0.5f);
    EXPECT_TRUE(Scene::Find("AppleTree"));
    EXPECT_EQ(Preferences::GetString(Key), saved);  // Restoring writes nothing, and keeps what it cannot restore.
}

TEST_F(CreatorTest, PinchingApartZoomsInNoFurtherThanItsLimitAndTheHeightStays) {
    OpenCreator();
    const Ref<Camera> camera = Camera::Main();
    const float height = camera->GetTransform().Position().y;
    const auto point = [](float x) { return Playtest::Target(fmt::format("{},0.2", x)).ScreenPoint(); };
    Touchscreen::Get().Press(0, point(0.45f));
    Step(2);
    Touchscreen::Get().Press(1, point(0.55f));  // A frame later, so that it lands on the second collider.
    Step(2);
    for (int i = 1; i <= 20; ++i) {
        // The gap grows from 0.1 to 0.9 of the width, far more than the zoom allows, so the limit
        // must stop it.
        Touchscreen::Get().Move(0, point(0.45f - 0.02f * float(i)));
        Touchscreen::Get().Move(1, point(0.55f + 0.02f * float(i)));
        Step();
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize, 15);  // Three quarters of the default size.
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, height);
    Touchscreen::Get().Lift(0);
    Touchscreen::Get().Lift(1);
    Step(2);
}

TEST_F(CreatorTest, TwoFingersLandingInTheSameFrameBothPinch) {
    OpenCreator();
    const Ref<Camera> camera = Camera::Main();
    const auto point = [](float x) { return Playtest::Target(fmt::format("{},0.2", x)).ScreenPoint(); };
    const float size = camera->orthographicSize;
    Touchscreen::Get().Press(0, point(0.4f));
    Touchscreen::Get().Press(1, point(0.6f));
    Step();
    // Both colliders being off shows that each finger claimed its own, although no frame passed
    // between the two presses.
    EXPECT_FALSE(Find<Collider>("Input (0)")->IsEnabled());
    EXPECT_FALSE(Find<Collider>("Input (1)")->IsEnabled());
    // The fingers end at 0.48 and 0.52, close but not crossed; past each other the gap would grow
    // again.
    for (int i = 1; i <= 8; ++i) {
        Touchscreen::Get().Move(0, point(0.4f + 0.01f * float(i)));
        Touchscreen::Get().Move(1, point(0.6f - 0.01f * float(i)));
        Step();
    }
    EXPECT_GT(camera->orthographicSize, size);  // Pinching together zooms out.
    Touchscreen::Get().Lift(0);
    Touchscreen::Get().Lift(1);
    Step(2);
}

TEST_F(CreatorTest, LosingFocusForgetsTheFingersAndFreesBothInputColliders) {
    OpenCreator();
    const Ref<CameraController> camera = Find<CameraController>("Camera");
    Touchscreen::Get().Press(0, Playtest::Target("0.5,0.2").ScreenPoint());
    Touchscreen::Get().Press(1, Playtest::Target("0.7,0.2").ScreenPoint());
    Step(2);
    EXPECT_FALSE(Find<Collider>("Input (0)")->IsEnabled());
    // The fingers are still down here, so the colliders must be freed by the change of focus and
    // not by a lift.
    AppLifecycle::Get().SetFocused(false);
    Step();
    AppLifecycle::Get().SetFocused(true);
    EXPECT_TRUE(Find<Collider>("Input (0)")->IsEnabled());
    EXPECT_TRUE(Find<Collider>("Input (1)")->IsEnabled());
    Touchscreen::Get().Lift(0);
    Touchscreen::Get().Lift(1);
    Step(2);
    // A new finger pans again from where it lands.
    const Vec3 before = camera->GetTransform().Position();
    Touchscreen::Get().Press(0, Playtest::Target("0.5,0.2").ScreenPoint());
    for (int i = 1; i <= 10; ++i) {
        Step();
        Touchscreen::Get().Move(0, Playtest::Target("0.5,0.2").ScreenPoint() + Vec2(10.0f * float(i), 0));
    }
    Step();
    EXPECT_LT(camera->GetTransform().Position().x, before.x);  // The view follows the finger.
    Touchscreen::Get().Lift(0);
    Step();
}

TEST_F(CreatorTest, TheTrainIsHeardFromTheTablesCamera) {
    // The constructor has already restarted once, so the changed sound setting needs another
    // restart. The music is silenced before the scene opens so that it cannot pass for the train.
    settings.sound = SoundOutput::Recording;
    Restart();
    Audio::Get().Mixer().Silence("Music");
    OpenCreator();
    ASSERT_TRUE(Audio::Get().IsPlaying("cgv_sfx_creator_train_running_loop") ||
                Audio::Get().IsPlaying("cgv_sfx_creator_train_stuck_loop"));

    // Running or waiting at the end of the track, it sounds: a tenth of full scale is -20 dB, a thousandth -60.
    const std::size_t before = Audio::Get().RecordedWave().size();
    StepSeconds(3);
    // Cuts off what was recorded while the scene opened, leaving the three seconds just played.
    const std::string wave = Audio::Get().RecordedWave().substr(before);
    std::vector<std::int16_t> samples(wave.size() / 2);
    std::memcpy(samples.data(), wave.data(), 2 * samples.size());
    double squares = 0;
    for (const std::int16_t sample : samples) squares += double(sample) * sample;
    // The mean square over the square of full scale is a power ratio, hence 10 and not 20 before
    // the logarithm. Silence gives minus infinity and an empty recording gives not-a-number, and
    // both fail the comparison below.
    const double decibels = 10 * std::log10(squares / double(samples.size()) / (32768.0 * 32768.0));
    // This asks for an RMS of about 184 out of 32768.
    EXPECT_GT(decibels, -45);
}

}  // namespace
