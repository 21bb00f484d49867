#pragma once

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

class Camera;

namespace Playtest {

/// A control on a canvas, a collider in the world that answers a finger, or one where a dragged item can be dropped.
enum class Kind { Interface, World, Drop };

/// Something a finger can touch, as the screen shows it now.
struct Touchable {
    std::string path;
    Kind kind = Kind::World;
    Rect touch;  ///< Round every point where a finger lands on it, in pixels.
    /// Round what it draws, itself and below; empty when it draws nothing. A control's is the opaque part of its
    /// images; a model's, the box round its renderers as the camera sees it.
    Rect picture;
    bool cut = false;  ///< Runs off the screen's edge, so that part of it is out of view.
};

/// Fingers on a fine grid over the screen, as the game's touches and pointers find things: the frontmost interface
/// element, else the first collider that the main camera's ray reaches; and, off the interface, the first container
/// that would take an item dropped there. Lists what answers them, largest first.
std::vector<Touchable> FindTouchAreas();

/// Round the corners of the box that lie in front of the camera, as it sees them, in pixels; empty when none does.
Rect BoxOnScreen(const Bounds& bounds, const Camera& camera);

/// What answers a finger at this point of the screen, as the game's touches find it; null when nothing does.
Ref<SceneObject> AnswererAt(Vec2 point);

/// What answers a finger on this object: itself, or the nearest above it that hears fingers; null when none does.
Ref<SceneObject> AnswererFor(SceneObject& object);

/// A touch area at least this high, as a share of the screen's, is 2 cm on a tablet.
constexpr float SmallestTouch = 0.14f;

/// One line for each: its touch area's height and its picture's as shares of the screen's height, and where it is.
/// Marks with "small" what is below `smallest` of the height or a control no larger than its picture, with "low" a
/// control outside the safe area or in the strip along the bottom edge where wrists rest, and with "cut" what the edge
/// cuts.
std::vector<std::string> DescribeTouchAreas(const std::vector<Touchable>& areas, float smallest);

/// Whether it breaks one of those rules. What is cut by the screen's edge is judged only on the part in view.
bool IsTooSmall(const Touchable& area, float smallest);
bool IsTooLow(const Touchable& area);

/// Whether so little of it shows round what stands in front that a finger finds only a sliver, narrower than
/// `smallest` of the screen's height.
bool IsMostlyHidden(const Touchable& area, float smallest);

/// Whether the screen's edge cuts it so that the part a finger can still reach is lower or narrower than `smallest` of
/// the screen's height. A drop area whose part in view is at least that large in both still takes what is dropped.
bool IsCutTooSmall(const Touchable& area, float smallest);

/// The edges of the screen that cut it, such as "left and bottom"; empty when it is whole.
std::string CuttingEdges(const Touchable& area);

}  // namespace Playtest
