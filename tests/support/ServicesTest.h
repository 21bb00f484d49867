#pragma once

#include "app/App.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Installer.h"
#include "engine/ui/graphics/Label.h"
#include "support/GameTest.h"

/// The game started without a scene, as a release unless a test says otherwise.
class ServicesTest : public GameTest {
protected:
    using Heard = std::vector<std::string>;

    ServicesTest() {
        settings.platform.isDevelopmentBuild = false;
        Relaunch();
    }

    /// With `settings` as they are now.
    void Relaunch() {
        Restart();
        App::Start("");
    }

    /// Loads these objects and starts them.
    void Stage(const std::string& yaml, const std::string& name = "Test") {
        LoadScene(yaml, name);
        Step();
    }

    template <class T>
    static T& Service() {
        return *Containers::Get().ForScene().Resolve<T>();
    }

    static std::string TextOf(std::string_view label) { return Find<Label>(label)->GetText(); }

    void PressKey(Key key) {
        Keyboard::Get().Press(key);
        Step();
    }

    Action<> Note(std::string name) {
        return Unowned([this, name] { heard.push_back(name); });
    }
    Heard TakeHeard() { return std::exchange(heard, {}); }

    Heard heard;
};
