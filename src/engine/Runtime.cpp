/*
 * Builds the engine's systems for one run, steps them through each frame in a fixed order, and
 * takes them down again. The clock moves first, so that physics, object phases, routines, tweens
 * and animators all work from the same moment. Layout, visibility and drawing come after those,
 * when things have stopped moving for the frame. Destruction and scene swaps wait until the
 * picture has been drawn.
 */
#include "engine/Runtime.h"

#include "engine/animation/Animators.h"
#include "engine/assets/ContentFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioTypes.h"
#include "engine/base/StaticReset.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/TermTable.h"
#include "engine/input/InputSystems.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/paths/SplineTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Installer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/loading/SceneLoader.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoPlayer.h"

/// Built top to bottom and torn down bottom to top: each may use those above it.
struct Runtime::Systems {
    explicit Systems(const RuntimeSettings& settings)
        : platform(settings.platform),
          files(settings.content),
          content(settings.packs),
          screen(settings.screen),
          audio(settings.sound) {}

    Platform platform;
    TypeRegistry types;
    ContentFiles files;
    ContentSystem content;
    TermTable terms;
    Layers layers;
    PhysicsWorld physics;

    Screen screen;
    InputSystems input;
    Graphics graphics;
    UiSystem ui;
    AssetLibrary assets;
    Routines routines;
    TweenPlayer tweens;
    Animators animators;
    Containers containers;
    Lifecycle lifecycle;
    SceneLoader scenes;
    Audio audio;
};

namespace {

// Runs before the game's own registration, so the engine's types are already in the registry when
// the game adds to it.
void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterSplineTypes(types);
    RegisterAnimationTypes(types);
    RegisterRenderTypes(types);
    RegisterAudioTypes(types);
    RegisterVideoTypes(types);
    RegisterInputTypes(types);
    RegisterUiTypes(types);
    // Keep one folder to a line.
}

}  // namespace

Runtime::Runtime(const RuntimeSettings& settings) {
    // The clock and the random source are set before the systems exist, so a constructor that
    // reads either already gets this run's values.
    Time::Reset();
    Random::Source() = RandomSource(settings.seed);
    systems = std::make_unique<Systems>(settings);
    RegisterEngineTypes(systems->types);
    if (settings.registerTypes) settings.registerTypes(systems->types);
}

Runtime::~Runtime() {
    // Whatever holds game code goes first, while every system is still there for it to call.
    systems->lifecycle.DestroyAll(Lifecycle::Which::KeptToo);
    // Member order alone would not do here: `scenes` and `audio` are declared below `lifecycle`,
    // so they would be gone before its objects were.
    systems->routines.Clear();
    systems->content.Clear();
    systems->tweens.Clear();
    systems->containers.ForScene().Clear();
    systems->containers.ForProject().Clear();
    // Statics are reset once objects, routines, tweens and containers are gone, so their last
    // calls cannot fill them again.
    StaticReset::RunAll();
    systems->assets.Clear();
}

void Runtime::RunFrame(float realSeconds, const std::function<void()>& draw) {
    Time::Advance(realSeconds);
    // The platform is given real seconds, while tweens and animators below use the clock's own
    // delta.
    systems->platform.BeginFrame(realSeconds);
    systems->graphics.BeginFrame();

    systems->input.BeginFrame();
    systems->lifecycle.RunStarts();
    systems->content.Update();
    RunPhysics();

    systems->lifecycle.Run(Phase::Frame);
    systems->routines.RunFrame();
    systems->tweens.Update(Time::DeltaTime());
    systems->animators.Update(Time::DeltaTime());

    // Late code runs after the animators, so it sees this frame's pose, and the layout after it
    // takes in what that code changed.
    systems->lifecycle.Run(Phase::LateFrame);
    systems->ui.UpdateLayout();

    systems->audio.Update();
    systems->graphics.UpdateVisibility();
    if (draw) draw();

    systems->routines.RunEndOfFrame();
    // Objects are removed before a pending scene swap, which therefore starts without this frame's
    // destroyed ones.
    systems->lifecycle.RunDestruction();
    systems->scenes.RunPendingSwap();
    systems->platform.EndFrame();
}

// Runs as many steps as the clock says are due, perhaps none. With two due the order is phase,
// step, phase, step, so objects can act before each one.
void Runtime::RunPhysics() {
    while (Time::NextPhysicsStep()) {
        systems->lifecycle.Run(Phase::PhysicsStep);
        systems->physics.Step();
    }
}
