/*
 * Decides when a review prompt is due, runs it as a routine that can be cancelled, and stores the
 * next due time and the position in the cycle. OnInitialize loads that state. The controller finds
 * or registers the service and asks for a prompt; ShowInAppReview refuses or starts a routine,
 * which calls the native controller, moves the schedule on and removes its own entry. The
 * request's number ties these steps together.
 */
#include "frontend/review/InAppReview.h"

#include <charconv>

#include "core/ServiceContainer.h"
#include "engine/platform/Preferences.h"
#include "frontend/review/PreferenceKeys.h"

namespace Pellimore::InAppReview {
namespace {

/// From 1601 to 1970.
constexpr Ticks UnixEpochAsFileTime{116'444'736'000'000'000};
/// The last step of the year 9999.
constexpr std::int64_t LatestFileTime = 2'650'467'743'999'999'999;

using Days = std::chrono::duration<double, std::ratio<86400>>;

}  // namespace

std::int64_t FileTime::FromInstant(Instant instant) {
    // The start of 1970 becomes 116444736000000000.
    return (std::chrono::duration_cast<Ticks>(instant.time_since_epoch()) + UnixEpochAsFileTime).count();
}

std::optional<Instant> FileTime::ToInstant(std::int64_t fileTime) {
    if (fileTime < 0 || fileTime > LatestFileTime) return std::nullopt;
    return Instant(std::chrono::duration_cast<Instant::duration>(Ticks(fileTime) - UnixEpochAsFileTime));
}

void InAppReview::Describe(TypeBuilder<InAppReview>& type) {
    type.Property("NumViews", [](const InAppReview& self) { return self.properties.NumViews; });
}

void InAppReview::OnInitialize() {
    Log::Info("[InAppReview::InitProperties]");
    properties.NumViews = Preferences::GetInt(PreferenceKeys::NumViews, 0);
    // With no stored time, the first prompt falls due a day from now.
    properties.NextViewTime = Preferences::HasKey(PreferenceKeys::NextView)
                                  ? TryParseDateTime(Preferences::GetString(PreferenceKeys::NextView))
                                  : Calendar::Now() + std::chrono::days(1);
    // Writes the time back at once; otherwise a first start's default would be worked out anew at
    // each start and keep moving a day ahead. It also replaces stored text that could not be read.
    Flush();
    Preferences::Save();
}

Instant InAppReview::TryParseDateTime(const std::string& stored) const {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), number);
    // from_chars stops at the first character that is not part of the number, so the end must be
    // checked too: "12x" would otherwise pass as 12. Empty text gives an error.
    if (error != std::errc() || end != stored.data() + stored.size()) {
        Log::Warning("[InAppReview::TryParseDateTime] Could not parse a long from stored string ({})", stored);
        return Calendar::Now() + std::chrono::days(1);
    }
    if (const std::optional<Instant> time = FileTime::ToInstant(number)) return *time;
    Log::Warning("[InAppReview::TryParseDateTime] Could not parse DateTime from stored string. Error ({})",
                 "the number is not a time between the years 1601 and 9999");
    return Calendar::Now() + std::chrono::days(1);
}

void InAppReview::Flush() const {
    Preferences::SetString(PreferenceKeys::NextView, std::to_string(FileTime::FromInstant(properties.NextViewTime)));
    Preferences::SetInt(PreferenceKeys::NumViews, properties.NumViews);
}

unsigned InAppReview::ShowInAppReview(Action<> callback) {
    const Instant now = Calendar::Now();
    // A time equal to now counts as due.
    if (properties.NextViewTime > now) {
        Log::Info("[InAppReview::ShowInAppReview] Cannot show In-App-Review. Must wait at least ({:.2f}) day(s)",
                  Days(properties.NextViewTime - now).count());
        return 0;
    }
    // Numbers start at 1, which leaves 0 to mean that no request was made.
    const unsigned id = requestIdentifierCounter++;
    inAppReviewRequests[id] = StartRoutine(TryShowInAppReview(id, std::move(callback)));
    return id;
}

TimedRoutine InAppReview::TryShowInAppReview(unsigned id, Action<> callback) {
    Log::Info("[InAppReview::TryShowInAppReview] ID = ({})", id);
    // The wait lets ShowInAppReview store the routine's handle before the cancel at the end looks
    // for it, and leaves a frame in which the request can be taken back.
    co_await NextFrame();
    Log::Info("[InAppReview::ShowNativeInAppReview] Showing native InAppReview");
    InAppReviewWrapper::ShowInAppReviewDialog();
    // The view counts as soon as the prompt is asked for; the native flow runs in its own routine
    // and its outcome is not awaited here.
    UpdateAndFlushProperties();
    if (callback) callback();
    // Comes last because it stops this very routine as well as erasing its entry.
    CancelInAppReview(id);
}

void InAppReview::UpdateAndFlushProperties() {
    // The count goes 0, 1, 2 and back to 0. Reaching 1 or 2 sets a wait of 2 days; returning to 0
    // sets 365.
    properties.NumViews = (properties.NumViews + 1) % NumViewsInARow;
    const int days = properties.NumViews != 0 ? 2 : 365;
    Log::Info("[InAppReview::UpdateAndFlushProperties] Num Views = ({})  Days until next view = ({})",
              properties.NumViews, days);
    properties.NextViewTime = Calendar::Now() + std::chrono::days(days);
    Flush();
}

void InAppReview::CancelInAppReview(unsigned id) {
    Log::Info("[InAppReview::CancelInAppReview] ID = ({})", id);
    const auto found = inAppReviewRequests.find(id);
    // Unknown numbers are ignored, including 0 and those of requests already finished.
    if (found == inAppReviewRequests.end()) return;
    found->second.Stop();
    inAppReviewRequests.erase(found);
}

void InAppReviewController::Describe(TypeBuilder<InAppReviewController>& type) {
    type.Property("inAppReviewRequestID", &InAppReviewController::inAppReviewRequestID);
}

void InAppReviewController::OnStarted() {
    service = ServiceContainer::GetService<IInAppReviewService>();
    // A service registered earlier is used as it is; the singleton is added only when there is
    // none.
    if (!service) {
        ServiceContainer::AddService<IInAppReviewService>(&InAppReview::Instance());
        service = ServiceContainer::GetService<IInAppReviewService>();
    }
    inAppReviewRequestID = service->ShowInAppReview({});
}

void InAppReviewController::OnDestroyed() {
    // Needs no check of the number, since CancelInAppReview ignores one that is not pending.
    if (service) service->CancelInAppReview(inAppReviewRequestID);
}

void InAppReviewWrapper::ShowInAppReviewDialog() {
    // A null controller means that no dialog is shown.
    if (const Ref<IInAppReview> review = InAppReviewFactory::Create()) review->ShowInAppReview();
}

Ref<IInAppReview> InAppReviewFactory::Create() {
    return InAppReviewGoogleController::Instance<InAppReviewGoogleController>().As<IInAppReview>();
}

}  // namespace Pellimore::InAppReview
