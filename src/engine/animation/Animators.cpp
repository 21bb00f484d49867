#include "engine/animation/Animators.h"

#include "engine/animation/Animator.h"
#include "engine/base/Guarded.h"
#include "engine/reflect/TypeRegistry.h"

void Animators::Update(float deltaTime) {
    // By index: an animator that another one activates is added, and posed before it is first drawn.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        const Ref<Animator> animator = animators[i];
        if (animator && animator->IsActiveAndEnabled()) Guarded(animator, [&] { animator->Update(deltaTime); });
    }
    std::erase_if(animators, [](Ref<Animator> animator) {
        if (animator) animator->isListed = animator->IsActiveAndEnabled();
        return !animator || !animator->isListed;
    });
}

void RegisterAnimationTypes(TypeRegistry& types) { types.Add<Animator>(); }
