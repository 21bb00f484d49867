/*
 * Turns the loaded scene into one tree of values, from objects to their components to the fields
 * of those, and writes it as JSON. The whole tree is built before the file is opened.
 */
#include "playtest/measure/Dump.h"

#include <fstream>

#include "engine/scene/Scene.h"
#include "playtest/script/PlayFailure.h"

namespace Playtest {
namespace {

/// A getter may need what its component has not been given yet. That is no fault of the game's.
Value ValueOf(const FieldInfo& field, const SceneComponent& component) {
    try {
        // Just a null reference is swallowed, leaving an empty value under the field's name; any
        // other exception ends the dump.
        return field.Get(component);
    } catch (const NullReference&) {
        return {};
    }
}

Value DescriptionOf(const SceneComponent& component) {
    Value::Map fields;
    for (const FieldInfo* field : component.Type().Fields()) {
        fields.push_back({std::string(field->Name()), ValueOf(*field, component)});
    }
    return Value::Map{{"type", component.Type().Name()}, {"fields", std::move(fields)}};
}

Value DescriptionOf(const SceneObject& object) {
    Value::List components;
    for (const auto& component : object.Components()) components.push_back(DescriptionOf(*component));
    const Transform& transform = object.GetTransform();
    return Value::Map{
        {"path", object.Path()},
        {"active", object.IsActiveInHierarchy()},
        {"position", transform.Position()},
        {"rotation", transform.EulerAngles()},
        {"scale", transform.WorldScale()},
        {"components", std::move(components)},
    };
}

}  // namespace

void SaveDump(const std::string& path) {
    Value::List objects;
    // Inactive objects are listed too; their "active" entry tells them apart.
    for (const Ref<SceneObject> object : Scene::Objects(Inactive::Include)) objects.push_back(DescriptionOf(*object));
    const Value dump = Value::Map{{"scene", Scene::Name()}, {"time", Time::Now()}, {"objects", std::move(objects)}};

    std::ofstream file(path);
    // The flush in std::endl matters: it brings out a failed write before the stream is tested. A
    // file that could not be opened fails the same test.
    if (!(file << dump.ToJson(true) << std::endl)) throw PlayFailure("cannot write {}", path);
}

}  // namespace Playtest
