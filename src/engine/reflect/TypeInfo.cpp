/*
 * Keeps the member tables through which data finds, reads, sets and creates described types by
 * name. A table registers itself under its type id when constructed, and is then filled by `Add`
 * with its own members and by `Inherit` with its base's. Base members stand first in each vector,
 * and both the order of output and the hiding of base members by derived ones rest on that.
 */
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/TypeName.h"

namespace {

std::unordered_map<std::type_index, const TypeInfo*>& DescribedTypes() {
    // Made on first use and never destroyed, so it is there for tables built during static
    // initialisation, in whatever order, and for lookups during exit.
    static auto& types = *new std::unordered_map<std::type_index, const TypeInfo*>;
    return types;
}

/// Searches from the back, so that a derived type's member hides its base's.
template <class Member>
const Member* FindNamed(const std::vector<const Member*>& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto* each) { return each->Name() == name; });
    return found == members.rend() ? nullptr : *found;
}

// The two vectors must be different ones, since `insert` may not take a range from the vector it
// changes.
template <class T>
void Prepend(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.begin(), from.begin(), from.end());
}

}  // namespace

TypeInfo::TypeInfo(std::type_index id, Factory factory, unsigned hooks)
    : id(id), name(ShortTypeName(id)), factory(factory), hooks(hooks) {
    // Stores the address before any member is added, so the table must stay where it is for as
    // long as lookups happen.
    DescribedTypes()[id] = this;
}

const TypeInfo& TypeInfo::Of(const Object& object) {
    // `typeid` on a reference gives the object's dynamic class, and the match is exact: a derived
    // class whose own table has not been built is not found through its base.
    const auto found = DescribedTypes().find(typeid(object));
    if (found == DescribedTypes().end()) throw DataError("{} is not described", ShortTypeName(typeid(object)));
    return *found->second;
}

bool TypeInfo::IsNamed(std::string_view wanted) const { return name == wanted || (base && base->IsNamed(wanted)); }

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!factory) throw DataError("{} cannot be created", name);
    // The factory returns a bare `new` object, and ownership passes to the caller here.
    return std::unique_ptr<Object>(factory());
}

const FieldInfo* TypeInfo::FindField(std::string_view wanted) const { return FindNamed(fields, wanted); }

const OperationInfo* TypeInfo::FindOperation(std::string_view wanted) const { return FindNamed(operations, wanted); }

const FieldInfo& TypeInfo::GetField(std::string_view wanted) const {
    const FieldInfo* field = FindField(wanted);
    if (!field) throw DataError("{} has no field '{}'", name, wanted);
    return *field;
}

const OperationInfo& TypeInfo::GetOperation(std::string_view wanted) const {
    const OperationInfo* operation = FindOperation(wanted);
    if (!operation) throw DataError("{} has no operation '{}'", name, wanted);
    return *operation;
}

void TypeInfo::ReadFields(Instance instance, const Value& values, const ReadContext& context) const {
    // Fields are set in the map's order, so a repeated key ends with its last value, and a failure
    // leaves the earlier fields set. A null `values` counts as an empty map and changes nothing.
    for (const auto& [key, value] : values.AsMap()) GetField(key).Set(instance, value, context);
}

Value TypeInfo::WriteFields(Instance instance) const {
    Value::Map values;
    for (const FieldInfo* field : fields) {
        // The entry is added before the getter runs, so a field whose getter meets a null
        // reference still appears, with a null value.
        Value& value = values.emplace_back(Value::Entry{std::string(field->Name())}).value;
        try {
            value = field->Get(instance);
        } catch (const NullReference&) {
            value = {};  // A property that reads through a reference which is not set yet.
        }
    }
    return values;
}

void TypeInfo::Inherit(const TypeInfo& from) {
    base = &from;
    // 0 counts as not set, so a type's own non-zero priority wins over the base's.
    if (priority == 0) priority = from.priority;
    // Putting the base's members in front gives the same order whether the base is named before or
    // after the type's own members. The pointers are copied as they stand now, so `from` must
    // already be complete.
    Prepend(members, from.members);
    Prepend(fields, from.fields);
    Prepend(operations, from.operations);
    Prepend(injectionPoints, from.injectionPoints);
}

// The same pointer goes into both lists, which keeps them in step. The returned reference lets the
// caller attach attributes with `With`.
MemberInfo& TypeInfo::Add(FieldInfo* field) {
    members.push_back(field);
    fields.push_back(field);
    return *field;
}

MemberInfo& TypeInfo::Add(OperationInfo* operation) {
    members.push_back(operation);
    operations.push_back(operation);
    return *operation;
}

void TypeInfo::Add(InjectionPoint* point) { injectionPoints.push_back(point); }
