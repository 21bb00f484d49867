/*
 * Adds the link and store singletons and the link manager to the type registry. Link commands are
 * absent, since DeepLinkSystem's factories make them.
 */
#include "frontend/links/LinkTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "frontend/links/AppStoreHandler.h"
#include "frontend/links/AppStoreVersion.h"
#include "frontend/links/DeepLinkSystem.h"
#include "frontend/links/DeepLinksManager.h"

void RegisterLinkTypes(TypeRegistry& types) {
    types.Add<Pellimore::Linking::DeepLinkSystem, Pellimore::Linking::DeepLinksManager>();
    types.Add<Pellimore::AppStore::AppStoreHandler, Pellimore::AppStore::AppStoreVersion>();
}
