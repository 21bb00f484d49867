/*
 * Holds the storage of the run's debug service, hands StaticReset a function that empties it, and
 * converts log entries to the window's levels and text.
 */
#include "devtools/service/DebugService.h"

#include <fmt/format.h>

#include "engine/base/EnumName.h"
#include "engine/base/StaticReset.h"

namespace Pellimore::DebugWindow {

std::shared_ptr<IDebugService> DebugServiceContainer::instance;

namespace {

const StaticReset reset([] { DebugServiceContainer::SetInstance(nullptr); });

}  // namespace

std::string LogMessage::ToString() const { return fmt::format("{}: {}\n\n{}", EnumName(Level), Message, Trace); }

LogLevel LevelOf(LogKind kind) {
    switch (kind) {
        case LogKind::Error: return LogLevel::Error;
        case LogKind::Assert: return LogLevel::Assert;
        case LogKind::Warning: return LogLevel::Warning;
        case LogKind::Exception: return LogLevel::Exception;
        case LogKind::Info: break;
    }
    // Info ends here, as does a kind outside the cases above.
    return LogLevel::Log;
}

}  // namespace Pellimore::DebugWindow
