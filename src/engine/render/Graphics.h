#pragma once

#include <memory>
#include <vector>

#include "engine/base/Global.h"
#include "engine/render/DebugLines.h"
#include "engine/render/IOverlay.h"
#include "engine/render/Roster.h"
#include "engine/render/resources/Bitmap.h"

class Atmosphere;
class Drawable;
class FrameDrawer;
class Lamp;
class Renderer;
struct Lighting;

enum class Quality {
    Low,     ///< No multisampling, three lamps, and no scenery that is marked as detail.
    Medium,  ///< Two samples a pixel.
    High,    ///< Four. Without a GPU only screenshots are multisampled, at any level.
};

/// Knows what there is to draw, and draws it when asked. Until then it needs no graphics context.
class Graphics : public Global<Graphics> {
public:
    Graphics();
    ~Graphics();

    // These two need a current context, which must be the same one until `ReleaseContext`.
    /// Draws the frame into the window, at the screen's size.
    void Draw();
    /// Draws the frame off the screen, with four samples a pixel.
    Bitmap Capture();
    /// Call it before the context goes, if the run is to go on drawing with another.
    void ReleaseContext();
    /// Of the last frame drawn.
    const DrawStats& Stats() const { return stats; }

    /// Once a frame, before the game's hooks and after them.
    void BeginFrame() { debugLines.Clear(); }
    void UpdateVisibility();

    /// The one such value is "_nightFloat", which blends the look from morning (0) to evening (1).
    void SetGlobalFloat(std::string_view name, float value);
    float Night() const { return night; }
    /// The light and sky of the atmosphere that counts, blended by `Night`.
    Lighting CurrentLighting() const;

    Quality GetQuality() const { return quality; }
    void SetQuality(Quality newQuality) { quality = newQuality; }

    /// It must be removed before it is destroyed.
    void AddOverlay(IOverlay& overlay) { overlays.push_back(&overlay); }
    void RemoveOverlay(IOverlay& overlay) { std::erase(overlays, &overlay); }
    const std::vector<IOverlay*>& Overlays() const { return overlays; }

    DebugLines debugLines;

    // The components enter themselves.
    Roster<Camera> cameras;
    Roster<Drawable> drawables;
    Roster<Lamp> lamps;
    Roster<Atmosphere> atmospheres;
    Roster<Renderer> watched;  ///< Those whose visibility someone listens to, active or not.

private:
    FrameDrawer& Drawer();

    float night = 0;
    Quality quality = Quality::High;
    std::vector<IOverlay*> overlays;
    DrawStats stats;
    std::unique_ptr<FrameDrawer> drawer;
};
