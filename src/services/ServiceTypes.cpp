/*
 * Names the service types that a type registry is to know, in groups of related types. The types
 * are template arguments, so a new one needs both its header here and a place in one of the lists.
 * Registration only makes a type known: creating components and binding services is left to scenes
 * and installers.
 */
#include "services/ServiceTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "services/analytics/AnalyticsTriggers.h"
#include "services/analytics/CloudAnalyticsService.h"
#include "services/audio/AnimationSounds.h"
#include "services/audio/AudioPlayer.h"
#include "services/audio/MixerAudioService.h"
#include "services/audio/SceneSounds.h"
#include "services/backkey/HardwareBackHandler.h"
#include "services/cloud/RemoteConfigurationService.h"
#include "services/console/ConsoleCameraFix.h"
#include "services/console/ConsoleView.h"
#include "services/content/DownloadService.h"
#include "services/content/RoutineService.h"
#include "services/content/SmokeTransition.h"
#include "services/dialogs/ModalDialog.h"
#include "services/localisation/LocalisationService.h"
#include "services/localization/LocalizedText.h"
#include "services/platform/SupportIdentifier.h"
#include "services/quality/QualityControl.h"
#include "services/remoteconfig/S3RemoteConfig.h"
#include "services/support/FileSystemService.h"

void RegisterServiceTypes(TypeRegistry& types) {
    // The analytics and audio services are plain objects that their installers create and bind, so
    // the installers are listed and those services are not.
    types.Add<AnalyticsServiceInstaller, AudioServiceInstaller, RemoteConfigurationServiceInstaller,
              HardwareButtonServiceInstaller, DownloadServiceInstaller, LocalizationServiceInstaller,
              ModalDialogServiceInstaller>();
    types.Add<JourneyAnalyticEventsTrigger, JourneyLeaveAnalyticEvent, JourneyScreenViewAnalyticsReset,
              ScreenViewAnalyticsTrigger, TempFireScreenView>();
    // `AnimationSounds` has no entry of its own, since the types derived from it take in its field
    // through `Base` in their `Describe`.
    types.Add<AudioPlayer, PlaySound, MusicAmbienceComponent, SeasonMusicAmbienceController, PlayAnimationSounds,
              PlayAnimation3DSounds, SeasonPlayAnimationSounds, VideoPlayerAudioController>();
    types.Add<ConsoleView, ConsoleCameraFix>();
    types.Add<HardwareBackHandler, HardwareBackUnRegister, QuitGameHardwareBackHandler>();
    types.Add<DownloadService, SmokeTransition, ModalDialogService, ModalDialog, SupportIdentifierController>();
    // This service is spelled with an s, while its neighbours `LocalizationServiceInstaller` and
    // `LocalizedText` have a z, so a search for one spelling misses the other.
    types.Add<QualityControl, RoutineService, Pellimore::Localisation::LocalisationService>();
    types.Add<Pellimore::Configuration::Remote::S3RemoteConfig,
              Pellimore::Configuration::Remote::S3RemoteConfigEditor>();
    types.Add<LocalizedText, LocalizedRichText, LocalizedTextMultiPlatforms, LocalizedRichTextMultiPlatforms>();
}
