/*
 * Registers the creator's component and installer types with the registry that the caller passes
 * in. The types are grouped by area: persistence, the builder and camera, the train, object
 * placement, the palette and track drawing. The registry is only borrowed for the call, and
 * nothing is kept here afterwards.
 */
#include "creator/CreatorTypes.h"

#include "creator/camera/CameraController.h"
#include "creator/drawing/PathDrawingController.h"
#include "creator/drawing/PathDrawingTrail.h"
#include "creator/drawing/TrackBuilderController.h"
#include "creator/drawing/TrackEditorInputContext.h"
#include "creator/palette/MultiDragScrollViewController.h"
#include "creator/palette/NewItemTrackBuilder.h"
#include "creator/palette/ObjectPlacementHUD.h"
#include "creator/persistence/JourneyMakerPersistanceService.h"
#include "creator/placement/GridObject.h"
#include "creator/placement/ObjectHighlighter.h"
#include "creator/placement/ObjectPlacementController.h"
#include "creator/placement/ObjectPlacementValidator.h"
#include "creator/train/CanvasClearerButton.h"
#include "creator/train/InteractiveByTrainObject.h"
#include "creator/train/JourneyMakerTrain.h"
#include "engine/reflect/TypeRegistry.h"

using namespace Cindergrove::ObjectPlacement;
using namespace Pellimore::PathDrawing;
using namespace Pellimore::TrackBuilding;
using namespace Pellimore::TrackEditor;

// Add takes a list of types, so a group can share one call. A new creator type needs its header
// included above and its name added to a group. The using directives let types from several
// namespaces be named here without qualification.
void RegisterCreatorTypes(TypeRegistry& types) {
    types.Add<JourneyMakerPersistenceServiceInstaller>();
    types.Add<JourneyMaker, CameraController>();
    types.Add<JourneyMakerTrain, InteractiveByTrainObject, CanvasClearerButton, JourneyMakerCanvasClearerInstaller,
              JourneyMakerHUD>();
    types.Add<ObjectPlacementController, ObjectPlacementControllerInstaller, JourneyMakerObjectPlacementValidator,
              GridObject, ObjectHighlighter, ObjectHighlighterController>();
    types.Add<ObjectPlacementHUD, MultiDragScrollViewController, NewItemTrackBuilder>();
    // Drawing track with a finger: built, and placed in no scene.
    types.Add<PathDrawingController, TrackBuilderController, PathDrawingTrail, TrackEditorInputContextInstaller>();
}
