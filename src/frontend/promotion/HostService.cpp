/*
 * Passes the age gate's two outcomes on as one yes-or-no answer.
 */
#include "frontend/promotion/HostService.h"

#include "frontend/gates/AgeGate.h"

void HostService::ShowAgeGate(Action<bool> passed) {
    AgeGateController::Show({this, [passed] { passed(true); }}, {this, [passed] { passed(false); }});
}
