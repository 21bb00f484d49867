#pragma once

#include "creator/builder/JourneyMaker.h"
#include "engine/scene/Installer.h"

/// The button that clears the whole creation at once. No question is asked: the starting piece comes straight back.
class CanvasClearerButton : public SceneComponent {
public:
    static void Describe(TypeBuilder<CanvasClearerButton>& type) {
        type.Inject(&CanvasClearerButton::clearer);
        type.Operation("ClearCanvas", &CanvasClearerButton::ClearCanvas);
    }

    void ClearCanvas() { clearer->Clear(); }

private:
    Ref<IJourneyMakerCanvasClearer> clearer;
};

/// Binds the scene's track builder as what clears the creation.
class JourneyMakerCanvasClearerInstaller : public Installer {
public:
    static void Describe(TypeBuilder<JourneyMakerCanvasClearerInstaller>& type) {
        type.Field("journeyMaker", &JourneyMakerCanvasClearerInstaller::journeyMaker);
    }

    void InstallBindings(Container& container) override { container.Bind<IJourneyMakerCanvasClearer>(journeyMaker); }

private:
    Ref<JourneyMaker> journeyMaker;
};

/// Marks the creator's interface.
class JourneyMakerHUD : public SceneComponent {};
