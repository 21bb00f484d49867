/*
 * Stores log entries as they arrive, and turns failures that nobody took into failures of the
 * running test on destruction.
 */
#include "support/LogCapture.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

LogCapture::LogCapture()
    : listener([this](const LogEntry& entry) {
          entries.push_back(entry);
          if (entry.IsFailure())
              failures.push_back(entry.message + (entry.stackTrace.empty() ? "" : " " + entry.stackTrace));
      }) {}

LogCapture::~LogCapture() {
    constexpr std::size_t MostShown = 12;
    // The smaller of the two sizes is used, so this can shrink the list but not pad it: 30
    // failures become 12, 3 stay 3.
    failures.resize(std::min(failures.size(), MostShown));
    for (const std::string& failure : failures) ADD_FAILURE() << "Logged: " << failure;
}

std::vector<std::string> LogCapture::TakeFailures() { return std::exchange(failures, {}); }

int LogCapture::Count(std::string_view text) const {
    const auto contains = [&](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(entries, contains));
}
