/*
 * Reads a condition's words once and returns a function that can be asked again and again as the
 * game goes on. The first word picks the form; the rest are taken and a comparison's sign is
 * checked at reading time, while objects and members are looked up anew at each call. Each verdict
 * also says how things stand, for use in a message.
 */
#include "playtest/script/Condition.h"

#include "engine/scene/Scene.h"
#include "playtest/Objects.h"
#include "playtest/script/PlayFailure.h"
#include "playtest/script/Target.h"

namespace Playtest {
namespace {

/// Scripts write three decimals at most.
constexpr double Tolerance = 0.0005;

/// An object may be written as its name alone.
bool IsObjectNamed(const Value& value, const std::string& name) {
    const std::string path = value.ToString();
    // Drops what follows the last colon: "Room/Door:Lock" becomes "Room/Door", which the name
    // "Door" matches. The slash in the test keeps "TrapDoor" from matching.
    const std::string_view objectPath = std::string_view(path).substr(0, path.rfind(':'));
    return value.IsObject() && (objectPath == name || objectPath.ends_with("/" + name));
}

double NumberIn(const std::string& word) {
    const std::optional<float> number = ParseNumber(word);
    if (!number) throw PlayFailure("'{}' is not a number", word);
    return *number;
}

bool IsEqual(const Value& value, const std::string& word) {
    // Lets 0.333 equal a third. The word "null" is kept from the number parser, which would throw.
    if (value.IsNumber() && word != "null") return std::abs(value.AsFloat() - NumberIn(word)) <= Tolerance;
    // A mistyped word throws, as it would otherwise just never be equal.
    if (value.IsBool() && word != "true" && word != "false" && word != "null") {
        throw PlayFailure("'{}' is neither true nor false", word);
    }
    return value.ToString() == word || IsObjectNamed(value, word);
}

using Comparison = bool (*)(const Value& value, const std::string& word);

const std::map<std::string_view, Comparison> Comparisons = {
    {"==", IsEqual},
    {"!=", [](const Value& value, const std::string& word) { return !IsEqual(value, word); }},
    {"<",
     [](const Value& value, const std::string& word) { return !value.IsNull() && value.AsFloat() < NumberIn(word); }},
    {">",
     [](const Value& value, const std::string& word) { return !value.IsNull() && value.AsFloat() > NumberIn(word); }},
};

Condition SceneIs(const std::string& name) {
    // The copy matters: the name's reference is gone by the time the condition is asked.
    return [=] { return Verdict{Scene::Name() == name, "the scene is " + Scene::Name()}; };
}

Condition Exists(const std::string& path) {
    return [=]() -> Verdict {
        const Ref<SceneObject> object = FindObject(path);
        if (!object) return {false, fmt::format("the scene {} has no object {}", Scene::Name(), path)};
        // An inactive object, or one below an inactive parent, does not count as existing.
        return {object->IsActiveInHierarchy(), object->Path() + " is inactive"};
    };
}

Condition Shows(const std::string& path) {
    return [=]() -> Verdict {
        try {
            // The point itself is not used. Failing to find one throws, and the failure's text
            // becomes the verdict's.
            Target(path).ScreenPoint();
            return {true, path + " is on screen"};
        } catch (const PlayFailure& failure) {
            return {false, failure.what()};
        }
    };
}

Condition Compares(const MemberPath& member, Words& words) {
    const std::string sign = words.Take("the comparison");
    const auto comparison = Comparisons.find(sign);
    if (comparison == Comparisons.end()) throw PlayFailure("'{}' is not one of == != < >", sign);

    // The value's word is taken here, while the line is being read, and the member path is copied
    // because the caller's is a temporary.
    return [=, compare = comparison->second, word = words.Take("the value")]() -> Verdict {
        if (!member.Exists()) {
            return {false,
                    fmt::format("the scene {} has no object and component for {}", Scene::Name(), member.Text())};
        }
        // Read once, so that the verdict and its text speak of the same value.
        const Value value = member.Read();
        return {compare(value, word), member.Text() + " is " + value.ToString()};
    };
}

}  // namespace

Condition ReadCondition(Words& words) {
    const std::string first = words.Take("the condition");
    if (first == "scene") return SceneIs(words.Take("the scene's name"));
    if (first == "exists") return Exists(words.Take("the object"));
    if (first == "shows") return Shows(words.Take("the target"));
    return Compares(MemberPath(first), words);
}

}  // namespace Playtest
