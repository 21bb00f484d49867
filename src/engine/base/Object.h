#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>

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

/// Each class's answer is kept, since a cast that fails walks the class's whole tree of bases comparing their names.
template <class T>
bool IsA(const Object& object) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(object);
    if (const auto found = known.find(type); found != known.end()) return found->second;
    return known[type] = dynamic_cast<const T*>(&object) != nullptr;
}
