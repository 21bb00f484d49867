#pragma once

#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "preview/Options.h"

/// Sets subjects up in a running engine and takes their pictures.
class Studio {
public:
    Studio(Runtime& runtime, const PreviewOptions& options);

    /// One picture of the scene from the journey camera's place.
    Bitmap ShootScene();
    /// A sheet with one picture for each subject (or one of all together), turn and time.
    Bitmap ShootSubjects();

private:
    void AddLawn();
    Bitmap Shoot(std::span<const std::string> names, float turn, float seconds);
    SceneObject& Stage(const std::string& name, Transform& parent);
    void Run(float seconds);
    void Frame(const Bounds& bounds);

    Runtime& runtime;
    const PreviewOptions& options;
    Ref<Camera> camera;
};
