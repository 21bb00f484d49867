#pragma once

#include "engine/events/Event.h"
#include "engine/events/WiredCall.h"
#include "engine/reflect/BoundMembers.h"

namespace Detail {

using WiredCalls = std::shared_ptr<const std::vector<WiredCall>>;

/// From a list of calls, or from one.
WiredCalls ReadWiredCalls(const Value& written, const ReadContext& context, std::size_t eventArguments);
Value WriteWiredCalls(const WiredCalls& calls);

}  // namespace Detail

/// An event that is also a field, so that scenes can wire calls to it (see `WiredCall`). Those run first, and
/// `RemoveAllListeners` leaves them alone.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    void Invoke(Args... args) const {
        const Event<Args...> listeners = *this;
        if (const Detail::WiredCalls calls = wired) {
            const std::array<Value, sizeof...(Args)> values{Detail::Argument<Args>::Write(args)...};
            for (const WiredCall& call : *calls) call.Run(values);
        }
        listeners.Invoke(args...);
    }

    std::size_t WiredCount() const { return wired ? wired->size() : 0; }

private:
    friend struct Codec<SceneEvent>;

    Detail::WiredCalls wired;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, SceneEvent<Args...>& into, const ReadContext& context) {
        into.wired = Detail::ReadWiredCalls(from, context, sizeof...(Args));
    }
    static Value Write(const SceneEvent<Args...>& from) { return Detail::WriteWiredCalls(from.wired); }
};
