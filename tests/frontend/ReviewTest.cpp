/*
 * Drives the review prompt, the usage counters and the permission requests through a started game,
 * with the platform services swapped for recording doubles. Time moves in two ways here: PassDays
 * shifts the calendar by whole waits, while Step and StepSeconds play frames so that queued
 * answers and timers run. State that must outlast a run goes through Preferences, so tests seed or
 * read the same keys as the code under test. Checks then compare the log, the stored values and
 * the steps noted by the doubles.
 */
#include <thread>

#include "engine/input/AppLifecycle.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "frontend/review/AppMetrics.h"
#include "frontend/review/InAppReview.h"
#include "frontend/review/Permissions.h"
#include "frontend/review/PreferenceKeys.h"
#include "support/GameTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace Pellimore::InAppReview;
using namespace Pellimore::PermissionManager;

/// The store's review flow, answering each step at once with `error` (empty: it went well).
class ReviewFlowNoting : public IReviewFlow {
public:
    void Request(Action<std::string> done) override {
        steps.push_back("request");
        // `error` is read when the request is made, so a test may set it after the fixture has
        // installed the flow.
        Platform::AnswerLater(done, error);
    }
    void Launch(Action<std::string> done) override {
        steps.push_back("launch");
        // The launch answers with an empty string whatever `error` holds, so a scripted error can
        // only strike at the request.
        Platform::AnswerLater(done, "");
    }

    std::string error;
    std::vector<std::string> steps;
};

class ReviewTest : public GameTest {
protected:
    ReviewTest() {
        StartGame("Splash");
        Platform::Services().reviewFlow = flow;
    }

    // Moves the calendar without playing frames. The count is a double, so 0.01 day becomes 864 s.
    static void PassDays(double days) { Calendar::Get().Advance(std::chrono::duration<double>(days * 86400)); }

    /// Asks, plays a second, and tells whether a prompt was started.
    static bool Ask() {
        // An id of 0 means that the prompt was refused, for instance because the wait is not over.
        const unsigned id = InAppReview::Instance().ShowInAppReview({});
        return id != 0;
    }

    static std::int64_t StoredNextView() { return std::stoll(Preferences::GetString(PreferenceKeys::NextView)); }

    // The initialiser runs before the constructor body, which hands this same object to the
    // platform services; tests keep it to read the steps.
    std::shared_ptr<ReviewFlowNoting> flow = std::make_shared<ReviewFlowNoting>();
};

TEST_F(ReviewTest, TheFirstPromptIsADayAwayThenTwoTwoAndAYearOverAndOver) {
    const std::int64_t firstStart = FileTime::FromInstant(Calendar::Now());
    EXPECT_FALSE(Ask());
    EXPECT_EQ(log.Count("Must wait at least (1.00) day(s)"), 1);
    // File times count in units of 100 ns, so one day is 86,400 s x 10,000,000 = 864,000,000,000.
    EXPECT_EQ(StoredNextView() - firstStart, std::int64_t{864'000'000'000});

    std::vector<int> views;
    std::vector<bool> waits;
    // For each wait the prompt must still be refused 0.01 day early and be granted once that rest
    // has passed. The next wait runs from the prompt just granted, so the values are gaps and not
    // dates.
    for (const double wait : {1.0, 2.0, 2.0, 365.0, 2.0}) {
        PassDays(wait - 0.01);
        waits.push_back(Ask());
        PassDays(0.01);
        EXPECT_TRUE(Ask());
        StepSeconds(0.5f);
        views.push_back(InAppReview::Instance().Properties().NumViews);
    }
    EXPECT_THAT(waits, Each(false));
    // The third prompt sets the count back to 0 and brings the wait of 365 days; the fourth and
    // fifth then count 1 and 2 as the first two did.
    EXPECT_THAT(views, ElementsAre(1, 2, 0, 1, 2));
    EXPECT_EQ(Preferences::GetInt(PreferenceKeys::NumViews), 2);
    // The native flow runs once in a run, and its controller is gone after it.
    EXPECT_THAT(flow->steps, ElementsAre("request", "launch"));
    EXPECT_EQ(log.Count("InAppReview: flow completed"), 1);
    EXPECT_FALSE(Scene::Find("InAppReviewGoogleController_Singleton"));
}

TEST_F(ReviewTest, AnErrorOfTheFlowIsLoggedAndThePromptStillCounts) {
    flow->error = "PLAY_STORE_NOT_FOUND";
    // Creating the instance stores the first due time, one day ahead. Without this line the day
    // would pass before the wait had begun, and the Ask below would be refused.
    InAppReview::Instance();
    PassDays(1);
    EXPECT_TRUE(Ask());
    StepSeconds(0.5f);
    EXPECT_THAT(flow->steps, ElementsAre("request"));
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("InAppReview: PLAY_STORE_NOT_FOUND")));
    EXPECT_EQ(InAppReview::Instance().Properties().NumViews, 1);
}

TEST_F(ReviewTest, AStoredTimeThatCannotBeReadBecomesTomorrow) {
    // The first is no number and the third exceeds 64 bits. The other two are valid integers but
    // no usable dates: one is negative, and 3 x 10^18 units of 100 ns from 1601 lead past the year
    // 9999.
    for (const std::string stored : {"soon", "-5", "99999999999999999999", "3000000000000000000"}) {
        SCOPED_TRACE(stored);
        Preferences::SetString(PreferenceKeys::NextView, stored);
        EXPECT_FALSE(Ask());
        // The equality is exact because no frame is played between asking and reading the
        // calendar.
        EXPECT_EQ(StoredNextView(), FileTime::FromInstant(Calendar::Now() + std::chrono::days(1)));
        Destroy(InAppReview::Instance().GetObject());  // The next run reads it again.
        Step();
    }
    EXPECT_EQ(log.Count("Could not parse a long from stored string (soon)"), 1);
    EXPECT_EQ(log.Count("Could not parse DateTime from stored string"), 2);
}

