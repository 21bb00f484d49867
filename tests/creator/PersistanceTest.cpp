/*
 * Drives a track map store through adds, deletes, clears and reloads, and compares the JSON text
 * it keeps in Preferences under a single key. That text is the state the stores share: one store
 * writes it, and a store made later reads it back. Saved() looks at the text and Map() at the map
 * in memory, so a test can tell a wrong write from a wrong read.
 */
#include "creator/persistence/JourneyMakerPersistanceService.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

using Prop = IJourneyMakerPersistanceService::Prop;
constexpr const char* Key = JourneyMakerPersistanceService::SaveKey;

class PersistanceTest : public EngineTest {
protected:
    static std::string Saved() { return Preferences::GetString(Key); }
    // The request is stepped like an enumerator: Current() is null before the first MoveNext(),
    // one map follows, and the second MoveNext() ends it.
    static TrackMap Map(JourneyMakerPersistanceService& store) {
        const auto request = store.LoadTrackMap(false);
        EXPECT_FALSE(request->Current());
        EXPECT_TRUE(request->MoveNext());
        const TrackMap map = *request->Current();
        EXPECT_FALSE(request->MoveNext());
        return map;
    }

    const TrackSegment straight{{0, 0, 0}, {}, {0, 0, 10}, {}};
};

TEST_F(PersistanceTest, WritesTheWholeMapCompactlyWithItsKeysInOrder) {
    JourneyMakerPersistanceService store;
    EXPECT_TRUE(Map(store).TrackSegments().empty());
    // A turn of 90 degrees about the up axis has y = sin(45) and w = cos(45), both 0.70710677 as
    // floats, while the empty rotation is written as the identity with w 1.0.
    store.AddTrack({{1.5f, 0, -2}, AngleAxis(90, Axis::Up), {0.1f, 3.6f, 10}, {}});
    EXPECT_EQ(Saved(), R"({"version":"1.0.0","trackSegments":[{"StartPos":{"x":1.5,"y":0.0,"z":-2.0},)"
                       R"("StartRotation":{"x":0.0,"y":0.70710677,"z":0.0,"w":0.70710677},)"
                       R"("EndPosition":{"x":0.1,"y":3.6,"z":10.0},"EndRotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}}],)"
                       R"("props":[]})");
    store.AddProp({"tree", {5, 0, -5}});
    EXPECT_THAT(Saved(), testing::EndsWith(R"("props":[{"Id":"tree","Position":{"x":5.0,"y":0.0,"z":-5.0}}]})"));
}

TEST_F(PersistanceTest, ASecondStoreReadsBackExactlyWhatTheFirstWrote) {
    JourneyMakerPersistanceService first;
    const Quat turn = AngleAxis(-33.3f, Axis::Up);
    // The reads below compare with plain equality, so the text has to carry enough digits to give
    // back the very same floats.
    first.AddTrack({{0.1f, 1e-7f, 123.456f}, turn, {-7.77f, 0, 3}, turn});
    first.AddTrack(straight);
    first.AddProp({"Lamp", {1, 2, 3}});
    JourneyMakerPersistanceService second;
    const TrackMap map = Map(second);
    ASSERT_EQ(map.TrackSegments().size(), 2u);
    EXPECT_EQ(map.TrackSegments()[0].StartPos(), Vec3(0.1f, 1e-7f, 123.456f));
    EXPECT_EQ(map.TrackSegments()[0].EndRotation(), turn);
    EXPECT_EQ(map.Props()[0].Id(), "Lamp");
}

TEST_F(PersistanceTest, DeletesTheFirstRecordWithinTheTolerancesAndWritesOnlyWhenOneWent) {
    JourneyMakerPersistanceService store;
    store.AddTrack(straight);
    store.AddProp({"tree", {0, 0, 0}});
    store.AddProp({"bush", {0, 0, 0}});
    const TrackMap live = Map(store);
    const std::string before = Saved();

    store.DeleteTrack({{0, 0, 20}, {}, {0, 0, 30}, {}});
    store.DeleteProp({"Tree", {0, 0, 0}});  // Ids match letter for letter.
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(log.Count("A segment was removed!"), 0);

    // The start is off by 0.05 on two axes, its rotation by 5 degrees and the end by 0.05, and the
    // segment still matches.
    store.DeleteTrack({{0.05f, 0, 0.05f}, AngleAxis(5, Axis::Up), {0, 0.05f, 10}, {}});
    store.DeleteProp({"tree", {0.05f, 0, 0}});
    EXPECT_EQ(log.Count("A segment was removed!"), 1);
    EXPECT_TRUE(live.TrackSegments().empty());  // The map handed out is live.
    ASSERT_EQ(live.Props().size(), 1u);
    EXPECT_EQ(live.Props()[0].Id(), "bush");
    EXPECT_THAT(Saved(), testing::HasSubstr(R"("trackSegments":[],"props":[{"Id":"bush")"));
}

TEST_F(PersistanceTest, ClearLeavesNoTextAndANewStoreEmpty) {
    JourneyMakerPersistanceService store;
    store.AddTrack(straight);
    store.Clear();
    // Clearing removes the key itself; an empty map is not written in its place.
    EXPECT_FALSE(Preferences::HasKey(Key));
    EXPECT_TRUE(Map(store).TrackSegments().empty());
    JourneyMakerPersistanceService next;
    EXPECT_TRUE(Map(next).TrackSegments().empty());
}

TEST_F(PersistanceTest, ReadsWhatItCanOfAnOddTextAndLeavesAnUnreadableOneAlone) {
    struct Case {
        const char* text;
        std::size_t segments, props;
    };
    // Missing fields, a foreign version and extra keys do not stop a record from being counted,
    // and a list of the wrong type reads as empty.
    const Case cases[] = {
        {R"({"version":"9.9","trackSegments":[{"StartPos":{"x":1},"EndPosition":{"z":10}}]})", 1, 0},
        {R"({"props":[{"Id":"tree"},{"Position":{"x":"far"}}],"extra":1})", 0, 2},
        {R"({"trackSegments":{"x":1},"props":7})", 0, 0},
        {R"([1,2,3])", 0, 0},
        {R"({"trackSegments":[)", 0, 0},
    };
    for (const Case& each : cases) {
        Preferences::SetString(Key, each.text);
        JourneyMakerPersistanceService store;
        const TrackMap map = Map(store);
        EXPECT_EQ(map.TrackSegments().size(), each.segments) << each.text;
        EXPECT_EQ(map.Props().size(), each.props) << each.text;
        // Loading must not write back, or a text that could not be read would be lost to an empty
        // map.
        EXPECT_EQ(Saved(), each.text);
    }
    EXPECT_EQ(log.Count("cannot be read"), 2);
}

}  // namespace
