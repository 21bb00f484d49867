#pragma once

#include "engine/animation/controller/TrackCurves.h"

/// One property of some parts, and how it changes during a state.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale, Active, Field };
    static constexpr int AllAxes = -1;

    /// What an address's second step names: "rotation" a transform's, anything else a component's field.
    static Property PropertyNamed(std::string_view name);

    /// `address` is as in "Head.rotation.x". Throws `DataError`.
    AnimationTrack(std::string address, const Value& written, EaseFunction ease);

    Vec4 Sample(const ClipMoment& moment, Vec4 rest) const;
    /// Null for a curve without keys.
    const KeyedCurve* Keyed() const { return std::get_if<KeyedCurve>(&curve); }
    /// Throws `DataError` when the keys do not fit a clip of that length.
    void FitTo(float length);

    std::string address;
    std::string parts;
    Property property = Property::Field;
    int axis = AllAxes;
    std::string component;  ///< With `field`, for `Property::Field`.
    std::string field;
    TrackCurve curve;

private:
    void ParseAddress();
    void CheckKey(const Value& value) const;
};
