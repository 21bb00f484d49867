/*
 * Small inline helpers that return changed copies of vectors and colours, query transforms and
 * chain calls on an object. The vector ones build on With, which replaces just the components that
 * are set. The functional ones take an object of any type and hand it to a callable.
 */
#pragma once

#include <chrono>

#include "core/utils/Utils.h"
#include "engine/routines/Routines.h"
#include "engine/scene/SceneObject.h"

namespace MiscExtensions {

using Utils::SomeAxes;
using Utils::With;

// An empty channel keeps the colour's own value, while one set to 0 replaces it.
struct SomeChannels {
    std::optional<float> r, g, b, a;
};

inline Vec2 With(Vec2 vector, SomeAxes axes) { return With(Vec3(vector, 0), axes); }

inline Color With(Color color, SomeChannels to) {
    return {to.r.value_or(color.r), to.g.value_or(color.g), to.b.value_or(color.b), to.a.value_or(color.a)};
}

// Applied to a zero vector, With leaves the unset axes at 0, so the sum doesn't move them.
inline Vec3 Add(Vec3 vector, SomeAxes axes) { return vector + With(Vec3(), axes); }
inline Vec2 Add(Vec2 vector, SomeAxes axes) { return vector + With(Vec2(), axes); }

/// Harmless for a routine that has ended or never started.
inline void Stop(const RoutineHandle& routine) { routine.Stop(); }

inline Vec2 Loop(Vec2 vector, Vec2 repeatVector) {
    return {Utils::Loop(vector.x, repeatVector.x), Utils::Loop(vector.y, repeatVector.y)};
}

/// All four components, without normalising.
inline Quat ScaleBy(Quat rotation, float scalar) { return rotation * scalar; }

// Looks at direct children only, and is false when there are none.
inline bool HasActiveChildren(const Transform& transform) {
    for (const Transform& child : transform.Children()) {
        if (child.GetObject().IsActiveInHierarchy()) return true;
    }
    return false;
}

}  // namespace MiscExtensions

namespace TimeExtensions {

inline std::chrono::duration<double> ToSeconds(double seconds) { return std::chrono::duration<double>(seconds); }

}  // namespace TimeExtensions

namespace FunctionalExtensions {

// For an lvalue T is a reference, so the caller gets the same object back; a temporary is moved
// into the result.
template <class T, class Function>
T With(T&& object, Function action) {
    action(object);
    return std::forward<T>(object);
}

// decltype(auto) keeps a reference that the function returns as a reference.
template <class T, class Function>
decltype(auto) Map(T&& object, Function function) {
    return function(std::forward<T>(object));
}

template <class T, class Condition, class Function>
T When(T&& object, Condition condition, Function action) {
    if (condition(object)) action(object);
    return std::forward<T>(object);
}

}  // namespace FunctionalExtensions
