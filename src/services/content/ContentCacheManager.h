#pragma once

#include <exception>
#include <memory>

#include "engine/content/ContentReference.h"
#include "engine/routines/Waits.h"

namespace Pellimore::Content {

/// A truth value that comes later, for a routine to wait for: `const bool cached = co_await IsCachedOnDevice(ref);`.
/// If the work behind it failed with an exception, the wait throws it.
class AsyncTruth {
public:
    struct State {
        bool isDone = false;
        bool value = false;
        std::exception_ptr failure;
    };

    struct Awaiter : Wait {
        bool await_resume() const {
            if (state->failure) std::rethrow_exception(state->failure);
            return state->value;
        }

        std::shared_ptr<const State> state;
    };

    explicit AsyncTruth(std::shared_ptr<const State> state) : state(std::move(state)) {}

    bool IsDone() const { return state->isDone; }
    Awaiter operator co_await() const {
        return {Until([state = state] { return state->isDone; }), state};
    }

private:
    std::shared_ptr<const State> state;
};

/// Whether content is on the device, fetching it with progress, and letting it go. Nothing in the game uses it:
/// downloads go through the download service.
namespace ContentCacheManager {

/// Says true when nothing is left to download. A failed query is logged, and the callback not called.
void IsCachedOnDevice(const ContentReference& reference, Action<bool> resultCallback);
/// False also when the query fails.
AsyncTruth IsCachedOnDevice(const ContentReference& reference);

/// Runs `ContentDownloadRoutine` on the routine service.
void Download(const ContentReference& reference, Action<bool> resultCallback, Action<float> progressCallback);
/// Whether it succeeded.
AsyncTruth Download(const ContentReference& reference);
/// Reports the completed fraction each frame until the download is done, then whether it succeeded.
TimedRoutine ContentDownloadRoutine(ContentReference reference, Action<bool> resultCallback,
                                    Action<float> progressCallback);

void Release(const ContentReference& reference);

/// Calls `onComplete` with the result, or `onFail` with the error; either may be empty.
template <class T>
void RegisterAsyncCallback(const ContentResult<T>& operation, std::type_identity_t<Action<const T&>> onComplete,
                           Action<const std::string&> onFail) {
    operation.OnCompleted(Unowned([operation, onComplete, onFail] {
        operation.Succeeded() ? onComplete(operation.Result()) : onFail(operation.Error());
    }));
}

}  // namespace ContentCacheManager
}  // namespace Pellimore::Content

namespace ContentCacheManager = Pellimore::Content::ContentCacheManager;
