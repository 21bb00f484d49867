#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>

#include "engine/base/Object.h"

/// Thrown on following a reference that is unset or whose target is gone.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;

    /// `pointerType` is the type of a pointer to what was missing.
    [[noreturn]] static void Throw(const std::type_info& pointerType);
};

/// A reference that may be kept: it reads as null once its target is destroyed, and following null throws.
/// `T` is an `Object`, or an interface that one implements. Pass it by value.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target), handle(target ? HandleOf(*target) : Handle{}) {}

    template <class U>
        requires std::is_polymorphic_v<U> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), handle(other.GetHandle()) {}

    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle.IsAlive()) NullReference::Throw(typeid(T*));
        return target;
    }
    explicit operator bool() const { return handle.IsAlive(); }

    /// The same target as another class or interface, or null when it is not one.
    template <class U>
    Ref<U> As() const {
        U* converted = dynamic_cast<U*>(Get());
        return converted ? Ref<U>(converted, handle) : Ref<U>();
    }

    Handle GetHandle() const { return handle; }

    // References compare by identity, which outlasts the target, so they can be keys.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle == other.GetHandle();
    }
    template <class U>
    bool operator==(const U* other) const {
        return other ? handle == HandleOf(*other) : !*this;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const Ref& other) const { return handle == other.handle; }

private:
    template <class>
    friend class Ref;

    Ref(T* target, Handle handle) : target(target), handle(handle) {}

    template <class U>
    static Handle HandleOf(const U& target) {
        if constexpr (std::derived_from<U, Object>) {
            return target.GetHandle();
        } else {
            return dynamic_cast<const Object&>(target).GetHandle();
        }
    }

    T* target = nullptr;
    Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// For lookups only: the order of a hashed container of references differs from run to run.
template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return ref.GetHandle().slot; }
};
