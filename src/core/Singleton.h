#pragma once

#include "engine/events/Event.h"
#include "engine/scene/SceneComponent.h"

namespace Pellimore::Core {

/// Base of a component of which the app has one, on an object of its own that is kept across scenes.
/// One that is created any other way initialises itself too, but does not become the instance.
template <class T>
class Singleton : public SceneComponent {
public:
    /// Creates and initialises it on first use. `OnInitialize` must not call this: the instance is stored after it.
    static T& Instance() {
        if (!instance) {
            SceneObject& object = SceneObject::Create(fmt::format("(Singleton) {}", TypeOf<T>().Name()));
            instance = object.AddComponent<T>();
            object.KeepAcrossLoads();
        }
        return *instance;
    }

    void Initialize() {
        if (isInitialized) return;
        OnInitialize();
        isInitialized = true;
        Initialized.Invoke();
    }

    bool IsInitialized() const { return isInitialized; }

    Event<> Initialized;

protected:
    virtual void OnInitialize() {}

    void OnCreated() override { Initialize(); }
    void OnDestroyed() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline Ref<T> instance;

    bool isInitialized = false;
};

}  // namespace Pellimore::Core

using Pellimore::Core::Singleton;
