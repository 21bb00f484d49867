/*
 * Installs a null debug service when the container is empty; a later call only logs a warning and
 * leaves the installed service in place.
 */
#include "devtools/service/DebugServiceFactory.h"

#include "engine/base/Log.h"

namespace Pellimore::DebugUtility {

void DebugServiceFactory::Create(int /*logHistoryLength*/, int /*canvasSortingOrder*/) {
    if (DebugWindow::DebugServiceContainer::IsInitialized()) {
        return Log::Warning("Attempted to create an instance of DebugServiceContainer when one already exists!");
    }
    DebugWindow::DebugServiceContainer::Create(std::make_shared<NullDebugService>());
}

}  // namespace Pellimore::DebugUtility
