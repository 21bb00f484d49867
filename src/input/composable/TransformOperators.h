#pragma once

#include "engine/tween/Tween.h"
#include "input/composable/Operator.h"

namespace CGV::Composable {

/// Acts on `optionalTransform`, or else on its own.
class AbstractTargetTransformOperator : public SceneComponent, public IPerformable, public ICancelable {
public:
    static void Describe(TypeBuilder<AbstractTargetTransformOperator>& type);

protected:
    Transform& Subject() const { return optionalTransform ? *optionalTransform : GetTransform(); }

private:
    Ref<Transform> optionalTransform;
};

class SimpleRotator : public AbstractTargetTransformOperator {
public:
    static void Describe(TypeBuilder<SimpleRotator>& type);

    void Perform() override { shouldRotate = true; }
    void Cancel() override { shouldRotate = false; }

private:
    void OnFrame() override;

    bool shouldRotate = false;
    Vec3 axis;        ///< In the subject's own frame.
    float speed = 0;  ///< Degrees a second.
};

class AbstractTweenComponentOperator : public AbstractTargetTransformOperator {
public:
    static void Describe(TypeBuilder<AbstractTweenComponentOperator>& type);

    /// While any tween runs on the subject, cancels first; or does nothing, if it is not interruptable.
    void Perform() override;
    /// Every tween of the subject.
    void Cancel() override;

protected:
    virtual void DoPerform() = 0;
    /// Gives the tween the ease, and has it raise `onComplete`.
    void Launch(Tween tween);

    Vec3 target = Axis::Up;
    Ease ease = Ease::Linear;
    float duration = 0.5f;
    bool isInterruptable = true;
    CancelType cancelType = CancelType::Kill;
    SceneEvent<> onComplete;
};

class AbstractPunchTransformOperator : public AbstractTweenComponentOperator {
public:
    static void Describe(TypeBuilder<AbstractPunchTransformOperator>& type);

protected:
    int vibrato = 10;
    float elasticity = 1;
};

class PunchPosition : public AbstractPunchTransformOperator {
    void DoPerform() override;
};

class PunchRotation : public AbstractPunchTransformOperator {
    void DoPerform() override;
};

class PunchScale : public AbstractPunchTransformOperator {
    void DoPerform() override;
};

/// Goes to `target` in local space; with `useFrom`, jumping to `from` first.
class AbstractTweenTransformOperator : public AbstractTweenComponentOperator {
public:
    static void Describe(TypeBuilder<AbstractTweenTransformOperator>& type);

protected:
    Tween StartTurn();

    bool useFrom = false;
    Vec3 from;
};

class TweenPosition : public AbstractTweenTransformOperator {
    void DoPerform() override;
};

class TweenRotation : public AbstractTweenTransformOperator {
    void DoPerform() override { Launch(StartTurn()); }
};

class TweenScale : public AbstractTweenTransformOperator {
    void DoPerform() override;
};

/// Turns to `target` and back, until it is cancelled.
class PingPongRotation : public AbstractTweenTransformOperator {
public:
    void Cancel() override;

private:
    void DoPerform() override { StartTurn().SetEase(ease).SetLoops(Tween::Forever, LoopType::Yoyo); }
};

}  // namespace CGV::Composable
