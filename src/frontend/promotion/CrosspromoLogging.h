#pragma once

#include <memory>
#include <string>

#include "engine/base/Object.h"

/// The promotion library's own log, which nests the tags of its parts under one level filter.
namespace Pellimore::Crosspromo::Logging {

enum class LoggingLevel { Critical = 0, Error = 1, Warning = 2, Info = 3, Debug = 4, None = 5 };

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(LoggingLevel level, const std::string& message, const Object* context = nullptr) const = 0;
    virtual LoggingLevel GetLoggingLevel() const = 0;
};

/// Writes nothing.
class NullLogger final : public ILogger {
public:
    void Log(LoggingLevel, const std::string&, const Object*) const override {}
    LoggingLevel GetLoggingLevel() const override { return LoggingLevel::None; }
};

/// To the game's log, as "[Level]message": errors for `Critical` and `Error`, warnings for `Warning`, information for
/// the rest. Messages above its level are dropped.
class ConsoleLogger final : public ILogger {
public:
    explicit ConsoleLogger(LoggingLevel level) : level(level) {}

    void Log(LoggingLevel messageLevel, const std::string& message, const Object* context) const override;
    LoggingLevel GetLoggingLevel() const override { return level; }

private:
    LoggingLevel level;
};

/// Puts "[tag]" before each message of the logger it wraps.
class LoggerTagDecoratorLogger final : public ILogger {
public:
    LoggerTagDecoratorLogger(std::shared_ptr<ILogger> logger, std::string tag)
        : logger(std::move(logger)), tag(std::move(tag)) {}

    void Log(LoggingLevel level, const std::string& message, const Object* context) const override;
    LoggingLevel GetLoggingLevel() const override { return logger->GetLoggingLevel(); }

private:
    std::shared_ptr<ILogger> logger;
    std::string tag;
};

/// A logger that tags its messages; one of level `None` comes back as it is.
std::shared_ptr<ILogger> WithTag(std::shared_ptr<ILogger> logger, const std::string& tag);

}  // namespace Pellimore::Crosspromo::Logging
