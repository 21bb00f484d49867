/*
 * Finds the console's camera, makes it an overlay when the component starts, and logs what it
 * found.
 */
#include "services/console/ConsoleCameraFix.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "services/console/ConsoleView.h"

Ref<Camera> ConsoleCameraFix::FixConsoleCamera() {
    const auto view = Scene::FindComponent<ConsoleView>();
    if (!view) return nullptr;
    // Inactive objects are included, so the camera is found even while its part of the console is
    // switched off.
    const auto camera = view->GetComponentInChildren<Camera>(Inactive::Include);
    camera->overlay = true;
    return camera;
}

void ConsoleCameraFix::OnStarted() {
    const auto view = Scene::FindComponent<ConsoleView>();
    Log::Info("{}", view ? view->Name() : "Null");
    if (const auto camera = FixConsoleCamera()) Log::Info("{}", camera->Name());
}
