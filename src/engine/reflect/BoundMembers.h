/*
 * Turns typed pointers to fields, properties, functions and injection targets into objects with a
 * common, type-erased interface. Reads and writes convert between a Value and the member's own
 * type through the codecs, while operations convert each argument, make the call and convert the
 * result. Injection bypasses values and asks an IResolver for services by type. Whether a member
 * is static is worked out from its pointer type at compile time.
 */
#pragma once

#include <array>
#include <functional>

#include "engine/reflect/BasicCodecs.h"
#include "engine/reflect/MemberInfo.h"

// The members that `TypeBuilder` makes: each ties a pointer to a member of `T` to its type-erased interface.
namespace Detail {

/// Calls `function` on the instance, or without it when it is static.
template <class T, class Function, class... Args>
decltype(auto) CallOn(Instance instance, const Function& function, Args&&... args) {
    // Decided at compile time. In the static case the instance is not touched, so an empty one
    // will do.
    if constexpr (std::invocable<const Function&, T&, Args...>) {
        return std::invoke(function, instance.As<T>(), std::forward<Args>(args)...);
    } else {
        return function(std::forward<Args>(args)...);
    }
}

/// `Pointer` is a pointer to a member, or to a static variable.
template <class T, class Stored, class Pointer>
class BoundField final : public FieldInfo {
public:
    // A pointer to a static variable is an ordinary pointer, while a pointer to a member is not,
    // so std::is_pointer_v tells the two apart.
    BoundField(std::string_view name, Pointer pointer)
        : FieldInfo(name, std::is_pointer_v<Pointer>, ValueTypeOf<Stored>(), Access::Field), pointer(pointer) {}

    Value Get(Instance instance) const override { return Type().write(Address(instance)); }

private:
    void Store(Instance instance, const Value& value, const ReadContext& context) const override {
        // The codec writes straight into the member, with no temporary in between.
        Type().read(value, Address(instance), context);
    }

    Stored* Address([[maybe_unused]] Instance instance) const {
        if constexpr (std::is_pointer_v<Pointer>) {
            return pointer;
        } else {
            return &(instance.As<T>().*pointer);
        }
    }

    Pointer pointer;
};

// The value type comes from what the getter returns, without const and reference: a getter
// returning const std::string& makes a std::string property, and the setter is given a value of
// that type.
template <class T, class Getter, class Setter>
class BoundProperty final : public FieldInfo {
public:
    BoundProperty(std::string_view name, Getter getter, Setter setter)
        : FieldInfo(name, std::invocable<Getter>, ValueTypeOf<Stored>(),
                    HasSetter ? Access::Property : Access::ReadOnlyProperty),
          getter(getter),
          setter(setter) {}

    Value Get(Instance instance) const override { return ToValue<Stored>(CallOn<T>(instance, getter)); }

private:
    using Stored = std::remove_cvref_t<decltype(CallOn<T>({}, std::declval<Getter>()))>;
    // Passing nullptr as the setter makes the property read-only; Store then compiles to nothing.
    static constexpr bool HasSetter = !std::is_null_pointer_v<Setter>;

    void Store([[maybe_unused]] Instance instance, [[maybe_unused]] const Value& value,
               [[maybe_unused]] const ReadContext& context) const override {
        if constexpr (HasSetter) CallOn<T>(instance, setter, FromValue<Stored>(value, context));
    }

    Getter getter;
    Setter setter;
};

/// How a parameter travels as a value: an object taken by reference goes as a `Ref`.
template <class Declared>
struct Argument {
    using Plain = std::remove_cvref_t<Declared>;
    // Objects are recognised by their base class and travel as a Ref, so a call works with the
    // object and not with a copy.
    static constexpr bool IsObject = std::derived_from<Plain, Object>;
    using Stored = std::conditional_t<IsObject, Ref<Plain>, Plain>;

