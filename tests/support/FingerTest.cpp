/*
 * Turns places in the world into touches at the pixels where the main camera sees them, so Stage
 * has to come first.
 */
#include "support/FingerTest.h"

#include "engine/input/AppLifecycle.h"
#include "engine/input/Touchscreen.h"
#include "engine/render/Camera.h"

void FingerTest::Stage(const std::string& yaml) {
    // The given objects are appended to this list, so they must be list items at the same
    // indentation.
    LoadScene(R"(
- from: input/touch
- name: Camera
  tag: MainCamera
  position: [0, 0, -20]
  components: {Camera: {fieldOfView: 60}, ColliderRaycaster: {}}
)" + yaml);
    Step();
}

Vec2 FingerTest::PixelOf(Vec3 place) { return Camera::Main()->WorldToScreenPoint(place); }

void FingerTest::Press(int finger, Vec3 place) {
    Touchscreen::Get().Press(finger, PixelOf(place));
    Step();
}

void FingerTest::Move(int finger, Vec3 place) {
    Touchscreen::Get().Move(finger, PixelOf(place));
    Step();
}

void FingerTest::Lift(int finger) {
    Touchscreen::Get().Lift(finger);
    Step();
}

// Press and lift fall in separate frames.
void FingerTest::TapAt(Vec3 place) {
    Press(0, place);
    Lift(0);
}

void FingerTest::Pull(int finger, Vec3 from, Vec3 to) {
    Press(finger, from);
    Move(finger, to);
}

void FingerTest::LoseFocus() {
    AppLifecycle::Get().SetFocused(false);
    Step(2);
    // No frame runs after focus returns; the test has to step.
    AppLifecycle::Get().SetFocused(true);
}
