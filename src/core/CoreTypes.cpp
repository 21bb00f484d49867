/*
 * Adds the core data, requirement and component types to the registry that the caller passes in,
 * all in one function that keeps no state of its own.
 */
#include "core/CoreTypes.h"

#include "core/components/AreaTrigger.h"
#include "core/components/CanvasComponents.h"
#include "core/components/ConfettiCelebration.h"
#include "core/components/Housekeeping.h"
#include "core/components/Movers.h"
#include "core/components/ObjectSwitches.h"
#include "core/components/ScreenSwitches.h"
#include "core/components/VideoComponents.h"
#include "core/data/CharacterData.h"
#include "core/data/ContentData.h"
#include "core/data/NextSceneData.h"
#include "core/data/Requirements.h"
#include "core/data/StringAsset.h"
#include "core/data/UtteranceData.h"
#include "engine/reflect/TypeRegistry.h"

// The lists are written out by hand: a new core type has to be named in one of them, with its
// header included above, for this function to add it. The using directive is inside the body, so
// the names from that namespace do not spread to the rest of the file.
void RegisterCoreTypes(TypeRegistry& types) {
    using namespace Cindergrove::Requirements;
    types.Add<CharacterData, Trait, NextSceneData, UtteranceData, StringAsset, ContentData, ContentDataCollection>();
    types.Add<ContentRequirement, DebugRequirement, DayTimeRequirement, GooglePlatformRequirement>();
    types.Add<SceneRequirement, SeasonRequirement>();

    types.Add<AreaTrigger, ConfettiCelebration>();
    types.Add<FadeInAndOut, RefreshUICanvas, UIActivityTransitionPlayer, WorldToCanvasPosUpdater>();
    types.Add<DontDestroy, TargetFrameRate, TimedDestroy, Play3DSound, VisibilityChanger>();
    types.Add<RotateLoop, FollowRotation, AdjustPos>();
    types.Add<ConditionalObject, DisableInOldMaps, PlatformObjectSelection, PlatformDependentObject,
              ToggleObjectsActive>();
    types.Add<AspectRatioEnabler, DualOrientation>();
    types.Add<SplashRenderTexturePerScreenSize, StreamVideo>();
}
