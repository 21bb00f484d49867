#pragma once

#include "engine/scene/SceneComponent.h"

class RotateLoop : public SceneComponent {
public:
    static void Describe(TypeBuilder<RotateLoop>& type);

private:
    void OnFrame() override { target->Rotate(rotation * (useTimeScale ? Time::DeltaTime() : Time::RealDeltaTime())); }

    Ref<Transform> target;
    Vec3 rotation;  ///< Degrees a second, about the target's own axes.
    bool useTimeScale = false;
};

class FollowRotation : public SceneComponent {
public:
    static void Describe(TypeBuilder<FollowRotation>& type);

private:
    void OnFrame() override {
        if (target) GetTransform().SetRotation(target->Rotation());
    }

    Ref<Transform> target;
};

/// Once `execute` is on, moves its pivot to the world's origin and shifts what it holds by `offset`.
class AdjustPos : public SceneComponent {
public:
    static void Describe(TypeBuilder<AdjustPos>& type);

private:
    void OnFrame() override;

    bool execute = false;
    bool is3D = true;  ///< Moves the direct children, rather than the leaves.
    Vec3 offset;
    bool isDone = false;
};
