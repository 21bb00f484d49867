#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tween.h"
#include "input/interactions/InteractionBase.h"

class Animator;
class Camera;
class Collider;
class ObjectTemplate;

namespace Cindergrove::Scripts::Interactions {

class WashingManager;
class WashingPig;

/// The wash's brush. Held and rubbed over the piglet in the tub, or tapped to fly there by itself, it scrubs the mud
/// off and blows soap bubbles.
class SpawnBubblesOverObjectInteraction : public InteractionBase {
public:
    static void Describe(TypeBuilder<SpawnBubblesOverObjectInteraction>& type);

    void Tapped();
    void Pressed();
    void Released();
    void StopAllStates();
    /// The wave that calls the child back after a while without scrubbing.
    void TimeoutAnimation();
    bool Available() const { return !pickedUp; }
    bool IsPickedUp() const { return pickedUp; }
    bool IsTapped() const { return tapped; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    TimedRoutine MoveBrushRoutine(Ref<Transform> piglet);
    /// The piglet in the tub that the brush's head is over, if it is muddy.
    Ref<WashingPig> Sweep() const;
    void SetBool(const std::string& name, bool value) const;

    Ref<WashingManager> washingManager;
    AssetRef<ObjectTemplate> spawnableObject;  ///< The bubble.
    int spawnInterval = 1;                     ///< Frames between bubbles, at the most.
    LayerMask trainLayerMask;                  ///< What the brush finds; never the brush itself.
    Ref<Animator> animator;
    std::string isHeldBool = "Held";
    std::string isSignalingTrigger = "Signaling";
    std::string isBrushingBool = "Brushing";
    Ref<Transform> brushHeadPoint;
    Ref<SceneObject> targetBrushingObject;  ///< Under which the tub's piglet sits.
    int currentSpawnIndex = 1;
    bool pickedUp = false;
    bool tapped = false;
    Vec3 originalPosition{};
    Ref<Camera> mainCamera;
    Vec3 brushDetectionOffset{-0.5f, 0, 0};
    Vec3 brushDetectionSize{0.5f, 0.6f, 0.1f};
    RoutineHandle moveBrushRoutine;
    Tween moveBrushTween;
    Ref<Collider> brushBoxCollider;
    std::string brushPickUpSFX = "cgv_brindlefold_sfx_cleaning_activity_brush_pick_up";
    std::string brushDropSFX = "cgv_brindlefold_cleaning_activity_brush_drop";
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::SpawnBubblesOverObjectInteraction;
