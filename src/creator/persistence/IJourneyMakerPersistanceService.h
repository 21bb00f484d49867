#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/TimedRoutine.h"

/// Tolerances by which saved records are matched: a tenth of a unit, and about sixteen degrees of turn.
struct TrackComparisons {
    static bool Compare(Vec3 a, Vec3 b);
    static bool Compare(Quat a, Quat b);
};

/// The one creation kept on the device: its rail pieces and its props.
class IJourneyMakerPersistanceService {
public:
    /// A laid piece, by its first and last knots. A bridge is kept like any other piece.
    class TrackSegment {
    public:
        TrackSegment(Vec3 startPos, Quat startRotation, Vec3 endPosition, Quat endRotation)
            : startPos(startPos), startRotation(startRotation), endPosition(endPosition), endRotation(endRotation) {}

        Vec3 StartPos() const { return startPos; }
        Quat StartRotation() const { return startRotation; }
        Vec3 EndPosition() const { return endPosition; }
        Quat EndRotation() const { return endRotation; }

        /// Within the tolerances of `TrackComparisons`.
        bool operator==(const TrackSegment& other) const;

    private:
        Vec3 startPos;
        Quat startRotation;
        Vec3 endPosition;
        Quat endRotation;
    };

    /// A placed prop: the content id of its catalogue item, and where it stands in the world.
    class Prop {
    public:
        Prop(std::string id, Vec3 position) : id(std::move(id)), position(position) {}

        const std::string& Id() const { return id; }
        Vec3 Position() const { return position; }

        /// Same id, letter for letter, at a matching position.
        bool operator==(const Prop& other) const;

    private:
        std::string id;
        Vec3 position;
    };

    /// A live view of the store: later changes show through it.
    class TrackMap {
    public:
        TrackMap(const std::vector<Prop>& props, const std::vector<TrackSegment>& trackSegments)
            : props(&props), trackSegments(&trackSegments) {}

        std::span<const Prop> Props() const { return *props; }
        std::span<const TrackSegment> TrackSegments() const { return *trackSegments; }

    private:
        const std::vector<Prop>* props;
        const std::vector<TrackSegment>* trackSegments;
    };

    /// Hands out the map after one step, and ends at the second, so that a routine can wait for the store.
    class TrackMapRequest {
    public:
        explicit TrackMapRequest(std::function<TrackMap()> make) : make(std::move(make)) {}

        /// True while there is a value to take.
        bool MoveNext();
        /// None before the first step.
        const std::optional<TrackMap>& Current() const { return current; }
        /// Not supported: throws.
        [[noreturn]] void Reset();

    private:
        std::function<TrackMap()> make;
        std::optional<TrackMap> current;
        int steps = 0;
    };

    virtual ~IJourneyMakerPersistanceService() = default;

    virtual void AddTrack(const TrackSegment& segment) = 0;
    virtual void DeleteTrack(const TrackSegment& segment) = 0;
    virtual void AddProp(const Prop& prop) = 0;
    virtual void DeleteProp(const Prop& prop) = 0;
    /// The flag changes nothing.
    virtual std::shared_ptr<TrackMapRequest> LoadTrackMap(bool ignoreDirtyFlag) = 0;
    /// Forgets everything, and the saved text with it.
    virtual void Clear() = 0;
};

using TrackSegment = IJourneyMakerPersistanceService::TrackSegment;
using TrackMap = IJourneyMakerPersistanceService::TrackMap;
using TrackMapRequest = IJourneyMakerPersistanceService::TrackMapRequest;

/// Steps a request once a frame until it ends.
TimedRoutine RunToEnd(std::shared_ptr<TrackMapRequest> request);
