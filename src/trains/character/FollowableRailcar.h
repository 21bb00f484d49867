#pragma once

#include "engine/scene/SceneComponent.h"

/// An engine or a cart: something that a cart can hang on to.
class FollowableRailcar : public SceneComponent {
public:
    static void Describe(TypeBuilder<FollowableRailcar>& type) {
        type.Field("CartAttachPoint", &FollowableRailcar::CartAttachPoint);
    }

    Ref<Transform> CartAttachPoint;
};
