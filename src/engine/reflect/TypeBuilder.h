#pragma once

#include "engine/reflect/BoundMembers.h"
#include "engine/reflect/ContainerCodecs.h"
#include "engine/reflect/MathCodecs.h"
#include "engine/reflect/TypeInfo.h"

template <class T>
const TypeInfo& TypeOf();

/// What a type's `static void Describe(TypeBuilder<T>& type)` fills in, one line to a member. Names are literals.
/// A type that adds nothing to its base needs no `Describe`.
template <class T>
class TypeBuilder {
public:
    /// Takes over a base class's members. Direct heirs of `SceneComponent` need not say so.
    template <class B>
    void Base() {
        static_assert(std::derived_from<T, B>);
        info.Inherit(TypeOf<B>());
    }

    /// Within each phase of the frame, lower priorities run first. The default is the base's, or 0.
    void Priority(int priority) { info.priority = priority; }

    template <class Stored, class Owner>
    MemberInfo& Field(std::string_view name, Stored Owner::* field) {
        return info.Add(new Detail::BoundField<T, Stored, Stored Owner::*>(name, field));
    }

    template <class Stored>
    MemberInfo& Field(std::string_view name, Stored* staticField) {
        return info.Add(new Detail::BoundField<T, Stored, Stored*>(name, staticField));
    }

    /// The getter and setter are member functions, static functions, or lambdas whose first parameter is the `T`.
    /// A pointer to a data member as the getter shows run-time state without letting data set it.
    template <class Getter, class Setter = std::nullptr_t>
    MemberInfo& Property(std::string_view name, Getter getter, Setter setter = nullptr) {
        return info.Add(new Detail::BoundProperty<T, Getter, Setter>(name, getter, setter));
    }

    template <class Result, class Owner, class... Args>
    MemberInfo& Operation(std::string_view name, Result (Owner::*method)(Args...)) {
        return info.Add(new Detail::BoundOperation<T, decltype(method), Result, Args...>(name, method));
    }

    template <class Result, class Owner, class... Args>
    MemberInfo& Operation(std::string_view name, Result (Owner::*method)(Args...) const) {
        return info.Add(new Detail::BoundOperation<T, decltype(method), Result, Args...>(name, method));
    }

    /// A static function. To pick one of several overloads: `+[](T& self) { self.Play(); }`, through the next form.
    template <class Result, class... Args>
    MemberInfo& Operation(std::string_view name, Result (*function)(Args...)) {
        return info.Add(new Detail::BoundOperation<T, decltype(function), Result, Args...>(name, function));
    }

    template <class Result, class... Args>
    MemberInfo& Operation(std::string_view name, Result (*function)(T&, Args...)) {
        return info.Add(new Detail::BoundOperation<T, decltype(function), Result, Args...>(name, function));
    }

    /// Fills a `Ref` field, or calls a method that takes `Ref`s, before `OnCreated`. A missing binding is an error.
    template <class Member>
    void Inject(Member member) {
        AddInjection(member, false);
    }

    /// The same, giving null for a missing binding.
    template <class Member>
    void InjectOptional(Member member) {
        AddInjection(member, true);
    }

private:
    friend const TypeInfo& TypeOf<T>();

    TypeBuilder() : info(*new TypeInfo(typeid(T), MakeFactory(), FindHooks())) {}

    const TypeInfo& Build() {
        if constexpr (requires { T::Describe(*this); }) {
            T::Describe(*this);
        } else if constexpr (requires { &T::Describe; }) {
            InheritDescriber(&T::Describe);
        }
        if constexpr (requires { typename T::DescribedBase; }) {
            if constexpr (!std::same_as<T, typename T::DescribedBase>) {
                if (!info.Base()) Base<typename T::DescribedBase>();
            }
        }
        return info;
    }

    template <class B>
    void InheritDescriber(void (*)(TypeBuilder<B>&)) {
        Base<B>();
    }

    static TypeInfo::Factory MakeFactory() {
        if constexpr (std::derived_from<T, Object> && std::default_initializable<T>) {
            return []() -> Object* { return new T(); };
        }
        return nullptr;
    }

    static unsigned FindHooks() {
        if constexpr (requires { T::template HooksOf<T>(); }) return T::template HooksOf<T>();
        return 0;
    }

    template <class Service, class Owner>
    void AddInjection(Ref<Service> Owner::* field, bool isOptional) {
        info.Add(new Detail::InjectedField<T, Service, Owner>(field, isOptional));
    }

    template <class Owner, class... Services>
    void AddInjection(void (Owner::*method)(Ref<Services>...), bool isOptional) {
        info.Add(new Detail::InjectedMethod<T, Owner, Services...>(method, isOptional));
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = TypeBuilder<T>().Build();
    return info;
}

/// A plain struct with a `Describe` reads from a map of its fields; those not named keep their values.
template <class T>
    requires(!std::derived_from<T, Object>) && requires { &T::Describe; }
struct Codec<T> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, T& into, const ReadContext& context) {
        TypeOf<T>().ReadFields(Instance::Of(into), from, context);
    }
    static Value Write(const T& from) { return TypeOf<T>().WriteFields(Instance::Of(from)); }
};
