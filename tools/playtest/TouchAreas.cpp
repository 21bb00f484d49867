/*
 * Lays a grid of fingers over the screen and gathers, for each object that answers one, a
 * rectangle round the cells of its fingers. Each grid point asks the interface first and the
 * colliders second, then climbs from the object hit to an ancestor that hears pointers. When the
 * grid is done, the objects found get their path, the picture of what they draw and the cut mark,
 * which the two checks and the table read afterwards. Rectangles are in screen pixels, with y
 * rising from the bottom edge.
 */
#include "playtest/TouchAreas.h"

#include <map>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "input/touch/InteractiveObject.h"

namespace Playtest {
namespace {

/// Rows of fingers down the screen's height; columns as far apart.
constexpr int Rows = 240;
/// The strip along the bottom edge, as a share of the height, where a resting wrist would press.
constexpr float WristStrip = 0.04f;
/// A collider's ray reaches as far as the game's touches do.
constexpr float Reach = 500;

bool Answers(const SceneObject& object) {
    return object.GetComponent<Pellimore::Inputs::IRaycastTarget>() || object.GetComponent<IPointerDownHandler>() ||
           object.GetComponent<IPointerClickHandler>() || object.GetComponent<IPotentialDragHandler>() ||
           object.GetComponent<IBeginDragHandler>();
}

/// A pointer goes to the object hit or to its nearest ancestor that hears it.
Ref<SceneObject> Answerer(Ref<SceneObject> object) {
    // The object itself is tried before its ancestors, so a handler on a child takes the finger
    // from those above it.
    for (; object; object = object->GetTransform().Parent() ? &object->GetTransform().Parent()->GetObject() : nullptr) {
        if (Answers(*object)) return object;
    }
    return nullptr;
}

struct Found {
    Ref<SceneObject> object;
    bool interface = false;
};

Found WhatIsUnder(Vec2 point, const Camera* camera) {
    if (const Ref<EventSystem> events = EventSystem::Current()) {
        // The first hit decides: it either ends the loop or returns. A canvas element that answers
        // nothing still returns, with a null object, and so keeps the finger from the colliders
        // behind it.
        for (const PointerHit& hit : events->RaycastAll(point)) {
            if (!hit.object->GetComponent<RectTransform>()) break;
            return {Answerer(hit.object), true};
        }
    }
    if (!camera) return {};
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(point), Reach, camera->cullingMask & Physics::RayLayers());
    return {hit ? Answerer(&hit->collider->GetObject()) : nullptr, false};
}

void Grow(Rect& rect, Vec2 min, Vec2 max) {
    // A rectangle with neither width nor height counts as not yet begun. It is replaced and not
    // joined, or the origin would become part of the result.
    if (rect.width <= 0 && rect.height <= 0) {
        rect = Rect::FromCorners(min, max);
        return;
    }
    rect = Rect::FromCorners(glm::min(rect.Min(), min), glm::max(rect.Max(), max));
}

Rect InterfacePicture(const SceneObject& object) {
    Rect picture;
    for (const Ref<Graphic> graphic : object.GetComponentsInChildren<Graphic>()) {
        // Graphics that are switched off, fully transparent or of the TouchArea type add nothing,
        // so the picture can be smaller than the area that takes the finger.
        const bool drawn = graphic->IsActiveAndEnabled() && graphic->Alpha() > 0 && !graphic.As<::TouchArea>();
        const auto rectangle = graphic->GetObject().GetComponent<RectTransform>();
        if (drawn && rectangle) Grow(picture, rectangle->ScreenRect().Min(), rectangle->ScreenRect().Max());
    }
    return picture;
}

Rect WorldPicture(const SceneObject& object, const Camera& camera) {
    Rect picture;
    for (const Ref<Renderer> renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the corner: 5 is 101 in binary, so it takes the
            // largest x, the smallest y and the largest z.
            const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z};
            const Vec3 seen = camera.WorldToScreenPoint(point);
            if (seen.z > 0) Grow(picture, seen, seen);
        }
    }
    return picture;
}

std::string Percent(float pixels) {
    // The dash is padded to six characters, as wide as a formatted share, to keep the columns in
    // line.
    return pixels > 0 ? fmt::format("{:5.1f}%", 100 * pixels / Screen::Size().y) : "    - ";
}

}  // namespace

std::vector<Touchable> FindTouchAreas() {
    const Vec2 size = Screen::Size();
    const float step = size.y / Rows;
    const Ref<Camera> camera = Camera::Main();
    std::map<SceneObject*, Touchable> found;
    // Fingers stand in the middle of their cells: on a screen 1080 high a step is 4.5 pixels, so
    // the first stands at 2.25 and covers 0 to 4.5.
    for (float y = step / 2; y < size.y; y += step) {
        for (float x = step / 2; x < size.x; x += step) {
            const Found under = WhatIsUnder({x, y}, camera.Get());
            if (!under.object) continue;
            Touchable& area = found[under.object.Get()];
            area.interface = under.interface;
            Grow(area.touch, Vec2(x, y) - step / 2, Vec2(x, y) + step / 2);
        }
    }

    std::vector<Touchable> areas;
    for (auto& [object, area] : found) {
        area.path = object->Path();
        area.picture = area.interface ? InterfacePicture(*object) : camera ? WorldPicture(*object, *camera) : Rect{};
        // Coming within one step of an edge counts as cut, since the grid is no finer than that.
        area.cut = area.touch.x < step || area.touch.y < step || area.touch.Max().x > size.x - step ||
                   area.touch.Max().y > size.y - step;
        areas.push_back(std::move(area));
    }
    std::ranges::sort(areas, std::greater{}, [](const Touchable& area) { return area.touch.height; });
    return areas;
}

bool IsTooSmall(const Touchable& area, float smallest) {
    const float height = Screen::Size().y;
    const bool tooShort = area.touch.height < smallest * height;
    // Within a finger's row of the picture's height is no larger: the grid cannot tell them apart.
    const bool withinPicture = area.touch.height <= area.picture.height + height / Rows;
    return !area.cut && (tooShort || withinPicture);
}

bool IsTooLow(const Touchable& area) {
    const Rect safe = Screen::SafeArea();
    // The safe area is tested at its left and right sides; the bottom is left to the wrist strip,
    // 43.2 pixels on a screen 1080 high.
    const bool outsideSafe = area.touch.x < safe.x || area.touch.Max().x > safe.Max().x;
    return area.interface && (area.touch.y < WristStrip * Screen::Size().y || outsideSafe);
}

std::vector<std::string> DescribeTouchAreas(const std::vector<Touchable>& areas, float smallest) {
    std::vector<std::string> lines{"touch  picture  width  bottom  kind   path"};
    for (const Touchable& area : areas) {
        std::string marks = IsTooSmall(area, smallest) ? " small" : "";
        if (IsTooLow(area)) marks += " low";
        if (area.cut) marks += " cut";
        lines.push_back(fmt::format("{} {}  {} {}  {}  {}{}", Percent(area.touch.height), Percent(area.picture.height),
                                    Percent(area.touch.width), Percent(area.touch.y),
                                    area.interface ? "ui   " : "world", area.path, marks));
    }
    return lines;
}

}  // namespace Playtest
