#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

/// Records the log. A failure that is still untaken when it goes fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The errors and exceptions since the last call, each followed by where it happened.
    std::vector<std::string> TakeFailures();
    /// How many entries of any kind contain `text`.
    int Count(std::string_view text) const;
    const std::vector<LogEntry>& Entries() const { return entries; }
    /// Lets go of the entries so far, but not of the untaken failures: for a test that measures the game's memory.
    void ForgetEntries() { std::vector<LogEntry>().swap(entries); }

private:
    std::vector<LogEntry> entries;
    std::vector<std::string> failures;
    LogListener listener;
};
