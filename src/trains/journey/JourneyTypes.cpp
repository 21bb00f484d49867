/*
 * Registers the component types of a journey scene, along with its installers, camera and
 * controls, in a single call, so that start-up code needs to know none of these classes.
 */
#include "trains/journey/JourneyTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "trains/camera/DynamicCamera.h"
#include "trains/controls/ThrottleLever.h"
#include "trains/controls/TrainCharacterInputController.h"
#include "trains/controls/TrainControlUI.h"
#include "trains/journey/ActivityInteraction.h"
#include "trains/journey/JourneyCompanionController.h"
#include "trains/journey/JourneyInstallers.h"
#include "trains/journey/LoopJourneyController.h"
#include "trains/journey/ProxyContainer.h"
#include "trains/journey/TrainRailSet.h"

// Each concrete class has its own entry, derived ones included: RequirementActivityInteraction
// stands beside its base, and the installers are listed by their own names, not as the template
// they share. A new journey component that is to be registered with the others belongs here.
void RegisterJourneyTypes(TypeRegistry& types) {
    types.Add<JourneyController, LoopJourneyController, Journey, TrainRailSet, ProxyContainer>();
    types.Add<JourneyCompanionController, TrainCharacterFollowerController>();
    types.Add<ActivityController, ActivityInteraction, RequirementActivityInteraction, CloseActivity>();
    types.Add<JourneyControllerInstaller, JourneySoundControllerInstaller, DragAndDropControllerInstaller>();
    types.Add<JourneyCharacterUtteranceControllerInstaller, JourneyExpressionControllerInstaller>();
    types.Add<ActivityControllerInstaller>();
    types.Add<DynamicCamera, CameraFocusPoint>();
    types.Add<TrainCharacterInputController, TrainControlUI, ThrottleLever>();
}
