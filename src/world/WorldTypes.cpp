/*
 * Fills the reflection registry handed in by the caller with the component types of the game
 * world. The public function makes a run of `Add` calls, each naming its types as template
 * arguments, and part way through passes the same registry to a file-local helper for the scene
 * interactions. Nothing is kept here: the registry, taken by reference, is the only state the two
 * functions share. A new component joins by having its header included above and its name put in
 * one of the lists.
 */
#include "world/WorldTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "world/animals/AnimalOnTrackSpawner.h"
#include "world/animals/ChickenOnTrackInteraction.h"
#include "world/animals/CowOnTrackInteraction.h"
#include "world/animals/FieldAnimal.h"
#include "world/animals/MoveOutOfWaySleepingInteraction.h"
#include "world/animals/SheepOnTrackInteraction.h"
#include "world/clothing/ClothesStall.h"
#include "world/clothing/ClothingRespawnItem.h"
#include "world/clothing/DressUpInteraction.h"
#include "world/encounters/DorrowInteractable.h"
#include "world/encounters/HiFriendOsgrin.h"
#include "world/encounters/SkyFiveInteraction.h"
#include "world/encounters/StaticInteractableCharacterRespawn.h"
#include "world/interactions/AnimatorInteractions.h"
#include "world/interactions/BirdInteractions.h"
#include "world/interactions/EngineAreaInteractions.h"
#include "world/interactions/GrowInteractions.h"
#include "world/interactions/IncidentalsUtteranceManager.h"
#include "world/interactions/LanternInteractions.h"
#include "world/interactions/LightInteractions.h"
#include "world/interactions/OpenCartDoorAutomaticTimeout.h"
#include "world/interactions/SceneInteractions.h"
#include "world/interactions/SleeperInteraction.h"
#include "world/interactions/SoundInteractions.h"
#include "world/passengers/HumanAttachpointFinder.h"
#include "world/passengers/HumanCollisionHandler.h"
#include "world/passengers/HumanFace.h"
#include "world/passengers/NavmeshAiAgent.h"
#include "world/platforms/HumanInteractionTutorial.h"
#include "world/platforms/HumanVicinityContextController.h"
#include "world/platforms/PlatformDraggingPeopleManager.h"
#include "world/seasons/ContextChangeEvent.h"
#include "world/seasons/ContextSetters.h"
#include "world/seasons/TrainSeasonItemsController.h"
#include "world/steering/AgentTestManager.h"
#include "world/steering/SteeredAgent.h"
#include "world/steering/SteeredAiAgent.h"
#include "world/trackside/ItemRespawn.h"
#include "world/trackside/ItemSpawnerController.h"
#include "world/trackside/PickableItemManager.h"
#include "world/trackside/PileOfLeaves.h"
#include "world/trackside/PuddleSplash.h"
#include "world/trackside/TrainRegions.h"
#include "world/trackside/Tumbleweed.h"
#include "world/voices/LocalizedNumberAudio.h"
#include "world/voices/ParticleEmotes.h"
#include "world/voices/UtteranceInteractions.h"
#include "world/wildlife/AnimalRespawnManager.h"
#include "world/wildlife/Duck.h"
#include "world/wildlife/DuckPond.h"
#include "world/wildlife/FlyingInteractable.h"
#include "world/wildlife/InteractableLandPoint.h"

