// The loader's debug set-up lives with the tools that it installs, so that the loader needs none of them.

#include "devtools/service/DebugServiceFactory.h"
#include "devtools/validation/RuntimeSceneValidator.h"
#include "engine/scene/SceneObject.h"
#include "services/startup/GameLoader.h"

namespace {

constexpr int LogHistoryLength = 200;
constexpr int CanvasSortingOrder = 100;

}  // namespace

void GameLoader::SetupDebugMenu() {
    Pellimore::DebugUtility::DebugServiceFactory::Create(LogHistoryLength, CanvasSortingOrder);
    GetObject().AddComponent<Pellimore::AssetValidation::RuntimeSceneValidator>();
}
