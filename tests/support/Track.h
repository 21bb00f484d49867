#pragma once

#include "engine/scene/loading/ObjectTemplate.h"
#include "trains/rails/TrainRails.h"

/// A straight segment of the game's own track.
inline Ref<TrainRails> LayStraight(Vec3 from, Vec3 to) {
    const auto rails = Instantiate<TrainRails>(RequireAsset<ObjectTemplate>("track/segment"));
    for (const Vec3& node : {from, to}) rails->AddNode(node, LookRotation(to - from));
    rails->UpdateRails(false);
    return rails;
}
