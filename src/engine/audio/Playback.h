#pragma once

#include <string>

/// How a clip is played.
struct Playback {
    /// Adds these fields to the table of a type that derives from this one.
    template <class Builder>
    static void DescribePlayback(Builder& type) {
        type.Field("bus", &Playback::bus);
        type.Field("volume", &Playback::volume);
        type.Field("loop", &Playback::loop);
        type.Field("minDistance", &Playback::minDistance);
        type.Field("maxDistance", &Playback::maxDistance);
    }

    std::string bus = "SFX";  ///< Empty goes past the mixer.
    float volume = 1;         ///< More than 1 counts as 1.
    float pitch = 1;          ///< Also its speed; at 0 it stands still.
    bool loop = false;
    // A positioned sound fades evenly to nothing between these distances from the main camera.
    float minDistance = 30;
    float maxDistance = 70;
};
