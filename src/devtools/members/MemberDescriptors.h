/*
 * Wraps reflected members so that the debug window can list, read, write and call them without
 * knowing their C++ types. A descriptor pairs one reflected member with its debug mark and its
 * modifiers, and knows nothing of particular objects. A member instance then ties a shared
 * descriptor to an object, or to null for a static member. The utility functions run the same
 * path: ModifiersOf reads the modifiers, a Create function builds the descriptor, and
 * MemberInstanceUtilities binds it. Descriptors refer to the reflection data without owning it, so
 * that data must outlive them.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/DebugAttributes.h"
#include "engine/reflect/TypeInfo.h"

namespace Pellimore::DebugWindow {

using DebugModifiers = std::vector<const IDebugModifier*>;

class IHasDebugModifiers {
public:
    virtual ~IHasDebugModifiers() = default;
    virtual const DebugModifiers& Modifiers() const = 0;
};

namespace DebugModifierExtensions {

// The test is a dynamic_cast, so a modifier of a class derived from T counts too. An empty list
// gives false.
template <class T>
bool HasModifier(const IHasDebugModifiers& model) {
    return std::ranges::any_of(model.Modifiers(),
                               [](const IDebugModifier* each) { return dynamic_cast<const T*>(each); });
}

/// The first modifier of that kind, or null.
template <class T>
const T* TryGetModifier(const IHasDebugModifiers& model) {
    // List order decides when several modifiers match: with two of kind T, the second is never
    // returned.
    for (const IDebugModifier* each : model.Modifiers()) {
        if (const auto* found = dynamic_cast<const T*>(each)) return found;
    }
    return nullptr;
}

}  // namespace DebugModifierExtensions

using DebugModifierExtensions::HasModifier;
using DebugModifierExtensions::TryGetModifier;

namespace Models {

/// A described member that the debug window can show.
class IMemberDescriptor : public IHasDebugModifiers {
public:
    virtual std::string Name() const = 0;
    // The descriptor does not own the mark; callers must not delete it.
    virtual const IDebugInfo* DebugInfo() const = 0;
};

/// A field or a property.
class IFieldDescriptor : public virtual IMemberDescriptor {
public:
    virtual const ValueType& ValueType() const = 0;
    virtual bool IsReadOnly() const = 0;
    /// Null for a static member. A misuse is logged, and gives null.
    virtual Value GetValue(Ref<Object> instance) const = 0;
    /// A misuse, or a value that does not fit, is logged and changes nothing.
    virtual void SetValue(const Value& value, Ref<Object> instance) const = 0;
};

struct ParameterDescription {
    std::string name;
    const ::ValueType* type;
    Value defaultValue;  ///< The type's zero value: described operations have no defaults.
};

class IMethodDescriptor : public virtual IMemberDescriptor {
public:
    /// A result is logged, not returned.
    virtual void Invoke(const std::vector<Value>& parameters, Ref<Object> instance) const = 0;
    virtual std::vector<ParameterDescription> GetParameters() const = 0;
};

/// A member bound to the object that has it; none for a static member.
class IMemberInstance {
public:
    virtual ~IMemberInstance() = default;
    // The reference stays good only while something holds the descriptor. The classes below hold
    // it through a shared_ptr, so keep the member instance alive while using it.
    virtual const IMemberDescriptor& MemberDescriptor() const = 0;
    virtual Ref<Object> Instance() const = 0;
};

class IFieldInstance : public IMemberInstance {
public:
    // Gives the same descriptor as MemberDescriptor(), already typed. IMemberDescriptor is a
    // virtual base, so a static_cast from it back to IFieldDescriptor does not compile; without
    // this method callers would need a dynamic_cast.
    virtual const IFieldDescriptor& FieldDescriptor() const = 0;
};

class IMethodInstance : public IMemberInstance {
public:
    virtual const IMethodDescriptor& MethodDescriptor() const = 0;
};

using MemberDescriptorPtr = std::shared_ptr<const IMemberDescriptor>;
using MemberInstancePtr = std::shared_ptr<const IMemberInstance>;

/// What descriptors share: the reflected member, its debug mark and its modifiers.
class MemberDescriptor : public virtual IMemberDescriptor {
public:
    // The modifiers are taken by value and moved in, so a caller that still needs its list passes
    // a copy and one that does not can move it. The type and the member are kept by reference:
    // never pass temporaries.
    MemberDescriptor(const TypeInfo& declaringType, const MemberInfo& member, const IDebugInfo* debugInfo,
                     DebugModifiers modifiers)
        : declaringType(declaringType), member(member), debugInfo(debugInfo), modifiers(std::move(modifiers)) {}

    std::string Name() const override { return std::string(member.Name()); }
    const IDebugInfo* DebugInfo() const override { return debugInfo; }
    const DebugModifiers& Modifiers() const override { return modifiers; }
    // Not part of IMemberDescriptor, so code that holds only the interface cannot ask this without
    // a cast.
    bool IsStatic() const { return member.IsStatic(); }
    const MemberInfo& GetMemberInfo() const { return member; }
    const TypeInfo& DeclaringType() const { return declaringType; }

protected:
    /// Logs and says false for an instance member without an instance.
    bool HasInstance(const Ref<Object>& instance, std::string_view what) const;

private:
    // Being references, these two also make descriptors impossible to assign; they are shared by
    // pointer instead.
    const TypeInfo& declaringType;
    const MemberInfo& member;
    const IDebugInfo* debugInfo;
    // The descriptor owns the list but not the modifiers that it points to.
    DebugModifiers modifiers;
};

// Both bases derive virtually from IMemberDescriptor, so there is one such part, and Name,
// DebugInfo and Modifiers from MemberDescriptor also serve the IFieldDescriptor side. Without
// `virtual` on either base those methods would stay pure there and the class could not be created.
class FieldDescriptor : public MemberDescriptor, public IFieldDescriptor {
public:
    FieldDescriptor(const TypeInfo& declaringType, const FieldInfo& field, const IDebugInfo* debugInfo,
                    DebugModifiers modifiers)
        : MemberDescriptor(declaringType, field, debugInfo, std::move(modifiers)), field(field) {}

    // The leading :: is needed because inside this class the plain name ValueType means the
    // method.
    const ::ValueType& ValueType() const override { return field.Type(); }
    bool IsReadOnly() const override { return false; }
    Value GetValue(Ref<Object> instance) const override;
    void SetValue(const Value& value, Ref<Object> instance) const override;

protected:
    // The same object as the base's member, kept under its own type so that neither this class nor
    // PropertyDescriptor has to cast down from MemberInfo.
    const FieldInfo& field;
};

// Being a FieldDescriptor, a property passes wherever an IFieldDescriptor is expected; only its
// read-only answer and its access to the value differ.
class PropertyDescriptor : public FieldDescriptor {
public:
    using FieldDescriptor::FieldDescriptor;

    bool IsReadOnly() const override { return field.IsReadOnly(); }
    Value GetValue(Ref<Object> instance) const override;
    void SetValue(const Value& value, Ref<Object> instance) const override;
};

// Uses the same virtual base arrangement as FieldDescriptor, so the shared methods come from
// MemberDescriptor.
class MethodDescriptor : public MemberDescriptor, public IMethodDescriptor {
public:
    MethodDescriptor(const TypeInfo& declaringType, const OperationInfo& operation, const IDebugInfo* debugInfo,
                     DebugModifiers modifiers)
        : MemberDescriptor(declaringType, operation, debugInfo, std::move(modifiers)), operation(operation) {}

    void Invoke(const std::vector<Value>& parameters, Ref<Object> instance) const override;
    std::vector<ParameterDescription> GetParameters() const override;

private:
    const OperationInfo& operation;
};

class FieldInstance : public IFieldInstance {
public:
    // The descriptor must not be null: both accessors dereference it unchecked. The instance may
    // be null, which is how a static member is bound.
    FieldInstance(std::shared_ptr<const IFieldDescriptor> descriptor, Ref<Object> instance)
        : descriptor(std::move(descriptor)), instance(instance) {}

    const IMemberDescriptor& MemberDescriptor() const override { return *descriptor; }
    const IFieldDescriptor& FieldDescriptor() const override { return *descriptor; }
    Ref<Object> Instance() const override { return instance; }

private:
    std::shared_ptr<const IFieldDescriptor> descriptor;
    Ref<Object> instance;
};

class MethodInstance : public IMethodInstance {
public:
    MethodInstance(std::shared_ptr<const IMethodDescriptor> descriptor, Ref<Object> instance)
        : descriptor(std::move(descriptor)), instance(instance) {}

    const IMemberDescriptor& MemberDescriptor() const override { return *descriptor; }
    const IMethodDescriptor& MethodDescriptor() const override { return *descriptor; }
    Ref<Object> Instance() const override { return instance; }

private:
    std::shared_ptr<const IMethodDescriptor> descriptor;
    Ref<Object> instance;
};

}  // namespace Models

// Picks one side only; a caller that wants both static and instance members has to ask twice.
enum class MemberSelection { Static, Instance };

namespace MemberDescriptorUtilities {

/// The type's members of that kind, each with `dynamicDebugInfoInstance` as its mark, in the order described.
std::vector<Models::MemberDescriptorPtr> GetDynamicDebugMembers(const TypeInfo& type, MemberSelection flags,
                                                                const IDebugInfo* dynamicDebugInfoInstance);
// The attribute mapping calls this for members that are a FieldInfo and CreateMethodDescriptor for
// the rest, so the kind is settled before the call.
Models::MemberDescriptorPtr CreateValueDescriptor(const TypeInfo& type, const MemberInfo* member,
                                                  const IDebugInfo* debugInfo, DebugModifiers modifiers);
Models::MemberDescriptorPtr CreateMethodDescriptor(const TypeInfo& type, const MemberInfo* member,
                                                   const IDebugInfo* debugInfo, DebugModifiers modifiers);
/// A custom name, else the member's own made readable.
std::string GetUserFacingName(const Models::IMemberDescriptor& descriptor);
/// Logs why not.
bool CanSetWith(const ValueType& targetType, const Value& value);
DebugModifiers ModifiersOf(const MemberInfo& member);

}  // namespace MemberDescriptorUtilities

namespace MemberInstanceUtilities {

// Pass a null instance for a static member, as the attribute mapping does.
Models::MemberInstancePtr Create(const Models::MemberDescriptorPtr& descriptor, Ref<Object> instance);
void Invoke(const Models::IMethodInstance& method, const std::vector<Value>& parameters);
Value GetValue(const Models::IFieldInstance& field);
void SetValue(const Models::IFieldInstance& field, const Value& value);

}  // namespace MemberInstanceUtilities
}  // namespace Pellimore::DebugWindow
