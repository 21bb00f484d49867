#pragma once

#include "engine/scene/SceneComponent.h"

/// Keeps a path of moonlight on the water below the moon as the main camera sees it, whatever the shape of the
/// screen: the moon stands at a place on the screen, so the way to it turns as the screen widens. The object's model
/// runs along its +z from its origin. The origin keeps the height and depth at which the object was placed and slides
/// along x onto the camera's line of sight toward the moon's bearing, and the object turns to that bearing.
class MoonReflection : public SceneComponent {
public:
    static void Describe(TypeBuilder<MoonReflection>& type);

    void OnLateFrame() override;
};
