/*
 * Keeps the list of active canvases, fits them and runs the layouts, and turns the graphics in
 * view into one mesh. The mesh is shared by all cameras and the screen pass, so each BuildMesh
 * replaces the previous result, which must be drawn before the next call.
 */
#include "engine/ui/UiSystem.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

namespace {

CanvasPlacement PlacementOf(const ShownGraphic& shown) {
    const auto& [canvas, alpha, takesTouches, clip] = shown.state;
    CanvasPlacement placement{canvas->WorldToClip() * shown.graphic->GetTransform().LocalToWorld(),
                              canvas->ScaleFactor(), alpha};
    // The clip goes from pixels to fractions of the screen: 480 on a screen 1920 wide becomes
    // 0.25.
    if (clip) placement.scissor = Rect::FromCorners(clip->Min() / Screen::Size(), clip->Max() / Screen::Size());
    return placement;
}

}  // namespace

UiSystem::UiSystem() { Graphics::Get().AddOverlay(*this); }
UiSystem::~UiSystem() { Graphics::Get().RemoveOverlay(*this); }

void UiSystem::Add(Canvas& canvas) { canvases.emplace_back(canvas); }
void UiSystem::Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

void UiSystem::UpdateLayout() {
    // By index, because a listener to a rectangle's size may bring up a canvas.
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->FitToScreen();
    // Runs after the fitting, so that layouts measure against canvas sizes that are up to date.
    layouts.Run();
}

CanvasMesh& UiSystem::BuildMesh(const Camera* camera) {
    std::vector<ShownGraphic> shown;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->IsRoot() && canvas->GetCamera() == camera) CollectGraphics(*canvas, shown);
    }
    Fill(shown);
    if (mesh.Atlas().IsFull()) {
        // Start afresh with only the glyphs that are in view.
        mesh.Atlas().Clear();
        // Fill empties the mesh first, so this pass replaces triangles that refer to the cleared
        // atlas. It is tried once only.
        Fill(shown);
    }
    return mesh;
}

void UiSystem::Fill(std::span<const ShownGraphic> shown) {
    mesh.Clear();
    for (const ShownGraphic& each : shown) {
        if (each.state.alpha == 0) continue;
        mesh.Place(PlacementOf(each));
        Guarded(each.graphic, [&] { each.graphic->Draw(mesh); });
    }
}
