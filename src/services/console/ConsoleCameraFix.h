#pragma once

#include "engine/scene/SceneComponent.h"

class Camera;

/// Has the console's camera draw over the game's picture, not in its place.
class ConsoleCameraFix : public SceneComponent {
public:
    /// Gives the camera; null when there is no console. Throws when the console has no camera.
    static Ref<Camera> FixConsoleCamera();

private:
    void OnStarted() override;
};
