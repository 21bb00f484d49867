#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A mouth shape, and when to show it.
struct LipSyncCue {
    float seconds = 0;  ///< From the start of the spoken line.
    std::string phoneme;

    bool operator==(const LipSyncCue&) const = default;
};

/// From lines such as "0.25 A", in their order. Any other line is skipped, even for a blank at either end.
std::vector<LipSyncCue> ParseLipSync(std::string_view text);
