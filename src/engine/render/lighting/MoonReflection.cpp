#include "engine/render/lighting/MoonReflection.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/lighting/Lighting.h"

namespace {

constexpr int AfterTheCameras = 10000;  // Whatever moves the camera does so in its own late step.
constexpr float LeastAlong = 0.05f;     // A moon nearly side-on to the water's depth has no path before the camera.

}  // namespace

void MoonReflection::Describe(TypeBuilder<MoonReflection>& type) { type.Priority(AfterTheCameras); }

void MoonReflection::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 toMoon = camera->ViewportPointToRay(Graphics::Get().CurrentLighting().moonPosition).direction;
    const Vec2 bearing = Normalized(Vec2(toMoon.x, toMoon.z));
    if (bearing.y < LeastAlong) return;

    Transform& transform = GetTransform();
    const Vec3 eye = camera->GetTransform().Position();
    Vec3 origin = transform.Position();
    origin.x = eye.x + (origin.z - eye.z) * bearing.x / bearing.y;
    transform.SetPositionAndRotation(origin, FromEuler(0, Degrees(std::atan2(bearing.x, bearing.y)), 0));
}
