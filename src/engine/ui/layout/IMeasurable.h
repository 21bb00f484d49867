#pragma once

#include "engine/ui/layout/Alignment.h"

/// A component that knows how much room its content needs.
class IMeasurable {
public:
    virtual ~IMeasurable() = default;

    /// In canvas units. A height is for the width that its rectangle has now.
    virtual float PreferredSize(Dimension dimension) const = 0;
};
