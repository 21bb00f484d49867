#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace Pellimore::DebugWindow {

/// The levels of the log as the debug window names them.
enum class LogLevel { Error, Assert, Warning, Log, Exception };

/// One message of the log, as the debug window keeps it.
struct LogMessage {
    bool IsErrorType() const {
        return Level == LogLevel::Error || Level == LogLevel::Assert || Level == LogLevel::Exception;
    }
    /// "Level: message", an empty line, then the trace.
    std::string ToString() const;

    std::string Message;
    std::string Trace;
    LogLevel Level = LogLevel::Log;
};

LogLevel LevelOf(LogKind kind);

/// The messages kept so far, oldest first.
class ILogHistory {
public:
    virtual ~ILogHistory() = default;
    virtual int Count() const = 0;
    virtual const std::vector<LogMessage>& Messages() const = 0;
    /// Raised with each message as it is kept.
    virtual Event<const LogMessage&>& LogReceived() = 0;
};

class IDebugAttributeMapping;

/// What the debug window reads: the log, and the marked members of the game.
class IDebugService {
public:
    virtual ~IDebugService() = default;
    virtual ILogHistory& LogHistory() = 0;
    /// False, and null, when the service cannot find marked members.
    virtual bool TryGetAttributeMapping(IDebugAttributeMapping*& mapping) = 0;
};

/// The one debug service of the run; empty until something installs one.
class DebugServiceContainer {
public:
    static IDebugService* Instance() { return instance.get(); }
    static void SetInstance(std::shared_ptr<IDebugService> service) { instance = std::move(service); }
    static bool IsInitialized() { return instance != nullptr; }
    /// Replaces any earlier service without a check: that is the factory's.
    static void Create(std::shared_ptr<IDebugService> debugService) { SetInstance(std::move(debugService)); }

private:
    static std::shared_ptr<IDebugService> instance;
};

}  // namespace Pellimore::DebugWindow
