#pragma once

#include "engine/reflect/MemberInfo.h"

/// A type's table of members. Made once by `TypeOf<T>()` and kept until the process ends.
class TypeInfo {
public:
    using Factory = Object* (*)();

    TypeInfo(std::type_index id, Factory factory, unsigned hooks);

    /// The table of an object's own class. Throws `DataError` when nothing has described it.
    static const TypeInfo& Of(const Object& object);

    std::type_index Id() const { return id; }
    /// Without namespaces.
    const std::string& Name() const { return name; }
    const TypeInfo* Base() const { return base; }
    /// Whether this type or one of its described bases has that name.
    bool IsNamed(std::string_view wanted) const;

    /// Within a phase of the frame, lower priorities run first.
    int Priority() const { return priority; }
    /// Which of a component's hooks this type overrides.
    unsigned Hooks() const { return hooks; }

    /// False for an abstract type, or one whose constructor needs arguments.
    bool CanCreate() const { return factory != nullptr; }
    std::unique_ptr<Object> Create() const;

    // In the order described, a base's first.
    std::span<const MemberInfo* const> Members() const { return members; }
    std::span<const FieldInfo* const> Fields() const { return fields; }
    std::span<const InjectionPoint* const> InjectionPoints() const { return injectionPoints; }

    const FieldInfo* FindField(std::string_view wanted) const;
    const OperationInfo* FindOperation(std::string_view wanted) const;
    // The same, throwing `DataError` when there is none.
    const FieldInfo& GetField(std::string_view wanted) const;
    const OperationInfo& GetOperation(std::string_view wanted) const;

    /// Sets the fields that the map `values` names.
    void ReadFields(Instance instance, const Value& values, const ReadContext& context = ReadContext::None()) const;
    /// A map of every field and property.
    Value WriteFields(Instance instance) const;

private:
    template <class>
    friend class TypeBuilder;

    void Inherit(const TypeInfo& from);
    // Members are never freed: tables last as long as the process.
    MemberInfo& Add(FieldInfo* field);
    MemberInfo& Add(OperationInfo* operation);
    void Add(InjectionPoint* point);

    std::type_index id;
    std::string name;
    Factory factory;
    unsigned hooks;
    int priority = 0;
    const TypeInfo* base = nullptr;
    std::vector<const MemberInfo*> members;
    std::vector<const FieldInfo*> fields;
    std::vector<const OperationInfo*> operations;
    std::vector<const InjectionPoint*> injectionPoints;
};
