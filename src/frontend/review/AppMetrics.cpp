/*
 * Keeps a session count and two totals of seconds in the preferences, and adds the running session
 * when a total is read. A pause adds the time since the start or the last return to both totals; a
 * return opens a new session.
 */
#include "frontend/review/AppMetrics.h"

#include "engine/base/Time.h"
#include "engine/platform/Preferences.h"
#include "frontend/review/PreferenceKeys.h"

namespace Pellimore::InAppReview {

using namespace PreferenceKeys;

void AppMetrics::OnInitialize() {
    AddSession();
    // Despite its name, _lastSuspendTime marks where the current stretch of use began: here, or at
    // the last return.
    _lastSuspendTime = _awakeTime = Time::RealNow();
    _awakeCalled = true;
}

void AppMetrics::AddSession() {
    Preferences::SetInt(SessionCountPrefString, Preferences::GetInt(SessionCountPrefString) + 1);
}

void AppMetrics::OnAppPause(bool isPaused) {
    const float now = Time::RealNow();
    if (!_awakeCalled || now - _awakeTime < _sBlockPauseTime) return;
    if (isPaused) {
        const float spent = now - _lastSuspendTime;
        // With a start at 0, a pause at 60, a return at 100 and a pause at 130, this adds 60 and
        // then 30; the time away is left out.
        for (const char* key : {SecondsInAppPrefString, SecondsInAppSinceLastRateRequestPrefString})
            Preferences::SetFloat(key, Preferences::GetFloat(key) + spent);
    } else {
        AddSession();
        _lastSuspendTime = now;
    }
}

int AppMetrics::SessionCount() const { return Preferences::GetInt(SessionCountPrefString); }

float AppMetrics::SessionDuration() const { return Time::RealNow() - _lastSuspendTime; }

float AppMetrics::TimeInApp() const { return Preferences::GetFloat(SecondsInAppPrefString) + SessionDuration(); }

float AppMetrics::TimeSinceLastRateReqeustSeconds() const {
    // Stays 0 until the preferences say that a review was shown.
    if (Preferences::GetInt(InAppReviewShownAtLeastOncePrefString) != 1) return 0;
    return Preferences::GetFloat(SecondsInAppSinceLastRateRequestPrefString) + SessionDuration();
}

void AppMetrics::ResetTimeInAppSinceLastRateRequest() {
    Preferences::SetFloat(SecondsInAppSinceLastRateRequestPrefString, 0);
}

}  // namespace Pellimore::InAppReview
