/*
 * Covers the screen with a black layer, plays one movie on it and loads the next scene once the
 * movie has ended, failed to open or been touched. Starting the component launches a single
 * routine that builds the layer, prepares the player, crops the picture and then polls once a
 * frame. The order matters, because the crop needs the video's own size, which the texture has
 * only after Prepare succeeds.
 */
#include "frontend/splash/AppleArcadeSplashVideoPlayer.h"

#include "engine/input/Touchscreen.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace Cindergrove::UI::Videos {
namespace {

// Looks only at the first finger, and only in the frame when it lands: one held down since before
// does not count.
bool WasTouched() {
    const auto fingers = Touchscreen::Fingers();
    return !fingers.empty() && fingers.front().phase == FingerPhase::Began;
}

}  // namespace

void AppleArcadeSplashVideoPlayer::Describe(TypeBuilder<AppleArcadeSplashVideoPlayer>& type) {
    type.Field("sceneToLoad", &AppleArcadeSplashVideoPlayer::sceneToLoad);
    type.Field("videoFilePath", &AppleArcadeSplashVideoPlayer::videoFilePath);
    type.Operation("Next", &AppleArcadeSplashVideoPlayer::Next);
}

Rect AppleArcadeSplashVideoPlayer::AspectFill(Vec2 picture, Vec2 screen) {
    const float pictureAspect = picture.x / picture.y, screenAspect = screen.x / screen.y;
    if (pictureAspect > screenAspect) {
        // A 16:9 picture on a 4:3 screen keeps 1.333 / 1.778 = 0.75 of its width, starting at x =
        // 0.125.
        const float width = screenAspect / pictureAspect;
        return {(1 - width) / 2, 0, width, 1};
    }
    // The reverse case keeps 0.75 of the height, from y = 0.125. Equal shapes give 1, the whole
    // picture.
    const float height = pictureAspect / screenAspect;
    return {0, (1 - height) / 2, 1, height};
}

/// The movie's own layer: black, over everything, and gone with this component's object.
Ref<VideoPlayer> AppleArcadeSplashVideoPlayer::ShowMovie() {
    SceneObject& layer = SceneObject::Create("Movie", GetTransform());
    layer.AddComponent<Canvas>([](Canvas& canvas) { canvas.SetSortingOrder(MovieSortingOrder); });
    layer.AddComponent<Image>([](Image& black) { black.SetColor(Color::Black); });
    SceneObject& picture = SceneObject::Create("Picture", layer.GetTransform());
    picture.AddComponent<RawImage>();
    return picture.AddComponent<VideoPlayer>(
        [&](VideoPlayer& player) { player.SetUrl(fmt::format("{}/{}", VideoPlayer::Folder, videoFilePath)); });
}

/// The game waits while the movie plays; one that cannot be opened ends at once.
TimedRoutine AppleArcadeSplashVideoPlayer::PlayThenMoveOn() {
    const Ref<VideoPlayer> movie = ShowMovie();
    movie->targetTexture = MakeAsset<Texture>(Bitmap(IntVec2(1)));  // Takes the video's size when prepared.
    if (movie->Prepare()) {
        const Ref<RawImage> picture = movie->GetObject().GetComponent<RawImage>();
        picture->SetTexture(movie->targetTexture);
        picture->SetUvRect(AspectFill(Vec2(movie->targetTexture->Size()), Screen::Size()));
        movie->Play();
        // Lets the frame that started the movie pass, so that a touch which began in it does not
        // end the movie.
        co_await NextFrame();
        while (movie->IsPlaying() && !WasTouched()) co_await NextFrame();
        movie->Stop();
    }
    // Reached with or without a movie, so a failed Prepare still leads to the next scene.
    co_await NextFrame();
    Next();
}

}  // namespace Cindergrove::UI::Videos
