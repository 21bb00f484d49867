/*
 * Plays a short film inside a canvas scene and judges it by the pixels that reach the picture.
 * Show builds a scene in which one object holds the picture, the player and the component that
 * starts the film, then hooks both of its events into one string. The tests step time forward, or
 * pick a frame by hand, and read the result back through the RawImage's texture.
 */
#include "core/components/VideoComponents.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class VideoTest : public GameTest {
protected:
    // The file name is pasted into the scene text as the last value, so the closing brace follows
    // it. The listeners are added after loading and before the first step, and the start is still
    // heard.
    Ref<VideoPlayer> Show(const std::string& file) {
        LoadScene(R"(
- from: ui/canvas
  children:
    - name: Film
      components:
        RawImage: {}
        VideoPlayer: {}
        SplashRenderTexturePerScreenSize: {rawImage: ., videoPlayer: .}
        StreamVideo: {videoPlayer: ., videoFile: )" +
                  file + "}");
        const auto player = Find<VideoPlayer>("Film");
        Find<StreamVideo>("Film")->OnVideoStarted.AddListener({player, [this] { events += "started "; }});
        player->endReached.AddListener({player, [this] { events += "ended "; }});
        Step(3);
        return player;
    }

    // The product is truncated to whole pixels, so both fractions must stay below 1. The tests
    // find sky at y 0.97 and grass at 0.01, so rows count from the bottom up.
    static Color ShownAt(Vec2 fraction) {
        const Bitmap& picture = Find<RawImage>("Film")->GetTexture()->Pixels();
        const IntVec2 place = fraction * Vec2(picture.Size());
        return picture.At(place.x, place.y).ToColor();
    }

    std::string events;
};

TEST_F(VideoTest, TheIntroPlaysUprightAndEndsOnce) {
    const auto player = Show("intro.ogv");
    Step(4, 0.25f);
    const Color sky = ShownAt({0.3f, 0.97f}), grass = ShownAt({0.25f, 0.01f});
    EXPECT_TRUE(sky.b > sky.g && sky.g > sky.r + 0.2f);
    EXPECT_GT(grass.g, std::max(grass.r, grass.b) + 0.2f);

    player->SetFrame(0);
    const Color opening = ShownAt({0.3f, 0.97f});
    EXPECT_TRUE(opening.b > opening.g && opening.g > opening.r + 0.2f) << "it opens on the splash's sky, not a veil";
    Step(5, 1);
    EXPECT_EQ(events, "started ");
    // Five steps of 1 after the rewind leave the film running and three more end it. The whole
    // string is compared, so a second ending would show.
    Step(3, 1);
    EXPECT_EQ(events, "started ended ");

    Find<StreamVideo>("Film")->PrepareToDie();
    EXPECT_EQ(player->Frame(), 0);
    EXPECT_FALSE(player->IsPrepared());
}

TEST_F(VideoTest, AFrameChosenByHandIsShownWhateverWasDecodedAhead) {
    const auto player = Show("intro.ogv");
    VideoDecoder fresh(ContentFiles::Get().Read("videos/intro.ogv"));
    // The order mixes neighbours (40, 41), a step back (10), a leap (90) and the very start (0),
    // so frames decoded ahead are sometimes the wrong ones.
    for (const int frame : {40, 41, 10, 90, 91, 0}) {
        player->SetFrame(frame);
        const Bitmap& shown = Find<RawImage>("Film")->GetTexture()->Pixels();
        EXPECT_TRUE(std::ranges::equal(shown.Pixels(), fresh.Frame(frame).Pixels())) << "frame " << frame;
    }
}

TEST_F(VideoTest, AMissingOrDamagedFileIsAnErrorAndNeverStarts) {
    AddFile("videos/cut.ogv", ContentFiles::Get().Read("videos/intro.ogv").substr(0, 200));
    AddFile("videos/empty.ogv", "");
    for (const std::string file : {"lost.ogv", "cut.ogv", "empty.ogv"}) {
        EXPECT_FALSE(Show(file)->IsPlaying());
        EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("videos/" + file)));
    }
    EXPECT_EQ(events, "");
}

}  // namespace