TEST_F(ReviewTest, AControllerThatGoesWithinTheFirstFrameStopsItsPrompt) {
    // Makes the prompt due at once. It must be stored before the scene loads, since the controller
    // asks as soon as it runs.
    Preferences::SetString(PreferenceKeys::NextView, std::to_string(FileTime::FromInstant(Calendar::Now())));
    LoadScene("[{name: Reviewer, components: {InAppReviewController: {}, TimedDestroy: {lifeTime: 0}}}]");
    StepSeconds(0.5f);
    EXPECT_EQ(log.Count("[InAppReview::TryShowInAppReview] ID = (1)"), 1);
    EXPECT_THAT(flow->steps, IsEmpty());
    EXPECT_EQ(log.Count("[InAppReview::CancelInAppReview] ID = (1)"), 1);
}

TEST_F(ReviewTest, UsageIsCountedExceptInTheFirstSecondsAfterStart) {
    AppMetrics& metrics = AppMetrics::Instance();
    EXPECT_EQ(metrics.SessionCount(), 1);
    StepSeconds(2);
    AppLifecycle::Get().SetPaused(true);
    AppLifecycle::Get().SetPaused(false);
    // A pause 2 s after the start is ignored altogether: it neither opens a new session on return
    // nor saves any seconds.
    EXPECT_EQ(metrics.SessionCount(), 1);
    EXPECT_EQ(Preferences::GetFloat(PreferenceKeys::SecondsInAppPrefString), 0);

    StepSeconds(8);
    AppLifecycle::Get().SetPaused(true);
    // The ignored pause loses no time, as its 2 s are part of the 2 + 8 = 10 saved here.
    EXPECT_NEAR(Preferences::GetFloat(PreferenceKeys::SecondsInAppPrefString), 10, 0.1);
    AppLifecycle::Get().SetPaused(false);
    EXPECT_EQ(metrics.SessionCount(), 2);
    StepSeconds(3);
    EXPECT_NEAR(metrics.SessionDuration(), 3, 0.1);
    // The total is the 10 s saved at the pause plus the 3 s of the running session.
    EXPECT_NEAR(metrics.TimeInApp(), 13, 0.1);
    // Reads 0 until the flag below says that a review has been shown at least once.
    EXPECT_EQ(metrics.TimeSinceLastRateReqeustSeconds(), 0);
    Preferences::SetInt(PreferenceKeys::InAppReviewShownAtLeastOncePrefString, 1);
    EXPECT_NEAR(metrics.TimeSinceLastRateReqeustSeconds(), 13, 0.1);
    metrics.ResetTimeInAppSinceLastRateRequest();
    // The reset drops the 10 s already saved, but the running session still adds its 3 s.
    EXPECT_NEAR(metrics.TimeSinceLastRateReqeustSeconds(), 3, 0.1);
}

/// A phone whose permission dialog answers from a thread of its own: yes to the camera, no to anything else.
class PermissionsAnsweringLater : public IPermissions {
public:
    bool IsPermissionGranted(const std::string& permission) const override { return permission == "CAMERA"; }
    void RequestPermission(std::shared_ptr<IRequest> request) override {
        requests.push_back(request);
        // The thread holds its own shared pointer to the request. Joining it at once means that
        // the answer has been given before RequestPermission returns, which makes the order of
        // answers repeatable.
        std::thread([request] {
            request->getPermissionID() == "CAMERA" ? request->onGranted() : request->onDenied();
        }).join();
    }

    std::vector<std::shared_ptr<IRequest>> requests;
};

TEST_F(ReviewTest, PermissionAnswersFromAnotherThreadAreHandledAtTheNextFrameInOrder) {
    EXPECT_FALSE(AndroidPermissionManager::IsPermissionGranted("CAMERA"));  // None on this computer.
    // With the default service neither callback may run, so both fail the test if called.
    AndroidPermissionManager::RequestPermission("CAMERA", Unowned([] { FAIL(); }), Unowned([] { FAIL(); }));
    StepSeconds(0.2f);

    const auto phone = std::make_shared<PermissionsAnsweringLater>();
    Platform::Services().permissions = phone;
    std::vector<std::string> heard;
    const auto hear = [&heard](std::string what) { return Unowned([&heard, what] { heard.push_back(what); }); };
    AndroidPermissionManager::RequestPermission("CAMERA", hear("camera granted"), hear("camera denied"));
    AndroidPermissionManager::RequestPermission("RECORD_AUDIO", hear("audio granted"), hear("audio denied"));
    // Both answers have already arrived on their threads, so an empty list proves that they wait
    // for a frame instead of running where they were given.
    EXPECT_THAT(heard, IsEmpty());
    Step();
    EXPECT_THAT(heard, ElementsAre("camera granted", "audio denied"));
    EXPECT_TRUE(AndroidPermissionManager::IsPermissionGranted("CAMERA"));
    EXPECT_EQ(phone->requests[0]->getRequestID(), 123);
    EXPECT_EQ(phone->requests[0]->getRationale(), "temp");
}

}  // namespace
