/*
 * Reads lip sync text line by line, keeping a finite number followed by one word. Times are
 * neither sorted nor checked for sign, so users must cope with both.
 */
#include "trains/voice/LipSync.h"

#include <cmath>

#include "engine/base/Strings.h"

std::vector<LipSyncCue> ParseLipSync(std::string_view text) {
    std::vector<LipSyncCue> cues;
    for (const std::string& line : Strings::Split(text, '\n')) {
        const std::vector<std::string> words = Strings::Words(line);
        if (words.size() != 2 || Strings::Trim(line) != line) continue;
        const std::optional<float> seconds = Strings::ParseNumber<float>(words[0]);
        if (seconds && std::isfinite(*seconds)) cues.push_back({*seconds, words[1]});
    }
    return cues;
}
