#pragma once

#include "engine/events/Event.h"
#include "engine/events/ReactiveProperty.h"
#include "services/backkey/HardwareButtonService.h"

class Label;

/// A keypad that asks for a grown-up's year of birth. It allows three tries.
class AgeGate : public SceneComponent, public IHardwareButtonListener {
public:
    static constexpr int MINIMUM_AGE = 18;

    static void Describe(TypeBuilder<AgeGate>& type);

    /// `close` follows `success`, once the gate has gone.
    void Show(Action<> success, Action<> failure, Action<> close);
    void AddNumber(int newNumber);
    void DeleteNumber();
    /// Closes it without any callback.
    void BackButton() override { CloseAgeGate(); }

    static inline Ref<AgeGate> Instance;
    static inline ReactiveProperty<bool> ShowingAgeGate{false};

private:
    static constexpr int Digits = 4;
    static constexpr int Attempts = 3;
    static constexpr auto Blank = "____";

    void OnCreated() override { Instance = this; }
    void OnActivated() override { ResetAgeGate(); }
    void ResetAgeGate();
    void ClearInput();
    void ShowInput();
    TimedRoutine CheckInput(int year);
    void AgeFailCheck();
    void AgeFailed();
    void ForgetOutcomes();
    void CloseAgeGate();

    Ref<IHardwareButtonService> hardwareButtonService;
    Ref<SceneObject> ageGateUI;
    std::vector<Ref<Label>> inputFieldText;

    Event<> onAgeGateSuccess;
    Event<> onAgeGateFailure;
    Event<> onAgeGateCloseSuccess;
    RoutineHandle checkInputRoutine;
    std::string yearInput = Blank;  ///< The digits so far, then blanks.
    int indexOfYearInput = 0;       ///< Where the next digit goes.
    int attemptsRemaining = 0;
    bool isClosed = false;
};

/// Where every part of the game asks for a grown-up.
class AgeGateController : public SceneComponent {
public:
    /// Opens a new gate.
    static void Show(Action<> success, Action<> failure, Action<> close = {});
};
