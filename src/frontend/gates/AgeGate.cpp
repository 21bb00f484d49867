#include "frontend/gates/AgeGate.h"

#include "engine/base/StaticReset.h"
#include "engine/platform/Calendar.h"
#include "engine/scene/ObjectTemplate.h"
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
    attemptsRemaining = 3;
    SetInput("");
}

void AgeGate::SetInput(std::string digits) {
    yearInput = std::move(digits);
    std::string shown = "____";
    shown.replace(0, yearInput.size(), yearInput);
    for (const Ref<Label> label : inputFieldText) label->SetText(shown);
}

void AgeGate::AddNumber(int newNumber) {
    if (yearInput.size() == Digits || newNumber < 0) return;  // Full for as long as it is being checked.
    SetInput(yearInput + std::to_string(newNumber).front());
    if (yearInput.size() == Digits) checkInputRoutine = StartRoutine(CheckInput(std::stoi(yearInput)));
}

void AgeGate::DeleteNumber() {
    if (!yearInput.empty() && yearInput.size() < Digits) SetInput(yearInput.substr(0, yearInput.size() - 1));
}

TimedRoutine AgeGate::CheckInput(int year) {
    constexpr int OldestAge = 99;
    co_await Seconds(0.3f);
    checkInputRoutine = nullptr;
    const int age = Calendar::LocalYear() - year;
    if (age < MINIMUM_AGE || age > OldestAge) co_return AgeFailCheck();
    onAgeGateSuccess.Invoke();
    CloseAgeGate();
    onAgeGateCloseSuccess.Invoke();
}

void AgeGate::AgeFailCheck() {
    SetInput("");
    if (--attemptsRemaining > 0) return;
    onAgeGateFailure.Invoke();
    CloseAgeGate();
}

void AgeGate::CloseAgeGate() {
    if (checkInputRoutine.IsRunning() || std::exchange(isClosed, true)) return;
    Destroy(GetObject());
    ShowingAgeGate.Set(false);
    hardwareButtonService->PopListener(this);
}
