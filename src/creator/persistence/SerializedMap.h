#pragma once

#include <optional>

#include "creator/persistence/IJourneyMakerPersistanceService.h"

/// A saved piece, as written.
struct SerializedTrackSegment {
    Vec3 StartPos;
    Quat StartRotation;
    Vec3 EndPosition;
    Quat EndRotation;
};

/// A saved prop, as written.
struct SerializedProp {
    std::string Id;
    Vec3 Position;
};

/// The saved text: compact JSON, keys in a fixed order, numbers in single precision.
struct SerializedMap {
    using Prop = IJourneyMakerPersistanceService::Prop;

    static constexpr const char* Version = "1.0.0";

    static std::string Write(std::span<const TrackSegment> trackSegments, std::span<const Prop> props);
    /// None when the text is not a JSON object. Missing or mistyped values read as their defaults.
    static std::optional<SerializedMap> Read(const std::string& text);

    std::string version = Version;
    std::vector<TrackSegment> trackSegments;
    std::vector<Prop> props;
};
