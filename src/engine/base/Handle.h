#pragma once

#include <compare>
#include <cstdint>

/// Names one object for good: the slot it occupies, and which occupant of that slot it is.
struct Handle {
    bool IsAlive() const { return generations[slot] == generation; }
    /// False for the handle that never named anything.
    bool IsSet() const { return slot != 0; }

    auto operator<=>(const Handle&) const = default;

    std::uint32_t slot = 0;
    std::uint32_t generation = 1;  ///< Slot 0 stays at generation 0, so the default handle is never alive.

private:
    friend class Object;

    static Handle Acquire();
    void Release() const;

    static const std::uint32_t* generations;
};
