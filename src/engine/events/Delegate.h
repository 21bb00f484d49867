#pragma once

#include <functional>
#include <memory>

#include "engine/base/Ref.h"

/// Marks a callback that must outlive whoever made it. It has to hold copies of all that it needs.
template <class Function>
struct Unowned {
    Function function;
};

template <class Function>
Unowned(Function) -> Unowned<Function>;

template <class Signature>
class Delegate;

/// A callback that may be kept. It does nothing when it is empty or its owner has been destroyed.
///
///     {this, &Ramp::OpenRamp}     equal to any other delegate of the same object and member function
///     {this, [this] { ... }}      equal only to its copies: keep one as the token that removes it
///     Unowned([name] { ... })     always called; so is a function, or a lambda that captures nothing
///
/// A capturing lambda must say which of these it is, so that none is left pointing at a dead object by oversight.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Method, class Class>
        requires std::is_function_v<Method> && std::is_invocable_r_v<Result, Method Class::*, Class&, Args...>
    Delegate(Ref<std::type_identity_t<Class>> target, Method Class::* method)
        : Delegate(target.template As<const Object>(), BoundMethod<Method, Class>{target.Get(), method}) {}

    template <class Function>
        requires(!std::is_member_pointer_v<Function>) && std::is_invocable_r_v<Result, Function&, Args...>
    Delegate(Ref<const Object> owner, Function function) : owner(owner) {
        if (owner) body = std::make_shared<Holder<Function>>(std::move(function));
    }

    template <class Function>
        requires std::is_invocable_r_v<Result, Function&, Args...>
    Delegate(Unowned<Function> unowned) : body(std::make_shared<Holder<Function>>(std::move(unowned.function))) {}

    template <class Function>
        requires(std::is_empty_v<Function> || std::is_pointer_v<Function>) &&
                std::is_invocable_r_v<Result, Function&, Args...>
    Delegate(Function function) : Delegate(Unowned(function)) {}

    /// Whether a call would do anything.
    explicit operator bool() const { return body && (owner || !owner.GetHandle().IsSet()); }
    Ref<const Object> Owner() const { return owner; }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const std::shared_ptr<Body> running = body;  // The call may overwrite or destroy this delegate.
        return running->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return body == other.body || (body && other.body && owner == other.owner && body->Equals(*other.body));
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Body& other) const = 0;
    };

    template <class Method, class Class>
    struct BoundMethod {
        using Comparable = void;

        Result operator()(Args... args) const {
            return static_cast<Result>((target->*method)(std::forward<Args>(args)...));
        }
        bool operator==(const BoundMethod&) const = default;

        Class* target;
        Method Class::* method;
    };

    template <class Function>
    struct Holder final : Body {
        explicit Holder(Function function) : function(std::move(function)) {}

        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }

        bool Equals([[maybe_unused]] const Body& other) const override {
            if constexpr (std::is_pointer_v<Function> || requires { typename Function::Comparable; }) {
                const auto* same = dynamic_cast<const Holder*>(&other);
                return same && same->function == function;
            }
            return false;
        }

        Function function;
    };

    Ref<const Object> owner;
    std::shared_ptr<Body> body;
};

template <class... Args>
using Action = Delegate<void(Args...)>;
