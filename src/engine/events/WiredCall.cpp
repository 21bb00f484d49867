/*
 * Resolves a call written in data to a target and one operation or field, then runs it on demand.
 * The constructor does the lookups and converts constant arguments, so `Run` only has to choose
 * between those and the event's own.
 */
#include "engine/events/WiredCall.h"

#include "engine/base/Guarded.h"

WiredCall::WiredCall(const Value& written, const ReadContext& context, std::size_t eventArguments) {
    const Value* constant = nullptr;
    if (written.IsText()) {
        const std::string_view text = written.AsText();
        const std::size_t colon = text.find(':');
        const bool hasPath = colon != std::string_view::npos;
        // "Bridge:Ramp.OpenRamp" splits into the path "Bridge" and the member "Ramp.OpenRamp".
        Bind(hasPath ? text.substr(0, colon) : ".", text.substr(hasPath ? colon + 1 : 0), false, context);
    } else {
        const bool isField = written.Find("set") != nullptr;
        const std::string_view memberKey = isField ? "set" : "call", constantKey = isField ? "to" : "with";
        written.AllowKeys({"on", memberKey, constantKey});
        Bind(written.Find("on") ? written["on"].AsText() : ".", written[memberKey].AsText(), isField, context);
        constant = written.Find(constantKey);
    }

    // Without a target neither `operation` nor `field` is set, and `ParameterCount` would follow a
    // null pointer.
    if (!target) return;
    if (constant) TakeArguments(*constant, context);
    // An event may offer more than is used: with two event arguments and a one-parameter
    // operation, only the first is passed on.
    passedCount = constant ? 0 : ParameterCount();
    if (passedCount > eventArguments) throw DataError("{} needs {} argument(s)", ToString(), passedCount);
}

void WiredCall::Bind(std::string_view objectPath, std::string_view member, bool isField, const ReadContext& context) {
    // Splitting at the last dot lets the type name contain dots itself.
    const std::size_t dot = member.rfind('.');
    if (dot == std::string_view::npos) throw DataError("expected Type.member, found '{}'", member);
    target = context.Find(fmt::format("{}:{}", objectPath, member.substr(0, dot)), IsA<Object>);
    if (!target) return;

    const TypeInfo& type = TypeInfo::Of(*target);
    if (isField) {
        field = &type.GetField(member.substr(dot + 1));
        if (field->IsReadOnly()) throw DataError("{} cannot be set", member);
    } else {
        operation = &type.GetOperation(member.substr(dot + 1));
    }
}

void WiredCall::TakeArguments(const Value& written, const ReadContext& context) {
    // A single parameter takes the written value whole, so a list given to it stays one argument.
    arguments = ParameterCount() == 1 ? Value::List(1, written) : written.AsList();
    if (arguments.size() != ParameterCount()) throw DataError("{} takes {} argument(s)", ToString(), ParameterCount());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const ValueType& type = field ? field->Type() : *operation->Parameters()[i];
        arguments[i] = type.resolve(arguments[i], context);
    }
}

void WiredCall::Run(std::span<const Value> eventArguments) const {
    if (!target) return;
    Guarded(target, [&] {
        // A count of zero means the stored arguments, which are empty for an operation without
        // parameters. A field has exactly one value either way, so `front` is valid below.
        const std::span<const Value> given = passedCount > 0 ? eventArguments.first(passedCount) : arguments;
        if (field) return field->Set(*target, given.front());
        operation->Invoke(*target, given);
    });
}

std::string WiredCall::ToString() const {
    if (!target) return "nothing";
    return fmt::format("{}.{}", target->DebugName(), field ? field->Name() : operation->Name());
}
