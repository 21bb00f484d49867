/*
 * Validates the active scene and logs a summary, but only where an editing environment exists.
 * Here IsEditor is false, so OnStarted logs a warning and destroys the component before it
 * validates or listens for scene changes. The constructor of an editor attribute is defined here
 * as well.
 */
#include "devtools/validation/RuntimeSceneValidator.h"

#include "core/validation/Validation.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/loading/SceneLoader.h"

namespace Pellimore::AssetValidation {

Ref<RuntimeSceneValidator> RuntimeSceneValidator::instance;

namespace {

const StaticReset reset([] { RuntimeSceneValidator::instance = nullptr; });

/// There is no editing environment on this platform.
constexpr bool IsEditor = false;

}  // namespace

void RuntimeSceneValidator::OnCreated() {
    DestroyImmediately(Ref<SceneComponent>(this));
    instance = this;
}

void RuntimeSceneValidator::OnStarted() {
    if (!IsEditor) {
        Log::Warning("RuntimeSceneValidator should not be used outside of the editor");
        return DestroyImmediately(Ref<SceneComponent>(this));
    }
    GetObject().KeepAcrossLoads();
    ValidateScene(true);
    SceneLoader::Get().activeSceneChanged.AddListener({this, &RuntimeSceneValidator::HandleSceneChanged});
}

void RuntimeSceneValidator::OnDestroyed() {
    // The object and method must be the same pair that OnStarted adds.
    SceneLoader::Get().activeSceneChanged.RemoveListener({this, &RuntimeSceneValidator::HandleSceneChanged});
}

void RuntimeSceneValidator::HandleSceneChanged(const std::string& /*previous*/, const std::string& /*next*/) {
    // The scene names are not needed, since the check works on whichever scene is active.
    ValidateScene(true);
}

void RuntimeSceneValidator::ValidateScene(bool shouldLogErrors) {
    // The check comes first in the condition, so it runs even with logging off; only the summary
    // is then left out.
    if (Utilities::IsActiveSceneValid(&invalidComponents, shouldLogErrors) || !shouldLogErrors) return;
    Log::Write(LogKind::Error,
               fmt::format("<color=\"#FF6666\">SCENE CONFIG IS INVALID!</color> {} error(s), see above logs above for "
                           "details",
                           invalidComponents.size()),
               this);
}

}  // namespace Pellimore::AssetValidation

namespace Pellimore::EditorTools {

TypeRestrictedAttribute::TypeRestrictedAttribute(const TypeInfo* restrictedType, bool allowSceneObjects)
    : restrictedType(restrictedType), allowSceneObjects(allowSceneObjects) {
    // RestrictedType() dereferences the pointer unchecked, so null is refused here.
    if (!restrictedType) throw std::invalid_argument("restrictedType");
}

}  // namespace Pellimore::EditorTools
