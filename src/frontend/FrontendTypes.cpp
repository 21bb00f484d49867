/*
 * Gathers the frontend's component types into the reflection registry with one call. The types are
 * added in groups that roughly follow the frontend's folders, while promotion, links and review
 * add theirs through functions of their own. Add is given the types themselves, so their full
 * definitions have to be included here, directly or through another header.
 */
#include "frontend/FrontendTypes.h"

#include "engine/base/StaticReset.h"
#include "engine/reflect/TypeRegistry.h"
#include "frontend/carousel/CharacterCarouselItem.h"
#include "frontend/carousel/CharacterSelectionCarousel.h"
#include "frontend/carousel/MainMenuStartup.h"
#include "frontend/gates/AgeGate.h"
#include "frontend/gates/GatedButtons.h"
#include "frontend/gates/KidsHomeGate.h"
#include "frontend/launch/FreeFieldsSceneLoader.h"
#include "frontend/launch/GameModeSelection.h"
#include "frontend/launch/LaunchComponents.h"
#include "frontend/launch/LoadSceneButton.h"
#include "frontend/links/LinkTypes.h"
#include "frontend/panels/CanvasSizeAdjuster.h"
#include "frontend/panels/UIController.h"
#include "frontend/parents/SelectionWindow.h"
#include "frontend/parents/SettingsMenu.h"
#include "frontend/parents/SlideToggle.h"
#include "frontend/promotion/PromotionTypes.h"
#include "frontend/review/ReviewTypes.h"
#include "frontend/splash/AnimatedSplash.h"
#include "frontend/splash/AppleArcadeSplashVideoPlayer.h"
#include "frontend/splash/LoadSceneOnVideoEnd.h"
#include "frontend/splash/SplashScreen.h"
#include "frontend/splash/SplashSequence.h"
#include "frontend/widgets/BounceToRevealLocation.h"
#include "frontend/widgets/MapNewPackVisible.h"
#include "frontend/widgets/MenuButtons.h"
#include "frontend/widgets/MenuPictures.h"
#include "frontend/widgets/SafeArea.h"
#include "frontend/widgets/SingleInstances.h"

namespace {

// A constant at namespace scope, so ForgetInstance is handed to StaticReset during static
// initialisation and does not wait for RegisterFrontendTypes to be called.
const StaticReset reset(Pellimore::InAppReview::InAppReviewGoogleController::ForgetInstance);

}  // namespace

// The using directive lets names from Pellimore::UIFramework stand unqualified in the lists. The
// carousel types need no such help, because their headers end with using declarations that bring
// them into the global namespace.
void RegisterFrontendTypes(TypeRegistry& types) {
    using namespace Pellimore::UIFramework;
    types.Add<UIController, UIControllerInstaller, UIPanel, PanelRequestData, CloseButton, NavigationButton,
              PanelNavigationButton, ReturnToRootButton, FirstPanelSetter, CanvasSizeAdjuster>();
    types.Add<JourneySelectionButton, FreeFieldsSceneLoader, LoadSceneButton, SceneTransitionButton, PlayPackButton,
              JourneyLoadingIcon, TimedSceneLoad, AppleArcadeOverrideTimedSceneLoad,
              PlaytestCloudOverrideTimedSceneLoad>();
    // Several of these have no include of their own above. CarouselItem, the spotlight, the shade
    // and the availability feedback arrive through CharacterCarouselItem.h, and
    // SelectionCarousel3D through CharacterSelectionCarousel.h, so dropping either include breaks
    // this group.
    types.Add<MainMenuStartup, SelectionCarousel3D, CarouselItem, CharacterCarouselItem, CharacterSelectionCarousel,
              SeasonCharacterCarouselAnimationController, MainMenuCharacterSpotlight, ShadeOverlayController,
              ContentAvailabilityFeedback, MainMenuBramblecottVO>();
    types.Add<SplashScreen, SplashSequence, AnimatedSplash, PlaySplashAnimation, LoadSceneOnVideoEnd,
              AppleArcadeSplashVideoPlayer>();
    types.Add<GameModeSelection>();
    types.Add<SettingsMenu, SelectionField, SelectedLanguageText, SelectionWindowController, SelectionWindowOption,
              SlideToggle, CrossPromotionToggleHider>();
    types.Add<BounceToRevealLocation, MapNewPackVisible, SafeArea, SafeAreaBoundsSetter, BounceButton, JigglingButton,
              LongClickButton, ScrollingImage, CyclingImages>();
    types.Add<AgeGate, AgeGateFailureHandler, AgeGatePanelNavigationButton, OpenURLButton, SamsungAgeGateHandler,
              SamsungKidsReload>();
    // These three areas keep their own lists and are handed the same registry.
    RegisterPromotionTypes(types);
    RegisterLinkTypes(types);
    RegisterReviewTypes(types);
}
