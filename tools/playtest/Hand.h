#pragma once

#include <map>

#include "playtest/script/Target.h"

namespace Playtest {

class Playthrough;

/// The script's fingers. Each gesture plays the frames that it takes, so the game has answered when it returns.
class Hand {
public:
    explicit Hand(Playthrough& game) : game(game) {}

    /// The finger stays where it went down, whatever the target does next.
    void Down(int finger, const Target& target);
    /// Homes in on the target, should that be moving.
    void Move(int finger, const Target& target, float seconds);
    void Up(int finger);

    // These use a finger of their own, so they can be mixed with the numbered ones.
    void Tap(const Target& target);
    void Hold(const Target& target, float seconds);
    void Drag(const Target& from, const Target& to, float seconds);

private:
    Vec2& PositionOf(int finger);

    Playthrough& game;
    std::map<int, Vec2> positions;  ///< Of the fingers that are down.
};

}  // namespace Playtest
