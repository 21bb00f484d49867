/*
 * Sends a grid of fingers over the screen and gathers what answers them, keyed by object and kind.
 * Each point asks the interface first, then the colliders; off the interface it also looks for a
 * container that would take a dropped item. The cells of one key merge into a touch rectangle, and
 * afterwards each entry gets a picture, measured from opaque pixels for controls and from
 * projected boxes for the rest. The checks and the table work on those finished rectangles, in
 * pixels with y rising from the bottom edge.
 */
#include "playtest/measure/TouchAreas.h"

#include <map>

#include "engine/input/EventSystem.h"
#include "engine/input/FingerRays.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "input/dragging/DraggableObject.h"
#include "input/dragging/IContainer.h"
#include "input/touch/InteractiveObject.h"

namespace Playtest {

Rect BoxOnScreen(const Bounds& bounds, const Camera& camera) {
    // The inverted start lets the first corner set both ends. If no corner lies in front of the
    // camera, it stays inverted and the result is an empty rectangle.
    Vec2 min(Infinity), max(-Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks one axis: 6 is 110 in binary, so it takes the smallest x
        // and the largest y and z.
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec3 seen = camera.WorldToScreenPoint(point);
        // A point behind the camera has no place in the picture, and its projection would distort
        // the box.
        if (seen.z <= 0) continue;
        min = glm::min(min, Vec2(seen));
        max = glm::max(max, Vec2(seen));
    }
    return max.x >= min.x ? Rect::FromCorners(min, max) : Rect{};
}

namespace {

/// Rows of fingers down the screen's height; columns as far apart.
constexpr int Rows = 240;
/// The strip along the bottom edge, as a share of the height, where a resting wrist would press.
constexpr float WristStrip = 0.04f;
/// A collider's ray reaches as far as the game's touches do, and a dropped item's as far as its controller's.
constexpr float Reach = 500;
constexpr float DropReach = 100;

/// The scene's touches go to the object hit itself.
bool TakesTouches(const SceneObject& object) {
    return object.GetComponent<Pellimore::Inputs::IRaycastTarget>() ||
           object.GetComponent<Cindergrove::Scripts::Interactions::DraggableObject>();
}

/// Pointer events go up to the nearest handler, and a drag to the nearest dragged item.
bool AnswersFromBelow(const SceneObject& object) {
    return object.GetComponent<IPointerDownHandler>() || object.GetComponent<IPointerClickHandler>() ||
           object.GetComponent<IPotentialDragHandler>() || object.GetComponent<IBeginDragHandler>() ||
           object.GetComponent<Cindergrove::Scripts::Interactions::DraggableObject>();
}

/// What answers a finger on the object: the object itself, or else the nearest ancestor that hears pointers or is an
/// item to drag.
Ref<SceneObject> Answerer(Ref<SceneObject> object) {
    // A raycast target counts here, on the object hit, but not in the climb below. A child hit
    // under a parent that is just a raycast target therefore finds no answer there.
    if (object && TakesTouches(*object)) return object;
    for (; object; object = object->GetTransform().Parent() ? &object->GetTransform().Parent()->GetObject() : nullptr) {
        if (AnswersFromBelow(*object)) return object;
    }
    return nullptr;
}

struct Found {
    Ref<SceneObject> object;
    Kind kind = Kind::World;
};

Found WhatIsUnder(Vec2 point, const Camera* camera) {
    if (const Ref<EventSystem> events = EventSystem::Current()) {
        const std::vector<PointerHit> hits = events->RaycastAll(point);
        // An interface element in front ends the search even when nothing answers on it. The null
        // object then goes back with the interface kind, which keeps both colliders and drop
        // containers behind it out of reach.
        const bool onInterface = !hits.empty() && hits.front().object->GetComponent<RectTransform>();
        if (onInterface) return {Answerer(hits.front().object), Kind::Interface};
    }
    if (!camera) return {};
    const auto hit =
        FingerRays::MeetFirst(camera->ScreenPointToRay(point), Reach, camera->cullingMask & Physics::RayLayers());
    return {hit ? Answerer(&hit->collider->GetObject()) : nullptr, Kind::World};
}

/// The first willing container along the ray, as an item dropped there finds it.
Found WhereADropGoes(Vec2 point, const Camera& camera) {
    using Cindergrove::Scripts::Interactions::IContainer;
    for (const RaycastHit& hit : Physics::RaycastAll(camera.ScreenPointToRay(point), DropReach)) {
        // The container may sit below the object that was hit, but the area is credited to the
        // object hit. A container that is not valid now lets the search go on to the next hit.
        const Ref<IContainer> container = hit.GetObject().GetComponentInChildren<IContainer>();
        if (container && container->IsValid()) return {&hit.GetObject(), Kind::Drop};
    }
    return {};
}

/// Round all that it has been shown; empty until then.
struct Extent {
    void Grow(Vec2 from, Vec2 to) {
        min = glm::min(min, from);
        max = glm::max(max, to);
    }
    Rect ToRect() const { return max.x >= min.x ? Rect::FromCorners(min, max) : Rect{}; }

