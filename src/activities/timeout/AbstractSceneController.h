#pragma once

#include <memory>
#include <vector>

#include "activities/timeout/TimeOutManager.h"
#include "input/recognisers/TouchInputs.h"

namespace Cindergrove::Scripts::Timeout {

/// The scene controller of an activity that nudges an idle child. Every `timeOutPeriod` seconds without a restart it
/// calls `HandleTimeOut`, until cancelled; the child's gestures restart the period.
class AbstractSceneController : public SceneComponent, public ITimeOutController {
public:
    static void Describe(TypeBuilder<AbstractSceneController>& type);

    void ResetTimeout() final { timeOutManager->ResetTimer(); }
    void CancelTimeout() final { timeOutManager->Stop(); }
    void RegisterTimeOutHandler(Ref<ITimeOutHandler> handler) { timeOutManager->Register(handler); }
    void UnregisterTimeOutHandler(Ref<ITimeOutHandler> handler) { timeOutManager->Unregister(handler); }

    /// Restart the period on every gesture of these, and stop it while they are dragged.
    void AddTimeoutHandlers(const std::vector<Ref<CGV::ITouchable>>& touchables);
    void AddTimeoutHandlers(CGV::ITouchable& touchable);
    void RemoveTimeoutHandlers(const std::vector<Ref<CGV::ITouchable>>& touchables);
    void RemoveTimeoutHandlers(CGV::ITouchable& touchable);

    virtual void HandleTransitionAway();
    const TimeOutManager& GetTimeOutManager() const { return *timeOutManager; }
    bool IsTimeOutRunning() const { return timeOutManager && timeOutManager->IsRunning(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnStarted() override;
    virtual void HandleTransitionIn() {}
    virtual void HandleTransitionInComplete();

    float timeOutPeriod = 8;

private:
    void HandleTouchableTapForTimeout(CGV::ITouchable&) { timeOutManager->ResetTimer(); }
    void HandleTouchableDragBeginForTimeout(CGV::ITouchable&, PointerEvent&) { timeOutManager->Stop(); }
    void HandleTouchableDragEndForTimeout(CGV::ITouchable&, PointerEvent&) { timeOutManager->ResetTimer(); }
    void HandleTouchableLongPressBeginForTimeout(CGV::ITouchable&) { timeOutManager->ResetTimer(); }
    void HandleTouchableLongPressEndForTimeout(CGV::ITouchable&, float) { timeOutManager->ResetTimer(); }
    void HandleTouchableSwipeForTimeout(CGV::ITouchable&, float, CGV::Input::GondetTouchInputType) {
        timeOutManager->ResetTimer();
    }

    std::unique_ptr<TimeOutManager> timeOutManager;
};

}  // namespace Cindergrove::Scripts::Timeout

using Cindergrove::Scripts::Timeout::AbstractSceneController;