namespace {

// The unnamed namespace gives this internal linkage, so it is reached only through
// `RegisterWorldTypes`. It writes straight into the registry it is given and returns nothing, so
// moving a type from one function to the other changes its place in the order but not the registry
// it lands in.
void RegisterSceneInteractionTypes(TypeRegistry& types) {
    // `SleeperInteraction` is the type that the cow on the line, the field animals and the dozing
    // animal refer to, two of them to switch its particles on again after a walk.
    types.Add<SleeperInteraction, FlyAwayObjectInteraction, TemporaryBirdManager, LanternInteraction,
              LanternInteractionSMB>();
    types.Add<TouchableAndGrowObjectInteraction, FlowerGrowObjectInteraction, OnTouchAnimatorObjectInteraction,
              OnTouchAnimatorOnceObjectInteraction, OnTouchAnimatorRepeatableObjectInteraction, OverrideAnimator,
              IdleTapInviteSignalScript, WindmillController>();
    types.Add<ChatBubbleObjectInteraction, LightUpLampLightObjectInteraction, LightUpObjectInteraction>();
    types.Add<Play2DSoundOnStart, ChangeAmbienceInteraction, FadePlaylistToVolumeInteraction,
              FireCustomSoundEventInteraction, SFXPlayOnStartInteraction, FadeMusicInAreaInteraction>();
    types.Add<LoadSceneObjectInteraction, ToggleObjectInteraction, ButtonSpriteSwaper, SceneLoaderEndPointCube>();
    types.Add<LookAtSceneItemInteraction, LookAtSceneItemInteractionWithBase, ControlExpressionInTriggerArea,
              MultipleClickableIncidentalsUtteranceManager, OpenCartDoorAutomaticTimeout>();
}

}  // namespace

// The types are template arguments, so a class that is renamed or removed stops the build at its
// list instead of failing at run time.
void RegisterWorldTypes(TypeRegistry& types) {
    types.Add<RaiseEventObjectInteraction, ContextChangeEvent, DayTimeShaderGlobalSetter>();
    types.Add<SeasonLoader, SeasonSetter, SeasonImageSwapController, SeasonMusicController, SeasonSpawnController>();
    // `Add` takes a single type here and nine in the last call, so a list can grow or be split
    // without changing the form of the call.
    types.Add<TrainSeasonItemsController>();
    types.Add<Human, HumanAnimator, HumanAttachpointFinder, HumanCollisionHandler, EyeBlinksHuman,
              FaceExpressionsHuman>();
    types.Add<PlatformPeopleRespawner, PlatformDraggingPeopleManager, PlatformDraggingPeopleManagerInstaller>();
    types.Add<HumanInteractionTutorial, HumanInteractionTutorialInstaller, HumanVicinityContextController>();
    // `SteeredAgent` is not in this group but further down, beside the animals. Look through both
    // before adding a steering type, so that it is not listed twice.
    types.Add<AgentBounds, SteeredAiAgent, NavmeshAiAgent>();
    // `BaseProp` describes itself on top of `Touchable`, so its own description lists just what it
    // adds to that base.
    types.Add<BaseProp, HumanClothing, ClothesAttachPoint, GlovesAttachPoint, ClothStallAttachpoint>();
    types.Add<ClothingRespawnItem, ClothesStall, DressUpInteraction>();
    types.Add<HumanAudioController, LocalizedNumbers, LocalizedNumberAudio, ParticleEmotes>();
    types.Add<PlayUtteranceInteraction, PlayUtteranceFromGroupInteraction>();
    types.Add<AgentObstacle, InteractableLandPoint, ItemSpawnerController>();
    // Animals and the characters met along the line.
    types.Add<BaseAgent, SteeredAgent, AnimalSteeredObject, AgentTestManager>();
    // `FieldAnimal` is abstract, since the trigger of its call is pure virtual, yet it is listed
    // because the cow and the deer name it as their base. Their own descriptions add no fields, so
    // a field added to `FieldAnimal` reaches both.
    types.Add<FieldAnimal, InteractableCow, InteractableDeer, MoveOutOfWaySleepingInteraction>();
    // These four live in `Cindergrove`. Each of their headers ends with a using-declaration, which
    // is why the names can stand here unqualified.
    types.Add<AnimalOnTrackSpawner, CowOnTrackInteraction, ChickenOnTrackInteraction, SheepOnTrackInteraction>();
    types.Add<WildLifeAnimal, AnimalRespawnPoint, AnimalRespawnManager, FlyingInteractable, Duck, DuckPond>();
    types.Add<StaticInteractableCharacterRespawn, SkyFiveInteraction, DorrowInteractable, HiFriendOsgrin>();
    // Called in the middle of the sequence, so the helper's types go in after the characters and
    // before the trackside items.
    RegisterSceneInteractionTypes(types);
    types.Add<ItemRespawn, PickableItemManager, PileOfLeaves, PuddleSplash, SpeedUpInteraction, TrainBreakByTraitRegion,
              TrainStopInteraction, Tumbleweed, TumbleweedInteraction>();
}
