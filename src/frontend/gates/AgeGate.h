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
    static constexpr std::size_t Digits = 4;

    void OnCreated() override { Instance = this; }
    void OnActivated() override { ResetAgeGate(); }
    void ResetAgeGate();
    void SetInput(std::string digits);
    TimedRoutine CheckInput(int year);
    void AgeFailCheck();
    void CloseAgeGate();

    Ref<IHardwareButtonService> hardwareButtonService;
    Ref<SceneObject> ageGateUI;
    std::vector<Ref<Label>> inputFieldText;

    Event<> onAgeGateSuccess;
    Event<> onAgeGateFailure;
    Event<> onAgeGateCloseSuccess;
    RoutineHandle checkInputRoutine;
    std::string yearInput;  ///< The digits so far.
    int attemptsRemaining = 0;
    bool isClosed = false;
};

namespace AgeGateController {

/// Opens a new gate.
void Show(Action<> success, Action<> failure, Action<> close = {});

}  // namespace AgeGateController
