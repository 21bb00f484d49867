#pragma once

#include <string>

#include "engine/base/Handle.h"

/// Anything that a `Ref` can point at or that can own a callback. Made and destroyed on the main thread only.
class Object {
public:
    Object() : handle(Handle::Acquire()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    Handle GetHandle() const { return handle; }
    /// False once destroyed. Scene objects outlast that moment in memory until the frame ends.
    bool IsAlive() const { return handle.IsAlive(); }

    /// How log lines name this object.
    virtual std::string DebugName() const;

protected:
    friend class Lifecycle;

    /// From here on every reference to this object reads as null.
    void Expire() { handle.Release(); }

private:
    Handle handle;
};

/// Tells whether an object is of some class or interface, where templates cannot go.
using TypeTest = bool (*)(const Object&);

template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}
