#pragma once

#include <memory>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

class SceneComponent;

/// A named place in the scene that holds components. The scene owns it, until `Destroy` or the next scene.
class SceneObject final : public Object, public ComponentSearches<SceneObject> {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, empty, active object at its parent's origin.
    static SceneObject& Create(std::string name, Ref<Transform> parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// Such as "/Rails/Bridge".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    Transform& GetTransform() const { return transform; }
    const SceneObject& GetObject() const { return *this; }

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }

    /// Its own switch, whatever its ancestors' say.
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// The components' `OnActivated` or `OnDeactivated` run before this returns.
    void SetActive(bool active);

    /// Keeps this object's root, and so all under it, when the scene changes.
    void KeepAcrossLoads() { transform.Root().GetObject().isKept = true; }
    bool IsBeingDestroyed() const { return isDying; }

    /// The component has been preset, injected, created and activated when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    /// `configure` sets it up before `OnCreated`.
    template <class T, std::invocable<T&> Configure>
    Ref<T> AddComponent(Configure configure) {
        T& component = static_cast<T&>(AttachPreset(TypeOf<T>()));
        configure(component);
        Awaken(component);
        return component;
    }

    SceneComponent& AddComponent(const TypeInfo& type);

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// In the order added. Not to be held while calling into them.
    std::span<const std::unique_ptr<SceneComponent>> Components() const { return components; }

private:
    friend class Blueprint;
    friend class Lifecycle;

    /// Joins `parent`'s children, or else `roots`, which own it from then on.
    SceneObject(std::string name, Transform* parent, TransformList& roots);

    /// Constructs a component and runs none of its hooks.
    SceneComponent& Attach(const TypeInfo& type);
    SceneComponent& AttachPreset(const TypeInfo& type);
    static void Awaken(SceneComponent& component);

    mutable Transform transform{*this};
    std::vector<std::unique_ptr<SceneComponent>> components;
    std::string name;
    std::string tag;
    Layer layer;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = true;
    bool isKept = false;
    bool isDying = false;
};

/// Destroys an object and all under it, or one component, at the end of the frame in which `delay` seconds of game
/// time have passed. Null, and destroying twice, are harmless.
void Destroy(Ref<SceneObject> object, float delay = 0);
void Destroy(Ref<SceneComponent> component, float delay = 0);

/// References read as null at once; the memory stays valid until the frame ends, so a caller may be the victim.
void DestroyImmediately(Ref<SceneObject> object);
void DestroyImmediately(Ref<SceneComponent> component);
