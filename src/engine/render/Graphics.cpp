/*
 * Holds the state that drawing reads, and hands the drawing itself to a FrameDrawer made at first
 * use.
 */
#include "engine/render/Graphics.h"

#include "engine/render/FrameDrawer.h"
#include "engine/render/Renderer.h"
#include "engine/render/lighting/Atmosphere.h"

Graphics::Graphics() = default;

Graphics::~Graphics() { ReleaseContext(); }

void Graphics::Draw() { stats = Drawer().DrawToWindow(); }

Bitmap Graphics::Capture() {
    Bitmap picture;
    stats = Drawer().DrawToBitmap(picture);
    return picture;
}

void Graphics::ReleaseContext() {
    // The next Draw or Capture then builds a new drawer in the context that is current by that
    // time.
    drawer.reset();
    GlName::ForgetAll();
}

void Graphics::UpdateVisibility() {
    // Listeners may add or remove watched renderers, so the loop runs over a copy and skips
    // references that have become null.
    const std::vector<Ref<Renderer>> renderers(watched.Members().begin(), watched.Members().end());
    for (const Ref<Renderer> renderer : renderers) {
        if (renderer) renderer->UpdateVisibility();
    }
}

void Graphics::SetGlobalFloat(std::string_view name, float value) {
    if (name != "_nightFloat") throw std::invalid_argument("No shader reads a value named " + std::string(name));
    night = Clamp01(value);
}

Lighting Graphics::CurrentLighting() const {
    const auto& members = atmospheres.Members();
    // The atmosphere activated last counts; without one the built-in looks are blended.
    const Lighting morning = members.empty() ? Lighting() : members.back()->morning;
    const Lighting evening = members.empty() ? Lighting::Evening() : members.back()->evening;
    return Lighting::Mix(morning, evening, night);
}

FrameDrawer& Graphics::Drawer() {
    if (!drawer) drawer = std::make_unique<FrameDrawer>(*this);
    return *drawer;
}
