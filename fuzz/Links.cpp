// A link that opens the game.
#include "app/App.h"
#include "engine/Runtime.h"
#include "frontend/links/DeepLinkSystem.h"

using namespace Pellimore::Linking;

// Parse must return a link for every input, so a null one traps. The runtime is static: it starts
// once and serves all later inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Runtime runtime(App::Configure({}));
    const std::unique_ptr<DeepLink> link =
        DeepLinkSystem::Instance().Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!link) __builtin_trap();
    PercentDecode(link->Parameters().Base);
    return 0;
}
