/*
 * Runs a keypad that takes a four-digit year of birth and answers through callbacks. Digits fill
 * `yearInput`, and the fourth starts `CheckInput`, which either passes the gate or uses up an
 * attempt. While that check runs, keys and the back button are ignored. Passing, failing for good
 * and backing out all end in `CloseAgeGate`.
 */
#include "frontend/gates/AgeGate.h"

#include "engine/base/StaticReset.h"
#include "engine/platform/Calendar.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/ui/graphics/Label.h"

namespace {

const StaticReset reset([] { AgeGate::ShowingAgeGate.Set(false); });

}  // namespace

void AgeGateController::Show(Action<> success, Action<> failure, Action<> close) {
    Instantiate<AgeGate>(RequireAsset<ObjectTemplate>("menu/AgeGate"))->Show(success, failure, close);
}

void AgeGate::Describe(TypeBuilder<AgeGate>& type) {
    type.Inject(&AgeGate::hardwareButtonService);
    type.Field("ageGateUI", &AgeGate::ageGateUI);
    type.Field("inputFieldText", &AgeGate::inputFieldText);
    type.Property("attemptsRemaining", &AgeGate::attemptsRemaining);
    type.Operation("AddNumber", &AgeGate::AddNumber);
    type.Operation("DeleteNumber", &AgeGate::DeleteNumber);
    type.Operation("BackButton", &AgeGate::BackButton);
}

void AgeGate::Show(Action<> success, Action<> failure, Action<> close) {
    ResetAgeGate();
    ageGateUI->SetActive(true);
    onAgeGateSuccess.AddListener(std::move(success));
    onAgeGateFailure.AddListener(std::move(failure));
    onAgeGateCloseSuccess.AddListener(std::move(close));
    ShowingAgeGate.Set(true);
    hardwareButtonService->PushListener(this);
}

void AgeGate::ResetAgeGate() {
    attemptsRemaining = Attempts;
    ClearInput();
}

void AgeGate::ClearInput() {
    yearInput = Blank;
    indexOfYearInput = 0;
    ShowInput();
}

void AgeGate::ShowInput() {
    for (const Ref<Label> label : inputFieldText) label->SetText(yearInput);
}

/// A key for a negative number would type its sign, which is no digit.
void AgeGate::AddNumber(int newNumber) {
    if (checkInputRoutine.IsRunning() || indexOfYearInput >= Digits || newNumber < 0) return;
    // Only the first character is taken, so 12 types a 1: "____" becomes "1___" and the index
    // moves to 1.
    yearInput[indexOfYearInput++] = std::to_string(newNumber).front();
    ShowInput();
    if (indexOfYearInput == Digits) checkInputRoutine = StartRoutine(CheckInput(std::stoi(yearInput)));
}

void AgeGate::DeleteNumber() {
    if (indexOfYearInput == 0 || checkInputRoutine.IsRunning()) return;
    yearInput[--indexOfYearInput] = '_';
    ShowInput();
}

TimedRoutine AgeGate::CheckInput(int year) {
    constexpr int OldestAge = 99;
    co_await Seconds(0.3f);
    // Cleared before the verdict, because `CloseAgeGate` refuses to close while this handle counts
    // as running.
    checkInputRoutine = nullptr;
    const int age = Calendar::LocalYear() - year;
    // Only years are subtracted: in 2024, 2006 gives 18 and passes, 2007 gives 17 and fails, and
    // 1924 gives 100 and fails.
    if (age < MINIMUM_AGE || age > OldestAge) co_return AgeFailCheck();
    onAgeGateSuccess.Invoke();
    ForgetOutcomes();
    CloseAgeGate();
    onAgeGateCloseSuccess.Invoke();
    onAgeGateCloseSuccess.RemoveAllListeners();
}

// The attempts go from 3 to 2 to 1 with a blank input each time; the third wrong year brings 0 and
// ends the gate.
void AgeGate::AgeFailCheck() {
    ClearInput();
    if (--attemptsRemaining <= 0) AgeFailed();
}

void AgeGate::AgeFailed() {
    onAgeGateFailure.Invoke();
    ForgetOutcomes();
    CloseAgeGate();
}

void AgeGate::ForgetOutcomes() {
    onAgeGateSuccess.RemoveAllListeners();
    onAgeGateFailure.RemoveAllListeners();
}

void AgeGate::CloseAgeGate() {
    // The running check is tested first, so a refused close leaves `isClosed` false and a later
    // one still works. Once closed, further calls do nothing, so the listener is popped only once.
    if (checkInputRoutine.IsRunning() || std::exchange(isClosed, true)) return;
    Destroy(GetObject());
    ShowingAgeGate.Set(false);
    hardwareButtonService->PopListener(this);
}