    // Starting inverted, and not at zero, keeps the origin out and makes a single point count as
    // content. ToRect tells an empty extent by the ends still being the wrong way round.
    Vec2 min{Infinity};
    Vec2 max{-Infinity};
};

/// The part of a picture that is more opaque than not, as fractions of it: a round button's disc, not its shadow.
Rect OpaquePart(Texture& texture) {
    static std::map<const Texture*, Rect> known;
    // Reading a texture pixel by pixel is slow and controls may share one, so the first answer for
    // a texture serves for the rest of the run.
    if (const auto found = known.find(&texture); found != known.end()) return found->second;
    const Bitmap& bitmap = texture.Pixels();
    const IntVec2 size = bitmap.Size();
    Vec2 min(1), max(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Alpha runs to 255, so 128 is the first value above half.
            if (bitmap.At(x, y).a < 128) continue;
            min = glm::min(min, Vec2(x, y) / Vec2(size));
            // The far edge of the pixel is one further on: in a texture 100 wide, opaque columns
            // 10 to 89 give 0.1 to 0.9.
            max = glm::max(max, Vec2(x + 1, y + 1) / Vec2(size));
        }
    }
    return known[&texture] = max.x > min.x ? Rect::FromCorners(min, max) : Rect{};
}

Rect DrawnRect(const Graphic& graphic, const Rect& rect) {
    const auto image = dynamic_cast<const Image*>(&graphic);
    // Graphics that are no image, and images without a sprite, count with their full rectangle.
    if (!image || !image->ShownSprite()) return rect;
    const Rect part = OpaquePart(*image->ShownSprite()->GetTexture());
    // Fractions are scaled to the rectangle: one that starts at 50 and is 200 wide, with an opaque
    // part from 0.1 to 0.9, is drawn from 70 to 230.
    return Rect::FromCorners(rect.Min() + part.Min() * rect.Size(), rect.Min() + part.Max() * rect.Size());
}

Rect InterfacePicture(const SceneObject& object) {
    Extent picture;
    for (const Ref<Graphic> graphic : object.GetComponentsInChildren<Graphic>()) {
        const bool drawn = graphic->IsActiveAndEnabled() && graphic->Alpha() > 0 && !graphic.As<::TouchArea>();
        const auto rectangle = graphic->GetObject().GetComponent<RectTransform>();
        if (!drawn || !rectangle) continue;
        const Rect rect = DrawnRect(*graphic, rectangle->ScreenRect());
        // An image with no opaque pixel comes back without height and must not stretch the
        // picture.
        if (rect.height > 0) picture.Grow(rect.Min(), rect.Max());
    }
    return picture.ToRect();
}

Rect WorldPicture(const SceneObject& object, const Camera& camera) {
    Extent picture;
    for (const Ref<Renderer> renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        // No width means that no corner was in front of the camera; such an empty box would
        // otherwise pull the origin into the picture.
        if (const Rect seen = BoxOnScreen(bounds, camera); seen.width > 0) picture.Grow(seen.Min(), seen.Max());
    }
    return picture.ToRect();
}

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Interface: return "ui   ";
        case Kind::World: return "world";
        case Kind::Drop: return "drop ";
    }
    return "";
}

std::string Percent(float pixels) {
    return pixels > 0 ? fmt::format("{:5.1f}%", 100 * pixels / Screen::Size().y) : "    - ";
}

}  // namespace

// Without a main camera, this finds interface elements alone.
Ref<SceneObject> AnswererAt(Vec2 point) { return WhatIsUnder(point, Camera::Main().Get()).object; }

Ref<SceneObject> AnswererFor(SceneObject& object) { return Answerer(&object); }

