#pragma once

#include "engine/reflect/TypeInfo.h"

/// A call written in data, in one of these forms. Without `on`, the target is the object that holds the data.
///
///     Bridge:Ramp.OpenRamp
///     {on: Bridge, call: Ramp.OpenRamp}
///     {on: Lamp, call: SceneObject.SetActive, with: true}     several arguments are a list
///     {on: Lamp, set: Blinker.enabled, to: false}
///
/// An operation that has parameters and no `with`, or a field with no `to`, receives the event's own arguments.
class WiredCall {
public:
    /// Throws `DataError`. `eventArguments` is how many arguments `Run` will be given.
    WiredCall(const Value& written, const ReadContext& context, std::size_t eventArguments = 0);

    /// Does nothing once the target is gone. Logs a failure rather than throwing it.
    void Run(std::span<const Value> eventArguments = {}) const;

    std::string ToString() const;

private:
    void Bind(std::string_view objectPath, std::string_view member, bool isField, const ReadContext& context);
    void TakeArguments(const Value& written, const ReadContext& context);
    std::size_t ParameterCount() const { return field ? 1 : operation->Parameters().size(); }

    Ref<Object> target;
    const OperationInfo* operation = nullptr;
    const FieldInfo* field = nullptr;
    Value::List arguments;
    std::size_t passedCount = 0;
};
