/*
 * Filters messages by level, puts their tags in front and passes them to the game's log. A tagged
 * logger adds its tag and hands the message inwards, so the filter of the innermost logger
 * decides.
 */
#include "frontend/promotion/CrosspromoLogging.h"

#include "engine/base/EnumName.h"
#include "engine/base/Log.h"

namespace Pellimore::Crosspromo::Logging {

void ConsoleLogger::Log(LoggingLevel messageLevel, const std::string& message, const Object* context) const {
    // Numbers grow as urgency falls: at level `Warning` (2), an `Error` (1) is written and an
    // `Info` (3) dropped.
    if (static_cast<int>(messageLevel) > static_cast<int>(level) || messageLevel == LoggingLevel::None) return;
    const std::string line = fmt::format("[{}]{}", EnumName(messageLevel), message);
    switch (messageLevel) {
        case LoggingLevel::Critical:
        case LoggingLevel::Error: return ::Log::Write(LogKind::Error, line, context);
        case LoggingLevel::Warning: return ::Log::Write(LogKind::Warning, line, context);
        default: return ::Log::Write(LogKind::Info, line, context);
    }
}

void LoggerTagDecoratorLogger::Log(LoggingLevel level, const std::string& message, const Object* context) const {
    // The outer tag is added first and so ends up nearest the message: tagging with A, then B,
    // gives "[A][B]message".
    logger->Log(level, "[" + tag + "]" + message, context);
}

std::shared_ptr<ILogger> WithTag(std::shared_ptr<ILogger> logger, const std::string& tag) {
    if (logger->GetLoggingLevel() == LoggingLevel::None) return logger;
    return std::make_shared<LoggerTagDecoratorLogger>(std::move(logger), tag);
}

}  // namespace Pellimore::Crosspromo::Logging
