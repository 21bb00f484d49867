#pragma once

#include "engine/scene/SceneComponent.h"

/// Keeps its object across scenes.
class DontDestroy : public SceneComponent {
    void OnCreated() override { GetObject().KeepAcrossLoads(); }
};

class TargetFrameRate : public SceneComponent {
    void OnStarted() override;
};

class TimedDestroy : public SceneComponent {
public:
    static void Describe(TypeBuilder<TimedDestroy>& type);

    void SelfDestroy() { Destroy(GetObject()); }

private:
    void OnStarted() override;

    float lifeTime = 3;
};

/// Plays a sound once as it starts, following `target`.
class Play3DSound : public SceneComponent {
public:
    static void Describe(TypeBuilder<Play3DSound>& type);

private:
    void OnStarted() override;

    std::string soundGroup;
    Ref<Transform> target;
};

class IVisibilityChangeHandler {
public:
    virtual ~IVisibilityChangeHandler() = default;
    virtual void HandleVisibilityChanged(bool isVisible) = 0;
};

/// Tells its target when the renderer beside it comes into any camera's view, or leaves the last.
class VisibilityChanger : public SceneComponent {
public:
    static void Describe(TypeBuilder<VisibilityChanger>& type);

    void SetTarget(Ref<IVisibilityChangeHandler> newTarget) { target = newTarget; }

private:
    void OnCreated() override;
    void Forward(bool isVisible);

    Ref<IVisibilityChangeHandler> target;
};
