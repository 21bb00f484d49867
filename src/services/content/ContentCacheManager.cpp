/*
 * Wraps the content system's size query and download, each in two forms: one that calls back, and
 * one that returns an AsyncTruth to wait for. The second form shares a State between the
 * operation's callback, which fills it in, and the waiting routine, which polls it. Outcomes are
 * logged under a common tag.
 */
#include "services/content/ContentCacheManager.h"

#include "engine/base/Log.h"
#include "engine/content/ContentSystem.h"
#include "services/content/RoutineService.h"

namespace Pellimore::Content {
namespace {

constexpr const char* Tag = "PM ContentCacheManager: ";

void LogSuccess() { Log::Info("{}Operation completed with success", Tag); }
void LogFailure(const std::string& error) { Log::Error("{}Operation failed\nException: {}", Tag, error); }

using SharedState = std::shared_ptr<AsyncTruth::State>;

void Settle(const SharedState& state, bool value) {
    state->value = value;
    // Waiting routines watch this flag, so the value is stored before it.
    state->isDone = true;
}

}  // namespace

void ContentCacheManager::IsCachedOnDevice(const ContentReference& reference, Action<bool> resultCallback) {
    const auto size = ContentSystem::Get().DownloadSize({reference});
    size.OnCompleted(Unowned([size, resultCallback] {
        if (!size.Succeeded()) return LogFailure(size.Error());
        LogSuccess();
        // Zero bytes left to download is what counts as cached.
        resultCallback(size.Result() == 0);
    }));
}

AsyncTruth ContentCacheManager::IsCachedOnDevice(const ContentReference& reference) {
    const auto state = std::make_shared<AsyncTruth::State>();
    try {
        const auto size = ContentSystem::Get().DownloadSize({reference});
        size.OnCompleted(Unowned([size, state] {
            if (!size.Succeeded()) LogFailure(size.Error());
            // A failed query settles as false and does not throw at the wait; the failure field is
            // for exceptions thrown while starting the query.
            Settle(state, size.Succeeded() && size.Result() == 0);
        }));
    } catch (...) {
        state->failure = std::current_exception();
        // The state must also be done on this path, or a routine waiting for it would never go on
        // and see the exception.
        state->isDone = true;
    }
    return AsyncTruth(state);
}

void ContentCacheManager::Download(const ContentReference& reference, Action<bool> resultCallback,
                                   Action<float> progressCallback) {
    // Progress has to be polled frame by frame, so this form runs as a routine.
    RoutineService::Service().InitializeRoutine(
        ContentDownloadRoutine(reference, std::move(resultCallback), std::move(progressCallback)));
}

AsyncTruth ContentCacheManager::Download(const ContentReference& reference) {
    const auto state = std::make_shared<AsyncTruth::State>();
    try {
        const ContentOperation download = ContentSystem::Get().Download({reference});
        download.OnCompleted(Unowned([download, state] {
            download.Succeeded() ? LogSuccess() : LogFailure(download.Error());
            // An unsuccessful download is an ordinary false; the error text goes to the log alone.
            Settle(state, download.Succeeded());
        }));
    } catch (...) {
        state->failure = std::current_exception();
        state->isDone = true;
    }
    return AsyncTruth(state);
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references could dangle.
TimedRoutine ContentCacheManager::ContentDownloadRoutine(ContentReference reference, Action<bool> resultCallback,
                                                         Action<float> progressCallback) {
    const ContentOperation download = ContentSystem::Get().Download({reference});
    Log::Info("{}Download started: {}", Tag, reference.Name());
    // Progress is reported only while the download is unfinished, so a last report of 1 is not
    // certain, and a download that is done at once reports none. The result callback is what marks
    // the end.
    while (!download.IsDone()) {
        progressCallback(download.Progress());  // An empty callback does nothing.
        co_await NextFrame();
    }
    download.Succeeded() ? LogSuccess() : LogFailure(download.Error());
    resultCallback(download.Succeeded());
}

void ContentCacheManager::Release(const ContentReference& reference) { reference.Release(); }

}  // namespace Pellimore::Content
