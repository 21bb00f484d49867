#pragma once

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/routines/Routines.h"
#include "engine/scene/SceneObject.h"

class Collider;
struct Contact;

/// The parts of a frame in which components run.
enum class Phase { PhysicsStep, Frame, LateFrame };
inline constexpr std::size_t PhaseCount = 3;

/// Base of everything that can be put on a scene object. The constructor only sets defaults: the object is not known
/// yet, and templates are constructed without ever being created. Set-up belongs in `OnCreated` or `OnStarted`.
class SceneComponent : public Object, public ComponentSearches<SceneComponent> {
public:
    /// For what others look for as they are created, such as colliders and cameras: with this priority or a lower
    /// one, a component is activated straight after its own `OnCreated` rather than after everyone's.
    static constexpr int EnginePriority = -2000;

    using DescribedBase = SceneComponent;
    static void Describe(TypeBuilder<SceneComponent>& type);

    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }
    /// The object's name.
    const std::string& Name() const { return object->Name(); }
    const TypeInfo& Type() const { return *type; }
    std::string DebugName() const override;

    bool IsEnabled() const { return isEnabled; }
    /// A disabled component gets no frames, but its routines run on.
    void SetEnabled(bool enabled);
    /// True from `OnActivated` until `OnDeactivated`.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Runs the first step at once. The routine ends when this component is destroyed or its object deactivated;
    /// on an inactive object it does not start.
    RoutineHandle StartRoutine(TimedRoutine routine);
    void StopAllRoutines();

    /// Once, with fields set and services injected, even when inactive or disabled.
    virtual void OnCreated() {}
    /// Each time it becomes both active and enabled.
    virtual void OnActivated() {}
    /// Once, at the start of the first frame that finds it active and enabled.
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDeactivated() {}
    /// Whatever is being destroyed along with it can still be reached.
    virtual void OnDestroyed() {}

    // The argument is the other collider. Both sides are told, and so are their rigid bodies' objects.
    virtual void OnZoneEnter(Collider&) {}
    virtual void OnZoneStay(Collider&) {}
    virtual void OnZoneExit(Collider&) {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppQuit() {}

    /// A bit for each phase whose hook `T` overrides, then the marks below. An override that is private or further
    /// up the line of bases counts too.
    template <class T>
    static constexpr unsigned HooksOf() {
        using Plain = void (SceneComponent::*)();
        const bool skipsPhysics = requires { requires std::same_as<decltype(&T::OnPhysicsStep), Plain>; };
        const bool skipsFrame = requires { requires std::same_as<decltype(&T::OnFrame), Plain>; };
        const bool skipsLateFrame = requires { requires std::same_as<decltype(&T::OnLateFrame), Plain>; };
        const bool skipsStart = requires { requires std::same_as<decltype(&T::OnStarted), Plain>; };
        return (skipsPhysics ? 0 : BitOf(Phase::PhysicsStep)) | (skipsFrame ? 0 : BitOf(Phase::Frame)) |
               (skipsLateFrame ? 0 : BitOf(Phase::LateFrame)) | (skipsStart ? 0 : StartBit) | ComponentBit;
    }

private:
    friend class Lifecycle;
    friend class PhaseList;
    friend class SceneObject;

    enum class Stage : std::uint8_t { Constructed, Creating, Created, Started, Destroyed };

    static constexpr unsigned StartBit = 1 << PhaseCount;
    static constexpr unsigned ComponentBit = StartBit << 1;
    static constexpr int NotListed = -1;

    static constexpr unsigned BitOf(Phase phase) { return 1 << static_cast<int>(phase); }
    static bool IsComponent(const TypeInfo& type) { return (type.Hooks() & ComponentBit) != 0; }
    /// For installers, which act before anything is injected.
    virtual void Install() {}
    bool NeedsStart() const { return (type->Hooks() & ~ComponentBit) != 0; }

    SceneObject* object = nullptr;
    const TypeInfo* type = nullptr;
    std::array<int, PhaseCount> placeInPhase{NotListed, NotListed, NotListed};
    Stage stage = Stage::Constructed;
    bool isEnabled = true;
    bool isRunning = false;
    bool mayHaveRoutines = false;
};
