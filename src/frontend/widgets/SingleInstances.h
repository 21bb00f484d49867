#pragma once

#include <mutex>
#include <typeindex>

#include "core/Singleton.h"

namespace Pellimore::InAppReview {

/// The store's own review prompt.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual void ShowInAppReview() = 0;
};

/// The review prompt's controller. The app has one, of one subtype, kept across scenes.
class InAppReviewGoogleController : public SceneComponent, public IInAppReview {
public:
    static void Describe(TypeBuilder<InAppReviewGoogleController>&) {}

    /// Runs the store's flow once, and then goes: see frontend/review/NativeReview.cpp.
    void ShowInAppReview() override;

    /// Null once the app is quitting. Asking for a second subtype throws.
    template <class T>
    static Ref<T> Instance();
    /// For a new run.
    static void ForgetInstance() {
        instance = nullptr;
        instanceType.reset();
        quit = false;
    }

protected:
    void OnDestroyed() override { quit = true; }

private:
    TimedRoutine ReviewFlow();

    static inline Ref<InAppReviewGoogleController> instance;
    static inline std::optional<std::type_index> instanceType;
    static inline std::mutex initLock;
    static inline bool quit = false;
};

template <class T>
Ref<T> InAppReviewGoogleController::Instance() {
    static_assert(std::derived_from<T, InAppReviewGoogleController>);
    if (quit) return nullptr;
    if (instance) return instance.As<T>();
    const std::scoped_lock lock(initLock);
    if (instanceType && *instanceType != typeid(T))
        throw std::runtime_error(
            "FATAL: An internal error occurred: Only 1 instance of 1 subtype of InAppReviewGoogleController can "
            "exist.");
    if (!instance) {
        instanceType = typeid(T);
        SceneObject& object = SceneObject::Create(fmt::format("{}_Singleton", TypeOf<T>().Name()));
        instance = object.AddComponent<T>();
        object.KeepAcrossLoads();
    }
    return instance.As<T>();
}

}  // namespace Pellimore::InAppReview

namespace Pellimore::PermissionManager {

/// The permission library's own single instances behave as the app's.
template <class T>
using Singleton = Pellimore::Core::Singleton<T>;

}  // namespace Pellimore::PermissionManager
