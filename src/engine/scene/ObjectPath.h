#pragma once

#include "engine/scene/SceneObject.h"

/// How data names objects, seen from the object that holds the data. Inactive objects are found too.
///
///     .                 the object itself          ..  and  ../Lamp     its parent, and a sibling
///     /Rails/Bridge     from the top of the scene
///     Hinge             the nearest object of that name: below this one, else this one, else on or below its
///     Body/Head         parent, and so on outwards. A template never looks beyond its own root.
///
/// The field's type picks among the object, its transform and its components, and takes the first that fits.
/// "Path:Type" picks a component by its type's name, and "Path:Type#2" the second such.
class ObjectPath final : public ReadContext {
public:
    enum class ScenePaths { Follow, Postpone };

    /// `boundary` is the root of the template being built, if any.
    explicit ObjectPath(SceneObject& origin, const SceneObject* boundary = nullptr,
                        ScenePaths scenePaths = ScenePaths::Follow)
        : origin(origin), boundary(boundary), scenePaths(scenePaths) {}

    Ref<Object> Find(std::string_view path, TypeTest test) const override;

    /// Null when there is none.
    Ref<SceneObject> FindObject(std::string_view path) const;
    /// `part` is "SceneObject", "Transform", "Type" or "Type#2". Null when there is none.
    static Ref<Object> FindPart(SceneObject& object, std::string_view part);

private:
    Ref<Transform> FindNearest(std::string_view path) const;

    SceneObject& origin;
    const SceneObject* boundary;
    ScenePaths scenePaths;
};
