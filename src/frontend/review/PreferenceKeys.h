#pragma once

/// Where the review prompt and the usage figures keep what they count.
namespace Pellimore::InAppReview::PreferenceKeys {

inline constexpr auto InAppReviewShownAtLeastOncePrefString = "pellimore.in_app_review.shown_at_least_once";
inline constexpr auto SecondsInAppPrefString = "pellimore.metrics.seconds_in_app";
inline constexpr auto SecondsInAppSinceLastRateRequestPrefString =
    "pellimore.metrics.seconds_in_app_since_last_rate_request";
inline constexpr auto SessionCountPrefString = "pellimore.metrics.session_count";

inline constexpr auto NumViews = "Common.Marketing.InAppReview.NumViews";
inline constexpr auto NextView = "Common.Marketing.InAppReview.NextView";

}  // namespace Pellimore::InAppReview::PreferenceKeys
