#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Global.h"
#include "engine/math/Vector.h"

enum class FingerPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame.
struct Finger {
    bool IsLifted() const { return phase == FingerPhase::Ended || phase == FingerPhase::Cancelled; }

    int id = 0;  ///< The lowest number that was free when it came down. Also its pointer id.
    FingerPhase phase = FingerPhase::Began;
    Vec2 position;  ///< Screen pixels.
    Vec2 delta;     ///< Since the frame before.
};

/// The fingers on the screen. However fast the device reports, a finger's touch-down, its movement and its lift each
/// get a frame of their own, so the quickest flick is still seen as a press, a drag and a release.
class Touchscreen : public Global<Touchscreen> {
public:
    /// The device's own name for a contact, which it may use again as soon as that contact has lifted.
    using Contact = std::int64_t;

    /// This frame's fingers, oldest first. One that lifted in this frame is still listed.
    static std::span<const Finger> Fingers() { return Get().fingers; }
    static int FingerCount() { return static_cast<int>(Fingers().size()); }
    /// Where a finger was seen last, also after it has lifted.
    static Vec2 LastPosition() { return Get().lastPosition; }

    // What the device reports between frames. Reports about a contact that is not down are ignored.
    void Press(Contact contact, Vec2 position);
    void Move(Contact contact, Vec2 position);
    void Lift(Contact contact);
    /// Takes every finger off the screen without it counting as a tap.
    void CancelAll();

    /// Turns the reports so far into this frame's fingers.
    void BeginFrame();

private:
    /// A contact from its first report until its lift has been shown.
    struct Track {
        Contact contact = 0;
        Vec2 reported;                      ///< The device's latest position.
        std::optional<FingerPhase> ending;  ///< Set once the device has let go.
        bool isShown = false;
        Finger finger;
    };

    Track* FindDown(Contact contact);
    int LowestFreeId() const;
    void Advance(Track& track) const;

    std::vector<Track> tracks;
    std::vector<Finger> fingers;
    Vec2 lastPosition;
};
