#include "frontend/FrontendTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "frontend/carousel/CharacterCarouselItem.h"
#include "frontend/carousel/CharacterSelectionCarousel.h"
#include "frontend/carousel/MainMenuStartup.h"
#include "frontend/gates/AgeGate.h"
#include "frontend/gates/GatedButtons.h"
#include "frontend/launch/FreeFieldsSceneLoader.h"
#include "frontend/launch/LaunchComponents.h"
#include "frontend/launch/LoadSceneButton.h"
#include "frontend/panels/CanvasSizeAdjuster.h"
#include "frontend/panels/UIController.h"
#include "frontend/parents/SelectionWindow.h"
#include "frontend/parents/SettingsMenu.h"
#include "frontend/parents/SlideToggle.h"
#include "frontend/promotion/PromotionTypes.h"
#include "frontend/splash/LoadSceneOnVideoEnd.h"

void RegisterFrontendTypes(TypeRegistry& types) {
    using namespace Pellimore::UIFramework;
    types.Add<UIController, UIControllerInstaller, UIPanel, PanelRequestData, CloseButton, NavigationButton,
              PanelNavigationButton, ReturnToRootButton, FirstPanelSetter, CanvasSizeAdjuster>();
    types.Add<JourneySelectionButton, FreeFieldsSceneLoader, LoadSceneButton, SceneTransitionButton, PlayPackButton,
              JourneyLoadingIcon, TimedSceneLoad, AppleArcadeOverrideTimedSceneLoad,
              PlaytestCloudOverrideTimedSceneLoad>();
    types.Add<MainMenuStartup, SelectionCarousel3D, CarouselItem, CharacterCarouselItem, CharacterSelectionCarousel,
              SeasonCharacterCarouselAnimationController, MainMenuCharacterSpotlight, ShadeOverlayController,
              ContentAvailabilityFeedback, MainMenuBramblecottVO>();
    types.Add<LoadSceneOnVideoEnd>();
    types.Add<SettingsMenu, SelectionField, SelectedLanguageText, SelectionWindowController, SelectionWindowOption,
              SlideToggle, CrossPromotionToggleHider>();
    types.Add<AgeGate, AgeGateFailureHandler, AgeGatePanelNavigationButton, OpenURLButton>();
    RegisterPromotionTypes(types);
}
