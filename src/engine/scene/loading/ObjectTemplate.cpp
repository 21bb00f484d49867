/*
 * Holds a template's data with the blueprint read from it, and builds every copy from that
 * blueprint. `Link` makes a prototype outside the scene that is never awakened; `Instantiate`
 * makes living copies among the scene's objects.
 */
#include "engine/scene/loading/ObjectTemplate.h"

#include "engine/assets/ContentFiles.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/loading/Blueprint.h"

AssetRef<ObjectTemplate> ObjectTemplate::Load(const std::string& name) {
    const std::string stem = "templates/" + name;
    // The content is read from the .json file, while messages name the .yaml one.
    return MakeAsset<ObjectTemplate>(ContentFiles::Get().ReadJson(stem + ".json"), stem + ".yaml");
}

// The blueprint keeps pointers to its arguments, so it is given the members, not the parameters of
// the same names, which have been moved from. `data` and `file` must stay declared before
// `blueprint`, so as to be initialised first.
ObjectTemplate::ObjectTemplate(Value data, std::string file)
    : data(std::move(data)), file(std::move(file)), blueprint(std::make_unique<Blueprint>(this->data, this->file)) {}

// Defined here because destroying the `unique_ptr` needs the complete `Blueprint`, which the
// header only declares.
ObjectTemplate::~ObjectTemplate() = default;

void ObjectTemplate::Link() {
    prototype.reset(&blueprint->Construct(nullptr, outsideScene));
    blueprint->SetFields(*prototype, prototype.get(), ObjectPath::ScenePaths::Postpone);
}

const SceneObject& ObjectTemplate::Prototype() const { return *Ref(prototype.get()); }

Ref<SceneObject> ObjectTemplate::Instantiate(Ref<Transform> parent,
                                             const std::function<void(Transform&)>& place) const {
    SceneObject& copy = blueprint->Construct(parent.Get(), Lifecycle::Get().Roots());
    blueprint->SetFields(copy, &copy, ObjectPath::ScenePaths::Follow);
    // Runs after the fields are set and before `Awaken`, so that the hooks already see the final
    // pose.
    if (place) place(copy.GetTransform());
    Lifecycle::Get().Awaken(std::array{&copy});
    return copy;
}

Ref<SceneObject> Instantiate(const AssetRef<ObjectTemplate>& original, Ref<Transform> parent) {
    return original->Instantiate(parent, nullptr);
}

Ref<SceneObject> Instantiate(const AssetRef<ObjectTemplate>& original, Vec3 position, Quat rotation,
                             Ref<Transform> parent) {
    // Only position and rotation are replaced; the scale stays the template's. Capturing by
    // reference works because the function is called before `Instantiate` returns.
    return original->Instantiate(parent, [&](Transform& root) { root.SetPositionAndRotation(position, rotation); });
}
