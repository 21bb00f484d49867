/*
 * Holds the codec code that needs no template: reading text, and converting enumerations and
 * object references for the templates in the header.
 */
#include "engine/reflect/BasicCodecs.h"

void Codec<std::string>::Read(const Value& from, std::string& into, const ReadContext&) {
    if (from.IsNull()) return into.clear();
    into = from.IsNumber() ? from.ToString() : from.AsText();
}

int Detail::ReadEnum(const Value& from, std::span<const Enumerator> enumerators) {
    if (from.IsNumber()) return FromValue<int>(from);
    // Flags are combined with a bitwise or, so names worth 1 and 4 give 5, and an empty list gives
    // 0. Items may be names or numbers.
    if (from.IsList()) {
        int flags = 0;
        for (const Value& flag : from.AsList()) flags |= ReadEnum(flag, enumerators);
        return flags;
    }
    if (const auto value = ValueOfName(enumerators, from.AsText())) return *value;

    std::string names;
    for (const Enumerator& each : enumerators) names += fmt::format("{}{}", names.empty() ? "" : ", ", each.name);
    from.ThrowExpected("one of " + names);
}

Value Detail::WriteEnum(int from, std::span<const Enumerator> enumerators) {
    // The name is used only if it can be looked up again. Otherwise, as for combined flags without
    // a name of their own, the number is written, which ReadEnum accepts.
    std::string name = NameOfValue(enumerators, from);
    return ValueOfName(enumerators, name) ? Value(std::move(name)) : Value(from);
}

Ref<Object> Detail::ReadReference(const Value& from, const ReadContext& context, TypeTest test,
                                  const std::type_info& type) {
    if (from.IsText()) return context.Find(from.AsText(), test);
    const Ref<Object> object = from.AsObject();
    // A null reference passes without a test; only an existing object of the wrong type is an
    // error.
    if (object && !test(*object)) from.ThrowExpected("a " + ShortTypeName(type));
    return object;
}
