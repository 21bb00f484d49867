#pragma once

#include "core/EventSlot.h"
#include "engine/events/Event.h"
#include "support/GameTest.h"

/// Fingers on a stage that a camera sees from 20 units in front of the plane z = 0. Each call plays its frames.
class FingerTest : public GameTest {
protected:
    using Heard = std::vector<std::string>;

    /// Loads the camera, the touch template and these objects, and starts them.
    void Stage(const std::string& yaml);

    static Vec2 PixelOf(Vec3 place);
    static Vec3 PlaceOf(std::string_view object) { return Find(object).GetTransform().Position(); }

    void Press(int finger, Vec3 place);
    void Move(int finger, Vec3 place);
    void Lift(int finger);
    void TapAt(Vec3 place);
    /// Presses and moves, leaving the finger down.
    void Pull(int finger, Vec3 from, Vec3 to);
    /// And regains it.
    void LoseFocus();

    /// Notes `name` whenever the event is raised.
    template <class... Args>
    void Listen(Event<Args...>& event, std::string name) {
        event.AddListener(Unowned([this, name](Args...) { heard.push_back(name); }));
    }
    template <class... Args>
    void Listen(IEventRegister<Args...>& event, std::string name) {
        event.AddListener(Action<Args...>(Unowned([this, name](Args...) { heard.push_back(name); })));
    }
    Heard TakeHeard() { return std::exchange(heard, {}); }

    Heard heard;
};
