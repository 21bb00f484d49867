/*
 * Splits the text once, on construction, but looks the object up anew at each Exists or Read, so a
 * path may be made before its object is there. Read starts from the part and lets StepInto choose
 * the lookup by the kind of value at hand: field, axis, item or entry. An empty optional means
 * that a step does not fit, which Read turns into a failure, while a null Value is a proper
 * answer.
 */
#include "playtest/script/MemberPath.h"

#include <sstream>

#include "engine/scene/ObjectPath.h"
#include "playtest/Objects.h"
#include "playtest/script/PlayFailure.h"
#include "playtest/script/Words.h"

namespace Playtest {
namespace {

Value MemberOf(const Object& object, const std::string& name) {
    const TypeInfo& type = TypeInfo::Of(object);
    if (const FieldInfo* field = type.FindField(name)) return field->Get(object);
    std::string known;
    for (const FieldInfo* field : type.Fields()) known += fmt::format(" {}", field->Name());
    throw PlayFailure("{} has no member '{}'; it describes:{}", type.Name(), name, known);
}

std::optional<Value> AxisOf(const Value::Numbers& numbers, std::string_view name) {
    // The count bounds the search, so `z` or `b` on a value of two numbers finds nothing.
    for (int i = 0; i < numbers.count; ++i) {
        if (name == std::string_view(&"xyzw"[i], 1) || name == std::string_view(&"rgba"[i], 1))
            return numbers.values[i];
    }
    return std::nullopt;
}

std::optional<Value> ItemOf(const Value::List& list, std::string_view name) {
    if (name == "count") return list.size();
    const std::optional<float> index = ParseNumber(name);
    if (!index || *index < 0 || *index >= static_cast<float>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(*index)];
}

std::optional<Value> StepInto(const Value& value, const std::string& step) {
    // Steps beyond a null give null again instead of a failure, so a path can lead through a
    // reference that is not set.
    if (value.IsNull()) return Value();
    if (value.IsObject()) return MemberOf(*value.AsObject(), step);
    if (value.IsNumbers()) return AxisOf(value.AsNumbers(0, 4), step);
    if (value.IsList()) return ItemOf(value.AsList(), step);
    if (!value.IsMap()) return std::nullopt;
    // An entry that is itself called `count` goes before the number of entries.
    if (const Value* entry = value.Find(step)) return *entry;
    return step == "count" ? std::optional<Value>(value.AsMap().size()) : std::nullopt;
}

}  // namespace

MemberPath::MemberPath(std::string given) : text(std::move(given)) {
    // The object may itself be named through a member, so its part begins after the last colon.
    const std::size_t colon = text.rfind(':');
    // Without a colon this takes the whole text, but then no steps are found and the check below
    // refuses it.
    object = text.substr(0, colon);
    std::istringstream pieces(colon == text.npos ? "" : text.substr(colon + 1));
    std::getline(pieces, part, '.');
    for (std::string step; std::getline(pieces, step, '.');) steps.push_back(step);
    if (object.empty() || steps.empty()) throw PlayFailure("'{}' is not of the form OBJECT:Component.member", text);
}

bool MemberPath::Exists() const {
    const Ref<SceneObject> found = FindObject(object);
    return found && ObjectPath::FindPart(*found, part);
}

Value MemberPath::Read() const {
    SceneObject& owner = RequireObject(object);
    Value value(ObjectPath::FindPart(owner, part));
    if (value.IsNull()) throw PlayFailure("{} has no {}", owner.Path(), part);
    for (const std::string& step : steps) {
        std::optional<Value> next = StepInto(value, step);
        if (!next) throw PlayFailure("{} has no '{}'", value.ToString(), step);
        value = std::move(*next);
    }
    return value;
}

}  // namespace Playtest
