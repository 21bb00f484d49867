/*
 * Converts the calls wired to an event between their written form and the list that the event
 * holds.
 */
#include "engine/events/SceneEvent.h"

Detail::WiredCalls Detail::ReadWiredCalls(const Value& written, const ReadContext& context,
                                          std::size_t eventArguments) {
    const bool isOne = written.IsText() || written.IsMap();
    auto calls = std::make_shared<std::vector<WiredCall>>();
    // A lone call is viewed as a list of one, so both forms share this loop.
    for (const Value& call : isOne ? std::span(&written, 1) : std::span(written.AsList())) {
        calls->emplace_back(call, context, eventArguments);
    }
    return calls;
}

Value Detail::WriteWiredCalls(const WiredCalls& calls) {
    Value::List names;
    if (calls) {
        for (const WiredCall& call : *calls) names.emplace_back(call.ToString());
    }
    return names;
}
