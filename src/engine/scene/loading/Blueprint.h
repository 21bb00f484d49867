#pragma once

#include "engine/scene/ObjectPath.h"

/// An object and all under it as data, with the names of types and fields already looked up.
/// A mistake is logged with the file and the object's path, and what is wrong is left out.
class Blueprint {
public:
    /// `data` and `file` must outlive the blueprint.
    Blueprint(const Value& data, const std::string& file, const std::string& parentPath = "");

    /// Makes the objects and their components under `parent`, or else among `roots`, and runs no hook.
    SceneObject& Construct(Transform* parent, TransformList& roots) const;

    /// Sets the fields of what `Construct` made. Everything that they refer to must have been constructed.
    void SetFields(SceneObject& object, const SceneObject* boundary, ObjectPath::ScenePaths scenePaths) const;

private:
    struct Assignment {
        const FieldInfo* field;
        const Value* value;
    };

    struct Part {
        const TypeInfo* type;
        std::vector<Assignment> assignments;
    };

    void ReadKey(std::string_view key, const Value& value);
    void ReadPart(std::string_view key, const Value& fields);

    template <class Work>
    void Reporting(std::string_view subject, Work work) const;

    const std::string* file;
    std::string path;
    std::string name;
    std::string tag;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    Layer layer;
    bool isActive = true;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};
