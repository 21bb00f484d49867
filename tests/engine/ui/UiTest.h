#pragma once

#include "engine/input/Touchscreen.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

class UiTest : public EngineTest {
protected:
    /// A scene of one canvas with these children (a YAML list). On the default screen a unit is a pixel.
    void Show(const std::string& children, const std::string& canvasFields = "{}") {
        std::string yaml = R"(
- {name: Events, components: {EventSystem: {}}}
- {name: Eye, position: [3, 4, 5], rotation: [20, 50, 0], components: {Camera: {background: Color}}}
- name: Canvas
  components: {CanvasScaler: {}, CanvasRaycaster: {}, Canvas: )" +
                           canvasFields + "}\n  children:\n    ";
        for (const char character : children) yaml += character == '\n' ? "\n    " : std::string(1, character);
        LoadScene(yaml);
        Step();
    }

    /// Adds a template of the game's own to the canvas.
    void Add(const std::string& name, std::string_view parent = "Canvas") {
        Instantiate(RequireAsset<ObjectTemplate>(name), Find(parent).GetTransform());
        Step();
    }

    static RectTransform& RectOf(std::string_view path) { return *Find<RectTransform>(path); }
    static Vec2 MiddleOf(std::string_view path) { return RectOf(path).ScreenRect().Center(); }

    /// Left, bottom, width and height in whole pixels.
    static std::array<int, 4> BoxOf(std::string_view path) {
        const Rect rect = RectOf(path).ScreenRect();
        return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
    }

    void Press(Vec2 point, int finger = 0) {
        Touchscreen::Get().Press(finger, point);
        Step();
    }

    void Slide(Vec2 from, Vec2 to, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            Touchscreen::Get().Move(0, Lerp(from, to, float(frame) / float(frames)));
            Step();
        }
    }

    void Lift(int finger = 0) {
        Touchscreen::Get().Lift(finger);
        Step();
    }

    void Tap(Vec2 point) {
        Press(point);
        Lift();
    }
};
