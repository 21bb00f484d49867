#pragma once

#include "engine/math/Vector.h"

/// What a train needs to know of a cart in order to measure itself.
class ICoupled {
public:
    virtual ~ICoupled() = default;

    /// (0, 0, the gap to whatever it follows).
    virtual Vec3 GetCartOffset() const = 0;
};
