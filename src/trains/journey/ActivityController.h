#pragma once

#include "engine/assets/Asset.h"
#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

class DragAndDropController;
class ObjectTemplate;
// clang-format off
namespace Cindergrove::AudioService { class IAudioService; }
namespace Pellimore::Services::Input { class MultiTouchInputService; }
// clang-format on

/// Opens an activity over the journey. While it is open the scene takes no touches, and the activity's mix plays.
class ActivityController : public SceneComponent {
public:
    static void Describe(TypeBuilder<ActivityController>& type);

    /// Ignored while one is open.
    void StartActivity(AssetRef<ObjectTemplate> activityTemplate);
    void EndActivity();

private:
    SceneEvent<> onActivityStart;
    SceneEvent<> onActivityEnd;

    Ref<Cindergrove::AudioService::IAudioService> audioService;
    Ref<Pellimore::Services::Input::MultiTouchInputService> multiTouchInputService;
    Ref<DragAndDropController> dragAndDropController;
    Ref<SceneObject> currentActivity;
};

/// Inside an activity: what its close button calls.
class CloseActivity : public SceneComponent {
public:
    static void Describe(TypeBuilder<CloseActivity>& type);

    void Close() { activityController->EndActivity(); }

private:
    Ref<ActivityController> activityController;
};
