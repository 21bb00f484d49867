/*
 * Draws small scenes into an offscreen window of 100 by 100 pixels and compares single pixels with
 * expected colours. Show loads the objects together with a fixed camera, and ColorAt captures a
 * fresh picture, so changes to the scene show without a step in between. Draws and Triangles
 * describe the latest picture and therefore come after a ColorAt. The model used throughout has a
 * red part at its origin and a blue one two units to the right, each made of two triangles.
 */
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/TwoPartModel.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

constexpr Vec3 Black{0, 0, 0}, Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, White{1, 1, 1};

// Allows for the rounding of colours to eight bits a channel and for small differences in shading.
auto Is(Vec3 color) { return IsNear(color, 0.03f); }

/// Draws for real, through a camera that sees from -5 to 5 in x and y on a black ground.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() : EngineTest({.screen = {.size = {100, 100}}}) { AddFile("models/two.glb", TwoPartModel()); }
    // The destructor's body runs before the members are destroyed, so the graphics let go of their
    // context while the window still exists.
    ~DrawingTest() override { Graphics::Get().ReleaseContext(); }

    // The objects are appended to the camera's line, so the text has to begin with a line break.
    void Show(const std::string& objects) {
        LoadScene(
            "- {name: Eye, position: [0, 0, -10], components: {Camera: {orthographic: true, background: Color}}}" +
            objects);
    }

    Vec3 ColorAt(float x, float y) {
        const Bitmap picture = Graphics::Get().Capture();
        // Ten pixels make one unit, with (0, 0) at pixel (50, 50) and y running up: (-3, 2) is
        // pixel (20, 70). Coordinates must stay below 5, since 5 would be pixel 100, one past the
        // edge.
        return picture.At(FloorToInt(50 + x * 10), FloorToInt(50 + y * 10)).ToColor().ToVec4();
    }

    static int Draws() { return Graphics::Get().Stats().draws; }
    static int Triangles() { return Graphics::Get().Stats().triangles; }

private:
    Window window{{.size = {100, 100}, .mode = WindowMode::Offscreen}};
};

TEST_F(DrawingTest, PartsMoveAndHideWithTheirObjectsInOneDraw) {
    Show(R"(
- {name: Toy, components: {ModelRenderer: {model: two}}, children: [{name: Arm, position: [-3, 2, 0]}]})");
    EXPECT_THAT(ColorAt(0, 0), Is(Red));
    // The child named Arm takes over the model's blue part, so it is drawn at the child's place
    // and its usual one at (2, 0) stays empty.
    EXPECT_THAT(ColorAt(-3, 2), Is(Blue));
    EXPECT_THAT(ColorAt(2, 0), Is(Black));
    EXPECT_EQ(Draws(), 1);

    // Mirroring reverses the winding of the triangles, so without a correction their fronts would
    // be taken for backs and not drawn.
    Find("Toy").GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(ColorAt(3, 2), Is(Blue)) << "a mirrored model must not turn inside out";
    Find("Arm").SetActive(false);
    EXPECT_THAT(ColorAt(3, 2), Is(Black));
    // Only the red part's two triangles are left once the arm is hidden.
    EXPECT_EQ(Triangles(), 2);
    Find("Toy").GetTransform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(ColorAt(0, 0), Is(Black)) << "backs are not drawn";
}

TEST_F(DrawingTest, CopiesShareADrawAndThoseOutOfViewCostNothing) {
    Show(R"(
- {name: A, position: [0, 2, 0], components: {ModelRenderer: {model: two}}}
- {name: B, position: [0, 4, 0], components: {ModelRenderer: {model: two, color: [0, 0, 0]}}}
- name: Row
  position: [-100, 0, 0]
  components: {InstancedRenderer: {model: two, detail: true, instances: [0,0,0,0,0,1, 97,-3,0,0,0,2, 200,0,0,0,0,1]}})");
    EXPECT_THAT(ColorAt(2, 2), Is(Blue));
    EXPECT_THAT(ColorAt(2, 4), Is(Black));
    // The second instance stands at -100 + 97 = -3 with scale 2, so its blue part is at -3 + 2 · 2
    // = 1. The other two land at -100 and 100, outside the view.
    EXPECT_THAT(ColorAt(1, -3), Is(Blue));
    EXPECT_EQ(Draws(), 1);
    // A, B and one instance of Row are in view, each with four triangles. Their different colours
    // do not split the draw.
    EXPECT_EQ(Triangles(), 3 * 4);
    // Low quality leaves out renderers marked as detail.
    Graphics::Get().SetQuality(Quality::Low);
    EXPECT_THAT(ColorAt(1, -3), Is(Black));
}

