#include "playtest/script/Target.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "input/attach/AttachPoint.h"
#include "playtest/Objects.h"
#include "playtest/measure/TouchAreas.h"
#include "playtest/script/PlayFailure.h"
#include "playtest/script/Words.h"

namespace Playtest {
namespace {

std::optional<Vec2> ParseFraction(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    const std::optional<float> x = ParseNumber(text.substr(0, comma));
    const std::optional<float> y = ParseNumber(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

Vec3 MiddleOf(const SceneObject& object) {
    // What a point holds may be the very thing that a finger is bringing there, and would draw the finger after it.
    if (object.GetComponent<AttachPoint>()) return object.GetTransform().Position();
    if (const auto collider = object.GetComponent<Collider>()) return collider->GetBounds().Center();
    if (const auto renderer = object.GetComponent<Renderer>()) return renderer->WorldBounds().Center();
    if (const auto collider = object.GetComponentInChildren<Collider>()) return collider->GetBounds().Center();
    if (const auto renderer = object.GetComponentInChildren<Renderer>()) return renderer->WorldBounds().Center();
    return object.GetTransform().Position();
}

/// The main camera where it will do, and else any that shows the object on the screen.
Camera& CameraFor(const SceneObject& object) {
    std::vector<Ref<Camera>> cameras = Scene::FindComponents<Camera>();
    cameras.insert(cameras.begin(), Camera::Main());
    for (const Ref<Camera> camera : cameras) {
        const bool showsScreen = camera && camera->IsActiveAndEnabled() && !camera->targetTexture;
        if (showsScreen && camera->cullingMask.Contains(object.GetLayer())) return *camera;
    }
    throw PlayFailure("no camera sees {} on its layer {}", object.Path(), object.GetLayer().Name());
}

/// The collider whose middle stands for the object, if that is what does.
Ref<Collider> StandingCollider(const SceneObject& object) {
    if (object.GetComponent<AttachPoint>()) return nullptr;
    if (const auto collider = object.GetComponent<Collider>()) return collider;
    if (object.GetComponent<Renderer>()) return nullptr;
    return object.GetComponentInChildren<Collider>();
}

/// Fingers across the box round the collider, to find what of it shows.
constexpr int ShownSteps = 24;

/// The middle of the points of the collider that a finger reaches, or the one nearest that middle where what shows
/// curls round it; the given point when none does.
Vec2 MiddleOfWhatShows(SceneObject& object, const Collider& collider, Vec2 given) {
    const Ref<SceneObject> answerer = AnswererFor(object);
    if (!answerer || AnswererAt(given) == answerer) return given;
    const Rect seen = BoxOnScreen(collider.GetBounds(), CameraFor(object));
    const Vec2 low = glm::max(seen.Min(), Vec2(0)), high = glm::min(seen.Max(), Screen::Size() - 1.0f);
    if (seen.width <= 0 || high.x <= low.x || high.y <= low.y) return given;
    const Rect box = Rect::FromCorners(low, high);
    std::vector<Vec2> reached;
    for (int row = 0; row <= ShownSteps; ++row) {
        for (int column = 0; column <= ShownSteps; ++column) {
            const Vec2 point = box.Min() + box.Size() * Vec2(column, row) / static_cast<float>(ShownSteps);
            if (AnswererAt(point) == answerer) reached.push_back(point);
        }
    }
    if (reached.empty()) return given;
    Vec2 middle(0);
    for (const Vec2& point : reached) middle += point / static_cast<float>(reached.size());
    return *std::ranges::min_element(reached, {}, [&](Vec2 point) { return glm::distance(point, middle); });
}

Vec2 ScreenPointOf(const SceneObject& object) {
    if (const auto rectangle = object.GetComponent<RectTransform>()) return rectangle->ScreenRect().Center();
    const Vec3 point = CameraFor(object).WorldToScreenPoint(MiddleOf(object));
    if (point.z <= 0) throw PlayFailure("{} is off screen, behind the camera", object.Path());
    return point;
}

}  // namespace

Target::Target(std::string given) : text(std::move(given)), fraction(ParseFraction(text)) {
    if (fraction && *fraction != glm::clamp(*fraction, 0.0f, 1.0f)) throw PlayFailure("{} is off screen", text);
}

Vec2 Target::ScreenPoint() const {
    if (fraction) return glm::min(*fraction * Screen::Size(), Screen::Size() - 1.0f);

    const SceneObject& object = RequireObject(text);
    if (!object.IsActiveInHierarchy()) throw PlayFailure("{} is inactive", object.Path());
    const Vec2 point = ScreenPointOf(object);
    if (Screen::Area().Contains(point)) return point;
    const Vec2 seen = point / Screen::Size();
    throw PlayFailure("{} is off screen, at {:.2f},{:.2f}", object.Path(), seen.x, seen.y);
}

Vec2 Target::TouchPoint() const {
    const Vec2 point = ScreenPoint();
    if (fraction) return point;
    SceneObject& object = RequireObject(text);
    if (object.GetComponent<RectTransform>()) return point;
    const Ref<Collider> collider = StandingCollider(object);
    return collider ? MiddleOfWhatShows(object, *collider, point) : point;
}

}  // namespace Playtest
