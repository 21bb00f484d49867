#pragma once

#include "engine/scene/Installer.h"

namespace Pellimore::TrackEditor {

/// What the fingers are doing in a track editor. Nothing sets it yet.
class TrackEditorInputContext : public Object {
public:
    enum class InputContext { None = 0, Blocked = 1, MovingCamera = 2, LayingTracks = 3, DraggingObject = 4 };

    InputContext Context = InputContext::None;

    void SetInputContext(InputContext context) { Context = context; }
    void FinishedInput() { Context = InputContext::None; }
};

/// Binds one input context for the scene.
class TrackEditorInputContextInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<TrackEditorInputContext>(std::make_unique<TrackEditorInputContext>());
    }
};

}  // namespace Pellimore::TrackEditor
