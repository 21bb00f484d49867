#pragma once

#include "trains/rails/TrainRails.h"

/// The segments of a line, in order.
class TrainRailSet : public SceneComponent {
public:
    static void Describe(TypeBuilder<TrainRailSet>& type) { type.Field("trainRails", &TrainRailSet::trainRails); }

    const RailList& Rails() const { return trainRails; }
    /// Throws for an empty set.
    Ref<TrainRails> GetStartingSegment(bool reverseJourney) const {
        return trainRails.at(reverseJourney ? trainRails.size() - 1 : 0);
    }

private:
    RailList trainRails;
};

/// Names a scene's line.
class Journey : public SceneComponent {
public:
    static void Describe(TypeBuilder<Journey>& type) {
        type.Field("journeyTrainRailSet", &Journey::journeyTrainRailSet);
    }

private:
    Ref<TrainRailSet> journeyTrainRailSet;
};
