/*
 * Checks what data asks of a member, setting a field or calling an operation, before the virtual
 * `Store` or `Call` does the work.
 */
#include "engine/reflect/MemberInfo.h"

MemberInfo::~MemberInfo() = default;

void FieldInfo::Set(Instance instance, const Value& value, const ReadContext& context) const {
    try {
        if (IsReadOnly()) throw DataError("cannot be set");
        Store(instance, value, context);
    } catch (const DataError& failure) {
        // Nested records each put their name in front, so a failure two levels down reads like
        // "outer: inner: cannot be set".
        throw DataError("{}: {}", Name(), failure.what());
    }
}

Value OperationInfo::Invoke(Instance instance, std::span<const Value> arguments) const {
    if (arguments.size() != parameters.size()) {
        throw DataError("{} takes {} argument(s), not {}", Name(), parameters.size(), arguments.size());
    }
    return Call(instance, arguments);
}
