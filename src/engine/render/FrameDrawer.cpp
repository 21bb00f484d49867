/*
 * Draws a frame from the rosters in Graphics. Cameras with a texture go first, so that the
 * screen's cameras can show this frame's result; overlays follow each camera and then the whole
 * picture. For each camera, DrawCamera gathers the drawables into a DrawList, arranges it, and
 * only then clears and paints whatever target its caller has bound. The stats start from zero with
 * each frame and are passed by reference to the painter and the overlays.
 */
#include "engine/render/FrameDrawer.h"

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/draw/Ribbon.h"
#include "engine/render/lighting/Lamp.h"
#include "engine/render/resources/Primitives.h"

namespace {

constexpr int MostSamples = 4;
constexpr std::size_t LowQualityLamps = 3;

// An overlay camera gets no colour, as it draws over the picture that is already there.
std::optional<Color> BackgroundOf(const Camera& camera, const Lighting& lighting) {
    if (camera.overlay) return {};
    return camera.background == CameraBackground::Sky ? lighting.skyLow : camera.backgroundColor;
}

/// Those that can light something in view, the nearest to its middle first.
std::vector<PointLight> LampsFor(const Camera& camera, const Graphics& graphics) {
    const Frustum frustum = camera.GetFrustum();
    std::vector<PointLight> lights;
    for (const Lamp* lamp : graphics.lamps.Members()) {
        const PointLight light = lamp->GetLight(graphics.Night());
        // Lamps that give no light at the moment are left out, so they cannot use up a place under
        // the low quality limit.
        if (light.light != Vec3{} && frustum.Touches(light.position, light.reach)) lights.push_back(light);
    }
    const Ray middle = camera.ViewportPointToRay({0.5f, 0.5f});
    const auto offCenter = [&](const PointLight& light) {
        // Squared distance from the middle ray, whatever the depth. A lamp 3 to the side and 10
        // ahead gives 9. The middle direction has unit length, so nothing needs dividing.
        return SqrLength(Cross(light.position - middle.origin, middle.direction));
    };
    // Stable, so that lamps equally far off keep their roster order from frame to frame.
    std::ranges::stable_sort(lights, {}, offCenter);
    // Cuts after sorting, so the outermost lamps go. The minimum keeps resize from adding blank
    // lights when there are fewer than three.
    if (graphics.GetQuality() == Quality::Low) lights.resize(std::min(lights.size(), LowQualityLamps));
    return lights;
}

}  // namespace

FrameDrawer::FrameDrawer(const Graphics& graphics)
    : graphics(graphics), hasGpu(!Window::IsSoftwareRendered()), quad(Primitives::Quad()) {}

DrawStats FrameDrawer::DrawToWindow() {
    stats = {};
    DrawTextureCameras();
    // Without multisampling the cameras draw straight into the window and there is nothing to copy
    // afterwards.
    Samples() > 0 ? target.Bind(Screen::Size(), Samples()) : GlTarget::BindWindow();
    DrawScreenCameras();
    if (Samples() > 0) target.CopyToWindow();
    return stats;
}

DrawStats FrameDrawer::DrawToBitmap(Bitmap& picture) {
    stats = {};
    DrawTextureCameras();
    // Takes the full sample count whatever the quality or GPU; only cameras with a texture still
    // go by Samples.
    target.Bind(Screen::Size(), MostSamples);
    DrawScreenCameras();
    picture = target.Read();
    // Drawing may leave any alpha behind, but the picture has to be opaque.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return stats;
}

// Zero means no multisampling. High gives 4 and Medium 2.
int FrameDrawer::Samples() const {
    if (!hasGpu || graphics.GetQuality() == Quality::Low) return 0;
    return graphics.GetQuality() == Quality::High ? MostSamples : MostSamples / 2;
}

std::vector<Camera*> FrameDrawer::CamerasInOrder() const {
    std::vector<Camera*> cameras(graphics.cameras.Members().begin(), graphics.cameras.Members().end());
    // False sorts before true, so an overlay camera of depth -5 still comes after an ordinary one
    // of depth 10. Equal cameras keep the order in which they became active.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(camera->overlay, camera->depth); });
    return cameras;
}

void FrameDrawer::DrawTextureCameras() {
    for (const Camera* camera : CamerasInOrder()) {
        if (!camera->targetTexture) continue;
        camera->targetTexture->BeginDrawing(Samples());
        DrawCamera(*camera);
        camera->targetTexture->EndDrawing();
    }
}

void FrameDrawer::DrawScreenCameras() {
    std::vector<Camera*> cameras = CamerasInOrder();
    std::erase_if(cameras, [](const Camera* camera) { return bool(camera->targetTexture); });
    // Ordinary cameras sort first, so an overlay at the front means that no camera will fill in a
    // background.
    if (cameras.empty() || cameras.front()->overlay) Painter::Clear(Screen::Size(), Color::Black);
    for (const Camera* camera : cameras) DrawCamera(*camera);
    DrawOverlays(Screen::Size(), nullptr);
}

void FrameDrawer::DrawCamera(const Camera& camera) {
    const SceneLight light = LightFor(camera);
    DrawList list(camera.GetViewpoint(), quad);
    for (Drawable* drawable : graphics.drawables.Members()) {
        if (camera.cullingMask.Contains(drawable->GetObject().GetLayer()))
            Guarded(drawable, [&] { drawable->Collect(list); });
    }
    if (!camera.overlay && camera.background == CameraBackground::Sky) sky.Collect(list, light);
    if (!camera.overlay) CollectDebugLines(list, camera);
    list.Arrange();

    Painter::Clear(camera.PixelSize(), BackgroundOf(camera, light.lighting));
    painter.Paint(list, light, stats);
    DrawOverlays(camera.PixelSize(), &camera);
}

void FrameDrawer::DrawOverlays(IntVec2 size, const Camera* after) {
    for (IOverlay* overlay : graphics.Overlays()) {
        // Repeated for each overlay, because the one before may have changed the OpenGL state. An
        // overlay must not add or remove overlays while it draws, since this loop runs over the
        // live vector.
        Painter::PrepareForOverlay(size);
        const OverlayPass pass{size, stats};
        Guarded(nullptr, [&] { after ? overlay->DrawAfter(*after, pass) : overlay->DrawOnTop(pass); });
    }
}

void FrameDrawer::CollectDebugLines(DrawList& list, const Camera& camera) {
    const auto twoPixelsWide = [&](Vec3 position, Color color) {
        // Two pixels in world units at that depth. If half the view is 5.4 high over 1080 pixels,
        // a pixel is 0.01 and the width 0.02. Each end has its own, so a receding line keeps its
        // width on screen.
        return RibbonPoint{position, 4 * camera.HalfExtentsAt(list.View().DepthOf(position)).y / camera.PixelSize().y,
                           color};
    };
    MeshData lines;
    for (const DebugLines::Line& line : graphics.debugLines.Lines()) {
        const std::array ends{twoPixelsWide(line.from, line.color), twoPixelsWide(line.to, line.color)};
        lines.Append(BuildRibbon(ends, list.View().rotation * Axis::Forward));
    }
    // The list keeps a pointer to this mesh until it is painted, so the mesh is a member and not a
    // local. The next camera refills it, as its widths differ.
    debugMesh.SetData(std::move(lines));
    list.Add({&debugMesh, debugMesh.AllIndices(), Finish::Flat(nullptr)}, Placement(Mat4(1), Color::White));
}

SceneLight FrameDrawer::LightFor(const Camera& camera) const {
    return {graphics.CurrentLighting(), LampsFor(camera, graphics), graphics.Night(), Time::Now()};
}
