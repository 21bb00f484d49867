/*
 * Registers the review prompt, its controllers, the usage figures and the permission queue with
 * the type registry, so that the engine knows these components by type.
 */
#include "frontend/review/ReviewTypes.h"

#include "engine/base/StaticReset.h"
#include "engine/reflect/TypeRegistry.h"
#include "frontend/review/AppMetrics.h"
#include "frontend/review/InAppReview.h"
#include "frontend/review/Permissions.h"

void RegisterReviewTypes(TypeRegistry& types) {
    using namespace Pellimore::InAppReview;
    types.Add<InAppReview, InAppReviewController, InAppReviewGoogleController, AppMetrics>();
    types.Add<Pellimore::PermissionManager::MainThreadQueue>();
}