TEST_F(DrawingTest, SpritesGoByLayerThenOrderThenDistanceAndSolidsHideThem) {
    Show(R"(
- {name: Near, components: {SpriteRenderer: {sprite: builtin/white, color: FF0000}}}
- {name: Far, position: [0, 0, 2], components: {SpriteRenderer: {sprite: builtin/white, color: 00FF00}}}
- {name: Wall, active: false, position: [0, 0, 1], components: {ModelRenderer: {model: two, color: [0, 0, 0]}}})");
    EXPECT_THAT(ColorAt(0, 0), Is(Red));
    // Order beats distance: Far now covers Near although it is further away.
    Find<Renderer>("Far")->SetSortingOrder(1);
    EXPECT_THAT(ColorAt(0, 0), Is(Green));
    // The layer beats the order in turn. Near is on top again but half transparent, so it mixes
    // evenly with the green behind it.
    Find<Renderer>("Near")->SetSortingLayer("Foreground");
    Find<Renderer>("Near")->SetColor({1, 0, 0, 0.5f});
    EXPECT_THAT(ColorAt(0, 0), Is((Red + Green) / 2.0f));
    Find("Wall").SetActive(true);
    // The wall at z = 1 hides Far behind it but not Near in front, so the half red now lies over
    // black.
    EXPECT_THAT(ColorAt(0, 0), Is(Red / 2.0f));
}

TEST_F(DrawingTest, ThePictureWindowPicksAFrameAndObjectValuesWin) {
    Bitmap frames({8, 8}, {255, 0, 0, 255});
    // Rows count from the bottom, so this makes the upper half blue.
    frames.Paste(Bitmap({8, 4}, {0, 0, 255, 255}), {0, 4});
    Show("\n- {name: Sign, scale: 8, components: {MeshRenderer: {mesh: builtin/quad, material: {shading: Unlit}}}}");
    const Ref<Renderer> sign = Find<Renderer>("Sign");
    sign->Values().SetTexture("_BaseMap", MakeAsset<Texture>(frames));
    EXPECT_THAT(ColorAt(0, 2), Is(Blue));
    // The vector holds a scale and then an offset. Half the height from offset 0 spreads the red
    // lower half over the whole sign: at y = 2 the reading point falls from 0.75 to 0.375.
    sign->GetMaterial()->SetVector("_BaseMap_ST", {1, 0.5f, 0, 0});
    EXPECT_THAT(ColorAt(0, 2), Is(Red));
    // The object's own values win over the material. With offset 0.5 the window moves to the blue
    // half, and y = -2 reads at 0.25 · 0.5 + 0.5 = 0.625.
    sign->Values().SetVector("_BaseMap_ST", {1, 0.5f, 0, 0.5f});
    EXPECT_THAT(ColorAt(0, -2), Is(Blue));
}

TEST_F(DrawingTest, EveningDarkensAllButWhatLampsAndValuesLight) {
    Show(R"(
- {name: Lit, position: [-3, 0, 0], components: {MeshRenderer: {mesh: builtin/quad, color: B0B0B0}}}
- {name: Dark, position: [3, 0, 0], components: {MeshRenderer: {mesh: builtin/quad, color: B0B0B0}}}
- {name: Lamp, position: [-3, 0, -1], components: {Lamp: {reach: 4}}})");
    const Vec3 day = ColorAt(3, 0);
    // By day the lamp adds nothing, so both signs look alike.
    EXPECT_THAT(ColorAt(-3, 0), Is(day));

    Graphics::Get().SetGlobalFloat("_nightFloat", 1);
    const Vec3 dark = ColorAt(3, 0);
    EXPECT_LT(dark.r, day.r - 0.15f);
    // The lamp is 1 away from Lit but about 6.1 from Dark, beyond its reach of 4.
    EXPECT_GT(ColorAt(-3, 0).r, dark.r + 0.15f);
    Find<Renderer>("Dark")->Values().SetFloat("_Contrast", 1);
    EXPECT_GT(ColorAt(3, 0).r, dark.r + 0.15f);
}

TEST_F(DrawingTest, TheSkyIsBehindEverythingAndAScenesAtmosphereColoursIt) {
    Show(R"(
- {name: Air, components: {Atmosphere: {evening: {skyTop: 00FF00, skyMiddle: 00FF00, stars: 0}}}}
- {name: Far, position: [-3, 4.5, 400], components: {ModelRenderer: {model: two}}})");
    Find<Camera>("Eye")->background = CameraBackground::Sky;
    Graphics::Get().SetGlobalFloat("_nightFloat", 1);
    EXPECT_THAT(ColorAt(-4.5f, 4.5f), Is(Green));
    // Even at z = 400 a solid object is in front of the sky.
    EXPECT_THAT(ColorAt(-3, 4.5f), Is(Red));
    EXPECT_THAT(ColorAt(0, -3), Is({1, 0.66f, 0.52f})) << "what it leaves unsaid stays the evening's";
}

