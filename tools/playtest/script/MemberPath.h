#pragma once

#include "engine/reflect/Value.h"

namespace Playtest {

/// "Engine:Transform.position.x": an object, one of its parts, a described member, and any steps into that. The object
/// may be named through a member of another ("Platform:PlatformPeopleRespawner.PeopleAtPlatform.0:Transform.position").
/// A step is a vector's axis, a list's index or `count`, a map's key, or a member of the object referred to.
class MemberPath {
public:
    /// Throws `PlayFailure` for a text of another form.
    explicit MemberPath(std::string text);

    const std::string& Text() const { return text; }

    /// Whether the object and its part are there at present.
    bool Exists() const;
    /// Throws when they are not, or have no such member.
    Value Read() const;

private:
    std::string text;
    std::string object;
    std::string part;
    std::vector<std::string> steps;
};

}  // namespace Playtest
