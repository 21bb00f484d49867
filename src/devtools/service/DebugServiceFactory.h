#pragma once

#include "devtools/service/DebugService.h"

namespace Pellimore::DebugUtility {

/// An overlay that does nothing, for a service that has no window.
class NullDebugOverlay {};

/// Records no log and maps no attribute.
class NullDebugService : public DebugWindow::IDebugService {
public:
    /// An empty history that never grows.
    class NullLogHistoryService : public DebugWindow::ILogHistory {
    public:
        int Count() const override { return static_cast<int>(messages.size()); }
        const std::vector<DebugWindow::LogMessage>& Messages() const override { return messages; }
        Event<const DebugWindow::LogMessage&>& LogReceived() override { return logReceived; }

    private:
        static inline const std::vector<DebugWindow::LogMessage> messages;
        Event<const DebugWindow::LogMessage&> logReceived;
    };

    DebugWindow::ILogHistory& LogHistory() override { return logHistory; }
    const NullDebugOverlay& GetDebugOverlay() const { return DebugOverlay; }
    bool TryGetAttributeMapping(DebugWindow::IDebugAttributeMapping*& mapping) override {
        mapping = nullptr;
        return false;
    }

private:
    NullDebugOverlay DebugOverlay;
    NullLogHistoryService logHistory;
};

/// Installs the run's debug service, once.
namespace DebugServiceFactory {

/// A service that recorded would keep `logHistoryLength` messages and draw its window at `canvasSortingOrder`; the
/// null one needs neither.
void Create(int logHistoryLength, int canvasSortingOrder);

}  // namespace DebugServiceFactory
}  // namespace Pellimore::DebugUtility