TEST_F(DrawingTest, AnOverlayCameraDrawsItsLayersOverTheRest) {
    Show(R"(
- {name: Top, position: [0, 0, -10], components: {Camera: {orthographic: true, overlay: true, depth: -5, cullingMask: UI}}}
- {name: Toy, components: {ModelRenderer: {model: two}}}
- {name: Badge, layer: UI, position: [0, 0, 5], components: {SpriteRenderer: {sprite: builtin/white}}})");
    // Badge lies behind the toy, and its camera has the depth -5, yet it shows: an overlay is
    // drawn after the rest and is not hidden by what is already there.
    EXPECT_THAT(ColorAt(0, 0), Is(White));
    // Where the overlay has nothing to draw, the first camera's picture stays.
    EXPECT_THAT(ColorAt(2, 0), Is(Blue));
}

TEST_F(DrawingTest, ACameraFillsARenderTexture) {
    Show(R"(
- {name: Second, position: [100, -3, -10], components: {Camera: {orthographic: true, background: Color, backgroundColor: 00FF00}}}
- {name: Toy, position: [100, 0, 0], components: {ModelRenderer: {model: two}}}
- {name: Monitor, components: {SpriteRenderer: {size: [10, 10]}}})");
    const auto texture = MakeAsset<RenderTexture>(IntVec2(64));
    Find<Camera>("Second")->targetTexture = texture;
    Find<SpriteRenderer>("Monitor")->sprite = MakeAsset<Sprite>(texture);
    // Second looks at y = -3, so the toy is 3 above the middle of its picture, and Monitor fills
    // the main view at the same size. A picture turned upside down would show green here.
    EXPECT_THAT(ColorAt(2, 3), Is(Blue));
    EXPECT_THAT(ColorAt(2, -3), Is(Green));
}

TEST_F(DrawingTest, LinesTrailsParticlesAndDebugLinesShow) {
    // The line repeats a point, which makes a piece without length or direction; the corner there
    // must still be filled.
    Show(R"(
- {name: Line, components: {LineRenderer: {positions: [[-4, 3, 0], [0, 3, 0], [0, 3, 0], [0, 1, 0]], width: 1, color: FF0000}}}
- {name: Comet, position: [-4, -2, 0], components: {TrailRenderer: {time: 1, width: 1, color: 00FF00}}}
- {name: Dust, position: [3, 3, 0], components: {ParticleSystem: {burst: 1, speed: 0, size: 1, startColor: 0000FF}}})");
    // The first step lets the trail begin at the comet's old place, so the move that follows draws
    // it right across the view.
    Step();
    Find("Comet").GetTransform().SetPosition({4, -2, 0});
    Step();
    Graphics::Get().debugLines.shown = true;
    Graphics::Get().debugLines.Add({-5, -4, 0}, {5, -4, 0});
    EXPECT_THAT(ColorAt(0.2f, 3.2f), Is(Red)) << "the outside of the corner";
    EXPECT_THAT(ColorAt(-4.3f, 3), Is(Red)) << "the round end";
    EXPECT_THAT(ColorAt(0, -2), Is(Green));
    EXPECT_THAT(ColorAt(3, 3), Is(Blue));
    EXPECT_THAT(ColorAt(0, -4), Is(White));

    // By now the trail's time of 1 second is over, and the particle and the debug line are gone as
    // well.
    StepSeconds(1.1f);
    for (const Vec2& gone : {Vec2(0, -2), Vec2(3, 3), Vec2(0, -4)}) EXPECT_THAT(ColorAt(gone.x, gone.y), Is(Black));
}

/// Below, columns two wide, red and blue by turns; above, green. Shown ten pixels wide it is read from a smaller copy.
TEST_F(DrawingTest, APictureShownSmallShowsTheMeanOfWhatIsThere) {
    Bitmap stripes({64, 64}, {0, 255, 0, 255});
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) stripes.At(x, y) = x / 2 % 2 == 0 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
    }
    Show("\n- {name: Sign, components: {MeshRenderer: {mesh: builtin/quad, material: {shading: Unlit}}}}");
    Find<Renderer>("Sign")->Values().SetTexture("_BaseMap",
                                                MakeAsset<Texture>(stripes, TextureSampling{.mipmaps = true}));
    // The sign is 10 pixels wide and shows 64 columns, over 6 to a pixel. Reading a single column
    // would give pure red or pure blue; the mean of equal shares is (0.5, 0, 0.5).
    EXPECT_THAT(ColorAt(0, -0.25f), IsNear(Vec3(0.5f, 0, 0.5f), 0.05f));
    EXPECT_THAT(ColorAt(0, 0.25f), Is(Green));
}

}  // namespace
