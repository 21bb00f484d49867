#pragma once

#include <map>

#include "core/Singleton.h"
#include "engine/platform/Calendar.h"
#include "frontend/widgets/SingleInstances.h"

namespace Pellimore::InAppReview {

class IInAppReviewService {
public:
    virtual ~IInAppReviewService() = default;

    /// 0 when no prompt is due.
    virtual unsigned ShowInAppReview(Action<> callback) = 0;
    virtual void CancelInAppReview(unsigned id) = 0;
};

struct InAppReviewProperties {
    Instant NextViewTime;
    int NumViews = 0;
};

/// Times in the preferences, as the decimal text of 100-nanosecond steps since 1601 began, in UTC.
namespace FileTime {

std::int64_t FromInstant(Instant instant);
/// Nothing for a number outside the years 1601 to 9999.
std::optional<Instant> ToInstant(std::int64_t fileTime);

}  // namespace FileTime

/// Asks the store for a review now and then: a day after the first start, then after 2 days, 2 days and a year, over
/// and over.
class InAppReview : public Singleton<InAppReview>, public IInAppReviewService {
public:
    static constexpr int NumViewsInARow = 3;

    static void Describe(TypeBuilder<InAppReview>& type);

    unsigned ShowInAppReview(Action<> callback) override;
    void CancelInAppReview(unsigned id) override;
    const InAppReviewProperties& Properties() const { return properties; }

private:
    void OnInitialize() override;
    Instant TryParseDateTime(const std::string& stored) const;
    TimedRoutine TryShowInAppReview(unsigned id, Action<> callback);
    void UpdateAndFlushProperties();
    void Flush() const;

    InAppReviewProperties properties;
    std::map<unsigned, RoutineHandle> inAppReviewRequests;
    unsigned requestIdentifierCounter = 1;
};

/// Asks for the prompt when its scene starts, and takes the request back if it goes first.
class InAppReviewController : public SceneComponent {
public:
    static void Describe(TypeBuilder<InAppReviewController>& type);

private:
    void OnStarted() override;
    void OnDestroyed() override;

    Ref<IInAppReviewService> service;
    unsigned inAppReviewRequestID = 0;
};

/// The store's native prompt.
namespace InAppReviewWrapper {

void ShowInAppReviewDialog();

}  // namespace InAppReviewWrapper

namespace InAppReviewFactory {

/// The one native controller of the run; null once it has gone.
Ref<IInAppReview> Create();

}  // namespace InAppReviewFactory

}  // namespace Pellimore::InAppReview
