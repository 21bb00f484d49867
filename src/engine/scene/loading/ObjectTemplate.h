#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneComponent.h"

class Blueprint;

/// An object under content/templates/, to be instantiated any number of times. Loading it loads all that it uses.
class ObjectTemplate final : public Asset {
public:
    static AssetRef<ObjectTemplate> Load(const std::string& name);

    ObjectTemplate(Value data, std::string file);
    ~ObjectTemplate() override;

    /// A copy that stands outside the scene and runs no hooks, for reading the template's fields:
    /// `Prototype().GetComponent<Human>()`. Its references into the scene are null.
    const SceneObject& Prototype() const;

    /// Builds a copy with its fields set, lets `place` move it, and then brings it to life.
    /// Null if it destroyed itself as it was created.
    Ref<SceneObject> Instantiate(Ref<Transform> parent, const std::function<void(Transform&)>& place) const;

private:
    void Link() override;
    void Unlink() override { prototype.reset(); }

    Value data;
    std::string file;
    std::unique_ptr<Blueprint> blueprint;
    TransformList outsideScene;
    std::unique_ptr<SceneObject> prototype;
};

/// The copy has the template's name, and its pose relative to `parent`. Every `OnCreated` and `OnActivated` in it
/// has run when this returns.
Ref<SceneObject> Instantiate(const AssetRef<ObjectTemplate>& original, Ref<Transform> parent = nullptr);

/// The same at a pose in world space.
Ref<SceneObject> Instantiate(const AssetRef<ObjectTemplate>& original, Vec3 position, Quat rotation,
                             Ref<Transform> parent = nullptr);

/// The same, giving the `T` on the copy's root.
template <class T, class... Args>
Ref<T> Instantiate(const AssetRef<ObjectTemplate>& original, Args&&... args) {
    return Instantiate(original, std::forward<Args>(args)...)->template GetComponent<T>();
}
