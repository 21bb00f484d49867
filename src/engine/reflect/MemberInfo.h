#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Codec.h"

/// Base of what can be attached to a member for tools to read: validation rules, debug-window marks.
struct Attribute {
    virtual ~Attribute() = default;
};

/// Whose member is meant: an object, a plain record, or nothing for a static member.
class Instance {
public:
    Instance() = default;
    Instance(const Object& object) : address(const_cast<Object*>(&object)) {}

    template <class T>
    static Instance Of(const T& target) {
        if constexpr (std::derived_from<T, Object>) return target;
        Instance record;
        record.address = const_cast<T*>(&target);
        return record;
    }

    /// `T` is the type that the member was described for.
    template <class T>
    T& As() const {
        if (!address) NullReference::Throw(typeid(T*));
        if constexpr (std::derived_from<T, Object>) return static_cast<T&>(*static_cast<Object*>(address));
        return *static_cast<T*>(address);
    }

private:
    void* address = nullptr;
};

class MemberInfo {
public:
    MemberInfo(std::string_view name, bool isStatic) : name(name), isStatic(isStatic) {}
    virtual ~MemberInfo();

    std::string_view Name() const { return name; }
    bool IsStatic() const { return isStatic; }
    const std::vector<std::shared_ptr<const Attribute>>& Attributes() const { return attributes; }

    /// The first attribute of that class or interface.
    template <class A>
    const A* FindAttribute() const {
        for (const auto& attribute : attributes) {
            if (const auto* found = dynamic_cast<const A*>(attribute.get())) return found;
        }
        return nullptr;
    }

    template <std::derived_from<Attribute>... A>
    MemberInfo& With(A... added) {
        (attributes.push_back(std::make_shared<A>(std::move(added))), ...);
        return *this;
    }

private:
    std::string_view name;  ///< A literal.
    bool isStatic;
    std::vector<std::shared_ptr<const Attribute>> attributes;
};

/// A field, or a property: a value behind a getter and perhaps a setter.
class FieldInfo : public MemberInfo {
public:
    enum class Access { Field, Property, ReadOnlyProperty };

    FieldInfo(std::string_view name, bool isStatic, const ValueType& type, Access access)
        : MemberInfo(name, isStatic), type(type), access(access) {}

    const ValueType& Type() const { return type; }
    bool IsProperty() const { return access != Access::Field; }
    bool IsReadOnly() const { return access == Access::ReadOnlyProperty; }

    virtual Value Get(Instance instance) const = 0;
    /// Throws `DataError` for a value of the wrong type, and for a read-only property.
    void Set(Instance instance, const Value& value, const ReadContext& context = ReadContext::None()) const;

private:
    virtual void Store(Instance instance, const Value& value, const ReadContext& context) const = 0;

    const ValueType& type;
    Access access;
};

/// A member function that data can call by name.
class OperationInfo : public MemberInfo {
public:
    using Parameter = const ValueType*;

    OperationInfo(std::string_view name, bool isStatic, std::span<const Parameter> parameters, bool hasResult)
        : MemberInfo(name, isStatic), parameters(parameters), hasResult(hasResult) {}

    std::span<const Parameter> Parameters() const { return parameters; }
    bool HasResult() const { return hasResult; }

    /// Throws `DataError` when the arguments do not fit.
    Value Invoke(Instance instance, std::span<const Value> arguments = {}) const;

private:
    virtual Value Call(Instance instance, std::span<const Value> arguments) const = 0;

    std::span<const Parameter> parameters;
    bool hasResult;
};

/// What hands out injected services.
class IResolver {
public:
    /// Null when nothing is bound to `type` and it is optional; throws when it is not.
    virtual Ref<Object> Resolve(std::type_index type, bool isOptional) = 0;

protected:
    ~IResolver() = default;
};

/// A field or method through which an object receives services.
class InjectionPoint {
public:
    virtual ~InjectionPoint() = default;
    virtual void Inject(Instance instance, IResolver& resolver) const = 0;
};
