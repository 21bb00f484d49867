#pragma once

#include <exception>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/base/Object.h"

enum class LogKind { Error, Assert, Warning, Info, Exception };

struct LogEntry {
    /// Errors, failed assertions and exceptions: what fails a test.
    bool IsFailure() const { return kind != LogKind::Info && kind != LogKind::Warning; }

    LogKind kind = LogKind::Info;
    std::string message;
    std::string stackTrace;  ///< Where it happened, as "at" and an object's path; empty when unknown.
};

/// Hears every log entry for as long as it exists. What a listener logs itself is not passed back to it.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> receive);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

    void Receive(const LogEntry& entry);

private:
    std::function<void(const LogEntry&)> receive;
    bool isReceiving = false;
};

/// Main thread only.
namespace Log {

void Write(LogKind kind, std::string message, const Object* context = nullptr);
void Exception(const std::exception& failure, const Object* context = nullptr);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