    static decltype(auto) Read(const Value& value) {
        if constexpr (IsObject) {
            return *FromValue<Stored>(value);
        } else {
            return FromValue<Stored>(value);
        }
    }

    /// Null for a type that has no codec.
    static Value Write([[maybe_unused]] const Plain& argument) {
        // A Ref to a non-const Object is needed here, so the const that the parameter added is
        // taken off again.
        if constexpr (IsObject) {
            return Value(Ref<Object>(const_cast<Plain&>(argument)));
        } else if constexpr (Encodable<Plain>) {
            return ToValue(argument);
        } else {
            return {};
        }
    }
};

// Wraps a function so that it can be called with a list of values. Result and Args are spelled out
// as template parameters so that each argument can be read as its declared type.
template <class T, class Function, class Result, class... Args>
class BoundOperation final : public OperationInfo {
public:
    BoundOperation(std::string_view name, Function function)
        : OperationInfo(name, !std::invocable<Function, T&, Args...>, Signature(), !std::is_void_v<Result>),
          function(function) {}

private:
    // Static because the constructor calls it before the base class exists. The array is a static
    // local, so the span stays valid for the rest of the program.
    static std::span<const Parameter> Signature() {
        static const std::array<Parameter, sizeof...(Args)> parameters{
            &ValueTypeOf<typename Argument<Args>::Stored>()...};
        return parameters;
    }

    Value Call(Instance instance, std::span<const Value> arguments) const override {
        // The index sequence pairs each parameter with its value: for (int, std::string),
        // arguments[0] is read as int and arguments[1] as text. The caller has to supply a value
        // for every parameter.
        return Call(instance, arguments, std::index_sequence_for<Args...>());
    }

    template <std::size_t... Index>
    Value Call(Instance instance, [[maybe_unused]] std::span<const Value> arguments,
               std::index_sequence<Index...>) const {
        // The explicit return type keeps a reference a reference, so a returned object reaches
        // Write without being copied.
        const auto call = [&]() -> Result {
            return CallOn<T>(instance, function, Argument<Args>::Read(arguments[Index])...);
        };
        // A void call cannot be passed on as an argument, so it gets a branch of its own and
        // answers with an empty Value.
        if constexpr (std::is_void_v<Result>) {
            call();
            return {};
        } else {
            return Argument<Result>::Write(call());
        }
    }

    Function function;
};

// Looks the service up by its static type and casts the untyped result back. What a missing
// service leads to is left to the resolver, which is told whether it is optional.
template <class Service>
Ref<Service> ResolveAs(IResolver& resolver, bool isOptional) {
    return resolver.Resolve(typeid(Service), isOptional).template As<Service>();
}

// Owner is the class that declares the field and may be a base of T.
template <class T, class Service, class Owner>
class InjectedField final : public InjectionPoint {
public:
    InjectedField(Ref<Service> Owner::* field, bool isOptional) : field(field), isOptional(isOptional) {}

    /// What a scene has set by hand stays.
    void Inject(Instance instance, IResolver& resolver) const override {
        Ref<Service>& service = instance.As<T>().*field;
        // The resolver is asked only when the field is still empty.
        if (!service) service = ResolveAs<Service>(resolver, isOptional);
    }

private:
    Ref<Service> Owner::* field;
    bool isOptional;
};

template <class T, class Owner, class... Services>
class InjectedMethod final : public InjectionPoint {
public:
    InjectedMethod(void (Owner::*method)(Ref<Services>...), bool isOptional) : method(method), isOptional(isOptional) {}

    // Unlike a field, the method is called on every injection. One isOptional applies to all its
    // services, and the order in which they are resolved is unspecified, so they must not depend
    // on it.
    void Inject(Instance instance, IResolver& resolver) const override {
        (instance.As<T>().*method)(ResolveAs<Services>(resolver, isOptional)...);
    }

private:
    void (Owner::*method)(Ref<Services>...);
    bool isOptional;
};

}  // namespace Detail
