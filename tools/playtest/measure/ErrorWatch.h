#pragma once

#include <vector>

#include "engine/base/Log.h"

namespace Playtest {

/// Holds the game to logging no failure but those that the script announces. The checks throw `PlayFailure`.
class ErrorWatch {
public:
    /// Failures that contain `text` pass from now on, and there must be one.
    void Expect(std::string text) { expectations.push_back({std::move(text)}); }

    /// Judges what was logged since the last check.
    void Check();
    void CheckAllExpectedCame() const;

private:
    struct Expectation {
        std::string text;
        bool isMet = false;
    };

    bool Excuse(const std::string& failure);

    std::vector<Expectation> expectations;
    std::vector<std::string> unjudged;
    LogListener listener{[this](const LogEntry& entry) {
        if (entry.IsFailure()) unjudged.push_back(entry.message + " " + entry.stackTrace);
    }};
};

}  // namespace Playtest
