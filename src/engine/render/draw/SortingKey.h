#pragma once

#include <compare>

/// Which blended things cover which; among equals the nearer one does.
struct SortingKey {
    auto operator<=>(const SortingKey&) const = default;

    int layer = 0;
    int order = 0;
};