std::vector<Touchable> FindTouchAreas() {
    const Vec2 size = Screen::Size();
    const float step = size.y / Rows;
    const Ref<Camera> camera = Camera::Main();
    // The kind is part of the key because one object can both answer a finger and take a drop. It
    // is then listed twice, each time with its own touch rectangle.
    std::map<std::pair<SceneObject*, Kind>, Extent> found;
    const auto note = [&](const Found& under, Vec2 point) {
        if (under.object) found[{under.object.Get(), under.kind}].Grow(point - step / 2, point + step / 2);
    };
    for (float y = step / 2; y < size.y; y += step) {
        for (float x = step / 2; x < size.x; x += step) {
            const Found under = WhatIsUnder({x, y}, camera.Get());
            note(under, {x, y});
            // The drop is noted besides the touch and does not replace it, even where no collider
            // answered the finger.
            if (under.kind != Kind::Interface && camera) note(WhereADropGoes({x, y}, *camera), {x, y});
        }
    }

    std::vector<Touchable> areas;
    for (const auto& [key, touch] : found) {
        const auto [object, kind] = key;
        Touchable area{.path = object->Path(), .kind = kind, .touch = touch.ToRect()};
        const bool interface = kind == Kind::Interface;
        area.picture = interface ? InterfacePicture(*object) : camera ? WorldPicture(*object, *camera) : Rect{};
        // Reads the touch rectangle, which must be set by now.
        area.cut = !CuttingEdges(area).empty();
        areas.push_back(std::move(area));
    }
    // Areas of equal height come in no fixed order, as the map is sorted by address.
    std::ranges::sort(areas, std::greater{}, [](const Touchable& area) { return area.touch.height; });
    return areas;
}

bool IsTooSmall(const Touchable& area, float smallest) {
    const float height = Screen::Size().y;
    // A limit of 0.14 on a screen 1080 high asks for 151.2 pixels. A grid row is 4.5 there, so a
    // control with a picture 160 high must also exceed 164.5.
    const bool tooShort = area.touch.height < smallest * height;
    // Within a finger's row of the picture's height is no larger: the grid cannot tell them apart. A model's picture
    // is the box round it as seen, larger than its outline, so only a control's is held against its touch area.
    const bool withinPicture = area.kind == Kind::Interface && area.touch.height <= area.picture.height + height / Rows;
    return !area.cut && (tooShort || withinPicture);
}

bool IsTooLow(const Touchable& area) {
    const Rect safe = Screen::SafeArea();
    // The sides of the safe area are tested here; the bottom is covered by the wrist strip, 43.2
    // pixels on a screen 1080 high.
    const bool outsideSafe = area.touch.x < safe.x || area.touch.Max().x > safe.Max().x;
    return area.kind == Kind::Interface && (area.touch.y < WristStrip * Screen::Size().y || outsideSafe);
}

bool IsMostlyHidden(const Touchable& area, float smallest) {
    // Width is measured against the screen's height, so one limit serves both directions. Cut
    // areas are left to IsCutTooSmall.
    return !area.cut && area.touch.width < smallest * Screen::Size().y;
}

bool IsCutTooSmall(const Touchable& area, float smallest) {
    const float least = smallest * Screen::Size().y;
    return area.cut && (area.touch.height < least || area.touch.width < least);
}

std::string CuttingEdges(const Touchable& area) {
    const Vec2 size = Screen::Size();
    std::vector<std::string_view> edges;
    // The cells of the first row and column begin at exactly zero, so an area seen there touches
    // the edge.
    if (area.touch.x <= 0) edges.push_back("left");
    if (area.touch.Max().x >= size.x) edges.push_back("right");
    if (area.touch.Max().y >= size.y) edges.push_back("top");
    if (area.touch.y <= 0) edges.push_back("bottom");
    std::string named;
    for (size_t i = 0; i < edges.size(); ++i) {
        // Three edges read "left, right and bottom": a comma before the second, "and" before the
        // last.
        if (i > 0) named += i + 1 == edges.size() ? " and " : ", ";
        named += edges[i];
    }
    return named;
}

std::vector<std::string> DescribeTouchAreas(const std::vector<Touchable>& areas, float smallest) {
    std::vector<std::string> lines{"touch  picture  width  bottom  kind   path"};
    for (const Touchable& area : areas) {
        std::string marks = IsTooSmall(area, smallest) ? " small" : "";
        if (IsTooLow(area)) marks += " low";
        if (area.cut) marks += " cut";
        // The width and the distance from the bottom are shares of the screen's height as well:
        // 192 pixels of 1080 print as 17.8%.
        lines.push_back(fmt::format("{} {}  {} {}  {}  {}{}", Percent(area.touch.height), Percent(area.picture.height),
                                    Percent(area.touch.width), Percent(area.touch.y), KindName(area.kind), area.path,
                                    marks));
    }
    return lines;
}

}  // namespace Playtest
