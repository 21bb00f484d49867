#pragma once

#include "engine/render/Roster.h"
#include "engine/scene/SceneComponent.h"

class DrawList;

/// A component that cameras draw while it is active. Only those that are a `Renderer` count towards an object's size.
class Drawable : public SceneComponent {
public:
    /// Adds whatever of it the list's camera can see.
    virtual void Collect(DrawList& list) = 0;

    void OnActivated() override;
    void OnDeactivated() override { entry.Leave(); }

private:
    Roster<Drawable>::Entry entry;
};
