#include "engine/platform/Platform.h"
#include "frontend/widgets/SingleInstances.h"

// The store's own review flow, on the phone's review service.
namespace Pellimore::InAppReview {
namespace {

/// The answer of one step of the flow: the name of an error, or empty.
struct Answer {
    std::optional<std::string> error;
};

}  // namespace

void InAppReviewGoogleController::ShowInAppReview() { StartRoutine(ReviewFlow()); }

TimedRoutine InAppReviewGoogleController::ReviewFlow() {
    const std::shared_ptr<IReviewFlow> reviewManager = Platform::Services().reviewFlow;
    IReviewFlow& flow = *reviewManager;
    auto request = std::make_shared<Answer>();
    flow.Request({this, [request](std::string error) { request->error = std::move(error); }});
    co_await Until([request] { return request->error.has_value(); });
    if (!request->error->empty()) {
        Log::Error("InAppReview: {}", *request->error);
    } else {
        auto launch = std::make_shared<Answer>();
        flow.Launch({this, [launch](std::string error) { launch->error = std::move(error); }});
        co_await Until([launch] { return launch->error.has_value(); });
        if (launch->error->empty()) {
            Log::Info("InAppReview: flow completed");
        } else {
            Log::Error("InAppReview: {}", *launch->error);
        }
    }
    quit = true;
    Destroy(GetObject());
}

}  // namespace Pellimore::InAppReview
