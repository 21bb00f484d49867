#pragma once

#include "engine/scene/SceneComponent.h"

namespace Pellimore::AssetValidation {

/// Checks every self-validating component of the scene as it starts and after each scene load, and logs what is
/// wrong. It is for the editing environment, which this platform does not have: one that is added removes itself
/// at once.
class RuntimeSceneValidator : public SceneComponent {
public:
    /// Logs one line for each invalid component, and a summary.
    void ValidateScene(bool shouldLogErrors);
    const std::vector<Ref<SceneComponent>>& InvalidComponents() const { return invalidComponents; }

    static Ref<RuntimeSceneValidator> instance;  ///< The last one made.

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void HandleSceneChanged(const std::string& previous, const std::string& next);

    std::vector<Ref<SceneComponent>> invalidComponents;
};

}  // namespace Pellimore::AssetValidation

namespace Pellimore::EditorTools {

/// Restricts an object field to objects of one type in an editor's field editor. The running game never reads it.
class TypeRestrictedAttribute : public Attribute {
public:
    /// Throws for a missing type.
    TypeRestrictedAttribute(const TypeInfo* restrictedType, bool allowSceneObjects);

    const TypeInfo& RestrictedType() const { return *restrictedType; }
    bool AllowSceneObjects() const { return allowSceneObjects; }

private:
    const TypeInfo* restrictedType;
    bool allowSceneObjects;
};

}  // namespace Pellimore::EditorTools
