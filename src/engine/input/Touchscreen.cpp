/*
 * Collects device reports in tracks and releases them one phase a frame. Reports only touch a
 * track's `reported` and `ending`; `BeginFrame` drops the tracks whose lift was shown, advances
 * the others and copies their fingers out.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>

void Touchscreen::Press(Contact contact, Vec2 position) {
    if (Track* stale = FindDown(contact)) stale->ending = FingerPhase::Cancelled;  // Its lift was never reported.
    tracks.push_back({.contact = contact, .reported = position, .finger = {.position = position}});
}

void Touchscreen::Move(Contact contact, Vec2 position) {
    if (Track* track = FindDown(contact)) track->reported = position;
}

void Touchscreen::Lift(Contact contact) {
    if (Track* track = FindDown(contact)) track->ending = FingerPhase::Ended;
}

void Touchscreen::CancelAll() {
    for (Track& track : tracks) {
        // A finger that has already lifted keeps its normal ending.
        if (!track.ending) track.ending = FingerPhase::Cancelled;
    }
}

void Touchscreen::BeginFrame() {
    std::erase_if(tracks, [](const Track& track) { return track.finger.IsLifted(); });
    fingers.clear();
    for (Track& track : tracks) {
        Advance(track);
        fingers.push_back(track.finger);
        if (track.finger.phase != FingerPhase::Stationary) lastPosition = track.finger.position;
    }
}

Touchscreen::Track* Touchscreen::FindDown(Contact contact) {
    // Ending tracks are skipped, so a reused contact finds its new track, not the old one.
    const auto found = std::ranges::find_if(tracks, [&](const Track& t) { return t.contact == contact && !t.ending; });
    return found == tracks.end() ? nullptr : &*found;
}

int Touchscreen::LowestFreeId() const {
    int id = 0;
    // Tracks not yet shown hold a default id of 0, which must not count as taken.
    while (std::ranges::any_of(tracks, [&](const Track& track) { return track.isShown && track.finger.id == id; }))
        ++id;
    return id;
}

void Touchscreen::Advance(Track& track) const {
    Finger& finger = track.finger;
    if (!track.isShown) {
        finger.id = LowestFreeId();
        track.isShown = true;
        // The finger keeps its press position here. Movement reported meanwhile waits for the next
        // frame.
        return;
    }
    finger.delta = track.reported - finger.position;
    finger.position = track.reported;
    // Movement goes before the ending. Pressed at x 0, moved to 50 and lifted within one frame, a
    // finger shows Began at 0, Moved by 50, then Ended with no delta.
    finger.phase = finger.delta != Vec2{} ? FingerPhase::Moved : track.ending.value_or(FingerPhase::Stationary);
}
