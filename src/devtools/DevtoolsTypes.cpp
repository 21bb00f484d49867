#include "devtools/DevtoolsTypes.h"

#include "devtools/icons/AppIcons.h"
#include "devtools/members/DebugTimeScaleUtility.h"
#include "devtools/validation/RuntimeSceneValidator.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterDevtoolsTypes(TypeRegistry& types) {
    types.Add<DebugTimeScaleUtility, Pellimore::AssetValidation::RuntimeSceneValidator>();
    types.Add<Pellimore::AppIcons::AppIconCatalog, Pellimore::AppIcons::AlternateIconsDemo>();
}
