/*
 * Reads, writes and calls reflected members for the debug window, and logs requests that cannot be
 * met. A descriptor wraps one member of a type without any object; an instance pairs it with the
 * object it applies to, or with none for a static member. GetDynamicDebugMembers makes
 * descriptors, Create pairs them, and the Invoke, GetValue and SetValue helpers lead from the pair
 * back to the descriptor. There the object is checked before the member is touched and, for
 * writes, the kind of the value too.
 */
#include "devtools/members/MemberDescriptors.h"

#include "devtools/members/ParseUtilities.h"
#include "engine/base/Log.h"

namespace Pellimore::DebugWindow {
namespace {

using namespace Models;

/// A name for what a value holds, for messages.
std::string KindOf(const Value& value) {
    // The integer test precedes the number test, so a value that passes both is called an integer.
    // Whatever passes no test is called numbers; CanSetWith has dealt with null before it asks.
    if (value.IsBool()) return "bool";
    if (value.IsInteger()) return "integer";
    if (value.IsNumber()) return "number";
    if (value.IsText()) return "text";
    if (value.IsList()) return "list";
    if (value.IsMap()) return "map";
    if (value.IsObject()) return "object";
    return "numbers";
}

// Decides who may be set to null. Text, enums, vectors and colors count as value types here, so
// only references and lists accept it.
bool IsValueType(const ValueType& type) { return type.kind != ValueKind::Reference && type.kind != ValueKind::List; }

/// Whether the value holds something of the kind that the type stores.
bool Fits(const ValueType& type, const Value& value) {
    switch (type.kind) {
        case ValueKind::Bool: return value.IsBool();
        case ValueKind::Integer: return value.IsInteger();
        case ValueKind::Float: return value.IsNumber();
        case ValueKind::Text: return value.IsText();
        // An enum may come as a name or as a number. Only the kind is tested, so whether such an
        // enumerator exists is left to the member's Set.
        case ValueKind::Enum: return value.IsText() || value.IsInteger();
        case ValueKind::Vector:
        case ValueKind::Color: return value.IsNumbers() || value.IsList();
        case ValueKind::Reference: return value.IsObject();
        case ValueKind::List: return value.IsList();
        case ValueKind::Other: return true;
    }
    return false;
}

// A static member comes with a null reference, which must not be dereferenced; it gets an empty
// Instance instead.
Instance Bound(const Ref<Object>& instance) { return instance ? Instance(*instance) : Instance(); }

/// Writes through the reflected member; what it refuses is logged.
void Store(const FieldInfo& field, const Ref<Object>& instance, const Value& value) {
    // A standard exception thrown by the member ends here as a log line, so a refused value does
    // not unwind into the caller.
    try {
        field.Set(Bound(instance), value);
    } catch (const std::exception& failure) {
        Log::Error("Cannot set {}: {}", field.Name(), failure.what());
    }
}

}  // namespace

// The caller's words are put straight before the name and so must end in a space: "Attempted to
// set non-static field " and a member "speed" give "Attempted to set non-static field speed
// without an object instance". Static members pass without an object.
bool MemberDescriptor::HasInstance(const Ref<Object>& instance, std::string_view what) const {
    if (instance || IsStatic()) return true;
    Log::Error("{}{} without an object instance", what, Name());
    return false;
}

Value FieldDescriptor::GetValue(Ref<Object> instance) const {
    // A default Value is returned when there is no object to read from; the error has already been
    // logged.
    if (!HasInstance(instance, "Attempted to get non-static field ")) return {};
    return field.Get(Bound(instance));
}

void FieldDescriptor::SetValue(const Value& value, Ref<Object> instance) const {
    if (!HasInstance(instance, "Attempted to set non-static field ")) return;
    // CanSetWith logs its own reason, so a refusal needs no message here.
    if (MemberDescriptorUtilities::CanSetWith(field.Type(), value)) Store(field, instance, value);
}

Value PropertyDescriptor::GetValue(Ref<Object> instance) const {
    if (!HasInstance(instance, "Attempted to get non-static property ")) return {};
    return field.Get(Bound(instance));
}

void PropertyDescriptor::SetValue(const Value& value, Ref<Object> instance) const {
    // Tested before the object, so a read-only property gives this one message whether or not an
    // object was passed.
    if (IsReadOnly()) return Log::Error("Attempted to set read only property {}", Name());
    if (!HasInstance(instance, "Attempted to set non-static property ")) return;
    if (MemberDescriptorUtilities::CanSetWith(field.Type(), value)) Store(field, instance, value);
}

// Arguments go to the operation as given, without the kind check that writes get.
void MethodDescriptor::Invoke(const std::vector<Value>& parameters, Ref<Object> instance) const {
    if (!HasInstance(instance, "Attempted to Invoke non-static method ")) return;
    const Value result = operation.Invoke(Bound(instance), parameters);
    // The log is the only place the result goes, as in "Type.Method() [5]"; operations without a
    // result log nothing.
    if (operation.HasResult()) Log::Info("{}.{}() [{}]", DeclaringType().Name(), Name(), result.ToString());
}

// Reflection supplies only the types here, so the names are made from the position: two parameters
// become arg0 and arg1.
std::vector<ParameterDescription> MethodDescriptor::GetParameters() const {
    std::vector<ParameterDescription> parameters;
    for (const OperationInfo::Parameter type : operation.Parameters()) {
        // The start value matches the parameter's kind. Kinds not listed below, such as enums,
        // vectors and references, keep a default Value.
        Value zero;
        if (type->kind == ValueKind::Bool) zero = false;
        if (type->kind == ValueKind::Integer) zero = 0;
        if (type->kind == ValueKind::Float) zero = 0.0;
        if (type->kind == ValueKind::Text) zero = "";
        parameters.push_back({fmt::format("arg{}", parameters.size()), type, zero});
    }
    return parameters;
}

// Collects the attributes that are also debug modifiers. The pointers are borrowed, so the member
// must outlive every descriptor that holds them.
DebugModifiers MemberDescriptorUtilities::ModifiersOf(const MemberInfo& member) {
    DebugModifiers modifiers;
    for (const auto& attribute : member.Attributes()) {
        if (const auto* modifier = dynamic_cast<const IDebugModifier*>(attribute.get())) modifiers.push_back(modifier);
    }
    return modifiers;
}

MemberDescriptorPtr MemberDescriptorUtilities::CreateValueDescriptor(const TypeInfo& type, const MemberInfo* member,
                                                                     const IDebugInfo* debugInfo,
                                                                     DebugModifiers modifiers) {
    // The cast sorts out operations, for which the result is null. Properties share FieldInfo with
    // plain fields but need their own descriptor because they can be read-only.
    const auto* field = dynamic_cast<const FieldInfo*>(member);
    if (!field) return nullptr;
    if (field->IsProperty()) return std::make_shared<PropertyDescriptor>(type, *field, debugInfo, std::move(modifiers));
    return std::make_shared<FieldDescriptor>(type, *field, debugInfo, std::move(modifiers));
}

MemberDescriptorPtr MemberDescriptorUtilities::CreateMethodDescriptor(const TypeInfo& type, const MemberInfo* member,
                                                                      const IDebugInfo* debugInfo,
                                                                      DebugModifiers modifiers) {
    const auto* operation = dynamic_cast<const OperationInfo*>(member);
    if (!operation) return nullptr;
    return std::make_shared<MethodDescriptor>(type, *operation, debugInfo, std::move(modifiers));
}

std::vector<MemberDescriptorPtr> MemberDescriptorUtilities::GetDynamicDebugMembers(
    const TypeInfo& type, MemberSelection flags, const IDebugInfo* dynamicDebugInfoInstance) {
    std::vector<MemberDescriptorPtr> descriptors;
    for (const MemberInfo* member : type.Members()) {
        // Keeps one side only: Static takes static members, and any other selection takes instance
        // members.
        if (member->IsStatic() != (flags == MemberSelection::Static)) continue;
        DebugModifiers modifiers = ModifiersOf(*member);
        MemberDescriptorPtr descriptor =
            dynamic_cast<const FieldInfo*>(member)
                ? CreateValueDescriptor(type, member, dynamicDebugInfoInstance, std::move(modifiers))
                : CreateMethodDescriptor(type, member, dynamicDebugInfoInstance, std::move(modifiers));
        // A member that is neither a field nor an operation yields null and is left out.
        if (descriptor) descriptors.push_back(std::move(descriptor));
    }
    return descriptors;
}

// A custom name is used exactly as written; only the member's own name is reshaped for reading.
std::string MemberDescriptorUtilities::GetUserFacingName(const IMemberDescriptor& descriptor) {
    if (const auto* custom = TryGetModifier<Attributes::ICustomName>(descriptor)) return custom->Name();
    return ParseUtilities::PretifyCamelCase(descriptor.Name());
}

bool MemberDescriptorUtilities::CanSetWith(const ValueType& targetType, const Value& value) {
    // Null is settled first because Fits would turn it away from references and lists that may
    // hold it, or let it into the Other kind.
    if (value.IsNull()) {
        if (!IsValueType(targetType)) return true;
        Log::Error("Cannot set value type {} to null.", targetType.Name());
        return false;
    }
    if (Fits(targetType, value)) return true;
    Log::Error("Cannot convert from {} to {}", KindOf(value), targetType.Name());
    return false;
}

// Picks the wrapper by what the descriptor can do. A null descriptor fails both casts and gives
// null. No object is demanded here; a missing one shows up only when the member is used.
MemberInstancePtr MemberInstanceUtilities::Create(const MemberDescriptorPtr& descriptor, Ref<Object> instance) {
    if (auto method = std::dynamic_pointer_cast<const IMethodDescriptor>(descriptor)) {
        return std::make_shared<MethodInstance>(std::move(method), instance);
    }
    if (auto field = std::dynamic_pointer_cast<const IFieldDescriptor>(descriptor)) {
        return std::make_shared<FieldInstance>(std::move(field), instance);
    }
    return nullptr;
}

// The pair supplies both the descriptor and its object, so a caller cannot mix up members and
// objects. GetValue and SetValue work the same way.
void MemberInstanceUtilities::Invoke(const IMethodInstance& method, const std::vector<Value>& parameters) {
    method.MethodDescriptor().Invoke(parameters, method.Instance());
}

Value MemberInstanceUtilities::GetValue(const IFieldInstance& field) {
    return field.FieldDescriptor().GetValue(field.Instance());
}

void MemberInstanceUtilities::SetValue(const IFieldInstance& field, const Value& value) {
    field.FieldDescriptor().SetValue(value, field.Instance());
}

}  // namespace Pellimore::DebugWindow
