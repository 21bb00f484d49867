/*
 * Reads an object's data into a tree of blueprints, resolving type and field names once, and
 * builds live objects from it in two passes. `Construct` makes all the objects and components, and
 * `SetFields` then fills them in, so a field can refer to an object built after its own. Mistakes
 * are caught around single keys, components and fields, so that the rest still loads.
 */
#include "engine/scene/loading/Blueprint.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneComponent.h"

template <class Work>
void Blueprint::Reporting(std::string_view subject, Work work) const {
    try {
        work();
    } catch (const std::exception& failure) {
        Log::Error("{}: {}: {}: {}", *file, path, subject, failure.what());
    }
}

Blueprint::Blueprint(const Value& data, const std::string& file, const std::string& parentPath)
    : file(&file), name(FromValue<std::string>(data["name"])) {
    // Set before any key is read, because error messages and the children's own paths start from
    // it: "/Rails" and "Bridge" give "/Rails/Bridge".
    path = parentPath + "/" + name;
    for (const auto& [key, value] : data.AsMap()) Reporting(key, [&] { ReadKey(key, value); });
}

void Blueprint::ReadKey(std::string_view key, const Value& value) {
    if (key == "position") {
        position = FromValue<Vec3>(value);
    } else if (key == "rotation") {
        rotation = FromValue<Quat>(value);
    } else if (key == "scale") {
        scale = FromValue<Vec3>(value);
    } else if (key == "active") {
        isActive = value.AsBool();
    } else if (key == "layer") {
        layer = FromValue<Layer>(value);
    } else if (key == "tag") {
        tag = value.AsText();
    } else if (key == "components") {
        for (const auto& [type, fields] : value.AsMap()) Reporting(type, [&] { ReadPart(type, fields); });
    } else if (key == "children") {
        for (const Value& child : value.AsList()) children.emplace_back(child, *file, path);
    } else if (key != "name") {
        // `name` passes because the constructor has read it already. The error is logged by the
        // `Reporting` around this key, and the other keys are still read.
        throw DataError("unknown key");
    }
}

void Blueprint::ReadPart(std::string_view key, const Value& fields) {
    // What follows '#' only keeps map keys distinct, so one object can have two components of a
    // type: "Wheel#2" looks up "Wheel".
    const TypeInfo& type = TypeRegistry::Get().Find(key.substr(0, key.find('#')));
    if (!type.IsNamed("SceneComponent") || !type.CanCreate()) throw DataError("cannot be put on an object");
    Part& part = parts.emplace_back(Part{&type});
    for (const auto& [field, value] : fields.AsMap()) {
        // Stores a pointer to the value, not a copy, which is why the data must outlive the
        // blueprint. A field that fails the lookup is left out alone.
        Reporting(key, [&] { part.assignments.push_back({&type.GetField(field), &value}); });
    }
}

SceneObject& Blueprint::Construct(Transform* parent, TransformList& roots) const {
    // Not a leak: the constructor links the object into its parent's children or into `roots`,
    // which own it.
    SceneObject& object = *new SceneObject(name, parent, roots);
    if (!tag.empty()) object.tag = tag;
    object.layer = layer;
    object.isActiveSelf = isActive;
    // Can only switch it off, so an active object under an inactive parent stays inactive in the
    // hierarchy.
    object.isActiveInHierarchy &= isActive;
    object.transform.SetLocalPose(position, rotation, scale);

    object.components.reserve(parts.size());
    // Attached in the order of `parts`, since `SetFields` pairs components with parts by index.
    for (const Part& part : parts) object.Attach(*part.type);
    for (const Blueprint& child : children) child.Construct(&object.transform, roots);
    return object;
}

void Blueprint::SetFields(SceneObject& object, const SceneObject* boundary, ObjectPath::ScenePaths scenePaths) const {
    const ObjectPath context(object, boundary, scenePaths);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (const auto& [field, value] : parts[i].assignments) {
            Reporting(parts[i].type->Name(), [&] { field->Set(*object.components[i], *value, context); });
        }
    }
    // `Construct` linked the children in blueprint order, so both sequences are walked side by
    // side, up to the end of the shorter.
    auto built = object.transform.Children().begin();
    for (std::size_t i = 0; i < children.size() && built != TransformList::end(); ++i, ++built) {
        children[i].SetFields((*built).GetObject(), boundary, scenePaths);
    }
}
