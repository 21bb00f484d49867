#pragma once

#include "bake/models/recipe/Frame.h"
#include "bake/models/recipe/Scope.h"

namespace Bake {

/// One appearance of an item.
struct Copy {
    Scope scope;
    Frame frame;               ///< The parent's, stepped on or mirrored; the item's own `at` is still to come.
    size_t positionIndex = 0;  ///< Which of several `at` positions is meant.
};

/// Every appearance that an item's `each`, `repeat`, list of `at` positions and `mirror` ask for.
std::vector<Copy> ListCopies(const Yaml& item, const Scope& scope, const Frame& frame);

/// The frame of that copy, by the expanded item's `at`, `turn` and `scale`.
Frame PlaceCopy(const Yaml& item, const Copy& copy);

}  // namespace Bake
