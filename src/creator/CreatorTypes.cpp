#include "creator/CreatorTypes.h"

#include "creator/camera/CameraController.h"
#include "creator/persistence/JourneyMakerPersistanceService.h"
#include "creator/train/CanvasClearerButton.h"
#include "creator/train/InteractiveByTrainObject.h"
#include "creator/train/JourneyMakerTrain.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterCreatorTypes(TypeRegistry& types) {
    types.Add<JourneyMakerPersistenceServiceInstaller>();
    types.Add<JourneyMaker, CameraController>();
    types.Add<JourneyMakerTrain, InteractiveByTrainObject, CanvasClearerButton, JourneyMakerCanvasClearerInstaller,
              JourneyMakerHUD>();
}
