/*
 * Makes journey components available for injection through small installers that sit beside them
 * in the scene. One template does the work, and each named class only picks the component and the
 * interfaces it is also found under.
 */
#pragma once

#include "engine/scene/Installer.h"
#include "input/dragging/DragAndDropController.h"
#include "trains/journey/ActivityController.h"
#include "trains/journey/JourneyController.h"
#include "trains/voice/JourneyCharacterUtteranceController.h"
#include "trains/voice/JourneyExpressionController.h"
#include "trains/voice/JourneySoundController.h"

/// Binds the `Component` on its own object, also under each of its `Interfaces`.
template <class Component, class... Interfaces>
class NeighbourInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        // Looked up on the installer's own object, so the two have to be placed together.
        const Ref<Component> component = GetComponent<Component>();
        // One instance serves every binding: whoever injects IJourneyView gets the same object as
        // whoever injects JourneyController.
        container.Bind<Component>(component);
        (container.Bind<Interfaces>(component), ...);
    }
};

// clang-format off
class JourneyControllerInstaller : public NeighbourInstaller<JourneyController, IJourneyView> {};
// With no interfaces listed, the fold expands to nothing and the component is bound under its own
// type alone.
class JourneyCharacterUtteranceControllerInstaller : public NeighbourInstaller<JourneyCharacterUtteranceController> {};
class JourneyExpressionControllerInstaller : public NeighbourInstaller<JourneyExpressionController> {};
class JourneySoundControllerInstaller : public NeighbourInstaller<JourneySoundController> {};
class DragAndDropControllerInstaller : public NeighbourInstaller<DragAndDropController> {};
class ActivityControllerInstaller : public NeighbourInstaller<ActivityController> {};
// clang-format on
