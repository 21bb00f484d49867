#pragma once

#include <vector>

#include "engine/base/Global.h"

class Animator;
class TypeRegistry;

/// Steps the active animators once a frame, in the order in which they became active.
class Animators : public Global<Animators> {
public:
    void Add(Ref<Animator> animator) { animators.push_back(animator); }
    void Update(float deltaTime);

private:
    std::vector<Ref<Animator>> animators;  ///< Those that have stopped drop out after an update.
};

void RegisterAnimationTypes(TypeRegistry& types);
