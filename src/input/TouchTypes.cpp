/*
 * Gives the type registry the touch and drag components, along with the particle, tween and event
 * helpers that go with them, in one function. The types are passed as template arguments, so each
 * one's header has to be included above, and a type that is renamed or removed breaks the build
 * here instead of failing at run time. The opposite slip is silent: a new type that is not added
 * to a list still compiles.
 */
#include "input/TouchTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "input/attach/LentTouchArea.h"
#include "input/attach/PropPoints.h"
#include "input/composable/TransformOperators.h"
#include "input/composable/Triggers.h"
#include "input/dragging/DragAndDropController.h"
#include "input/dragging/DraggableObject.h"
#include "input/dragging/ItemContainer.h"
#include "input/interactions/ParticleInteractions.h"
#include "input/interactions/RaycastSensor.h"
#include "input/interactions/TouchForwarders.h"
#include "input/interactions/TriggerZones.h"
#include "input/pointer/ConnectivityAgent.h"
#include "input/pointer/InputHandler.h"
#include "input/pointer/LongPressTrigger.h"
#include "input/pointer/MultiEventMultiTouchScrollRect.h"
#include "input/pointer/SortingController.h"
#include "input/touch/InteractiveObject.h"

// The using directive lasts only for this function, and lets names from CGV::Composable stand
// unqualified beside the global ones.
void RegisterTouchTypes(TypeRegistry& types) {
    using namespace CGV::Composable;
    types.Add<Pellimore::Services::Installers::MultiTouchInputServiceInstaller, InteractiveObject>();
    types.Add<ColliderTriggerObject, DirectionalColliderTriggerObject, OnZoneEvent, RaycastSensor>();
    types.Add<ButtonObjectInteraction, TappableInteraction>();
    types.Add<ParticleEnableInteraction, ParticleEffectInteraction, OnTouchParticleEffectInteraction>();
    types.Add<DragAndDropController, DraggableObject, DraggableBrush, RewardDraggableObject, ItemContainer>();
    types.Add<CGV::CGVTouchInput, CGV::Input::GondetTouchInput, DragTresholdController>();
    types.Add<InputHandler, ConnectivityAgent, SnapPeg, SortingController, MultiEventMultiTouchScrollRect>();
    types.Add<LongPressTrigger>();
    types.Add<SimpleRotator, PunchPosition, PunchRotation, PunchScale>();
    types.Add<TweenPosition, TweenRotation, TweenScale, PingPongRotation>();
    types.Add<ActivateFromList, OnEnableEditorEvent, OnTapEditorEvent, OnTimerEditorEvent>();
    types.Add<AttachPoint, CartAttachPoint, AttachPointGroup, PropAttachPoint, PropHoldPoint, LentTouchArea>();
}
