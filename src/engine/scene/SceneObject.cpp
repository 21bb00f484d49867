/*
 * Builds scene objects, attaches components to them and frees both, leaving activity, hooks and
 * timed destruction to `Lifecycle`. A new component is attached, given its preset and only then
 * awakened, so its hooks see the preset values. The object owns its components and its children.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/loading/SceneLoader.h"

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Property("name", &SceneObject::Name, &SceneObject::SetName);
    type.Property("tag", &SceneObject::Tag, &SceneObject::SetTag);
    type.Property("layer", &SceneObject::GetLayer, &SceneObject::SetLayer);
    type.Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    type.Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy);
    type.Operation("SetActive", &SceneObject::SetActive);
}

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent) {
    // No owner is returned: the hierarchy holds the object until its parent's destructor or
    // `graveyard` deletes it.
    return *new SceneObject(std::move(name), parent.Get(), Lifecycle::Get().Roots());
}

SceneObject::SceneObject(std::string name, Transform* parent, TransformList& roots)
    : name(std::move(name)), isActiveInHierarchy(!parent || parent->GetObject().isActiveInHierarchy) {
    transform.Link(parent, parent ? parent->children : roots);
}

SceneObject::~SceneObject() {
    // Components may be watchers in this list, so it is dropped before they are freed.
    transform.firstWatcher = nullptr;
    components.clear();
    for (Transform& child : transform.children) delete &child.GetObject();
    // `DestroyTogether` has already unlinked the top of a destroyed tree, while its descendants
    // are still linked.
    if (transform.siblings) transform.Unlink();
}

std::string SceneObject::Path() const {
    // Builds from the root down, as in "/Rails/Bridge", the form that `ObjectPath` reads from the
    // top of the scene.
    return (transform.parent ? transform.parent->GetObject().Path() : "") + "/" + name;
}

void SceneObject::SetLayer(Layer newLayer) {
    layer = newLayer;
    transform.MarkStale();
}

void SceneObject::SetActive(bool active) {
    isActiveSelf = active;
    Lifecycle::Get().RefreshActivity(*this);
}

SceneComponent& SceneObject::AddComponent(const TypeInfo& type) {
    SceneComponent& component = AttachPreset(type);
    Awaken(component);
    return component;
}

SceneComponent& SceneObject::Attach(const TypeInfo& type) {
    // Must come before the `static_cast`, which checks nothing itself.
    if (!SceneComponent::IsComponent(type)) throw DataError("{} is not a component", type.Name());
    auto* component = static_cast<SceneComponent*>(type.Create().release());
    component->object = this;
    component->type = &type;
    // The reference stays valid as the vector grows, since the component has its own allocation.
    return *components.emplace_back(component);
}

SceneComponent& SceneObject::AttachPreset(const TypeInfo& type) {
    // A destroyed object stays in memory until the frame ends, so it can still be reached here.
    if (!IsAlive()) NullReference::Throw(typeid(this));
    SceneComponent& component = Attach(type);
    SceneLoader::Get().ApplyPreset(component);
    return component;
}

void SceneObject::Awaken(SceneComponent& component) { Lifecycle::Get().Awaken(component); }

// `DestroyLater` ignores null and treats a negative delay as zero.
void Destroy(Ref<SceneObject> object, float delay) { Lifecycle::Get().DestroyLater(object, delay); }

void Destroy(Ref<SceneComponent> component, float delay) { Lifecycle::Get().DestroyLater(component, delay); }

void DestroyImmediately(Ref<SceneObject> object) {
    // The hooks have run when this returns, but the memory remains until `RunDestruction`.
    if (object) Lifecycle::Get().DestroyNow(*object);
}

void DestroyImmediately(Ref<SceneComponent> component) {
    if (component) Lifecycle::Get().DestroyNow(*component);
}
