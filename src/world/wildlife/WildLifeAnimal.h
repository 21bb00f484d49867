#pragma once

#include "engine/scene/SceneComponent.h"

class Animator;
class InteractiveObject;

namespace Cindergrove::Scripts::Interactions {

/// A small creature that the wildlife manager may put in a field or a tree. It reacts to a tap.
class WildLifeAnimal : public SceneComponent {
public:
    enum class AnimalSize { Small, Medium, Large, None };
    enum class HowOftenIsSeen { Usually, Sometimes, Rarely, None };

    static void Describe(TypeBuilder<WildLifeAnimal>& type);
    /// The share of draws in which it shows itself.
    static float GetChanceOfRespawn(HowOftenIsSeen howOften);

    AnimalSize Size() const { return size; }
    float ChanceOfRespawn() const { return GetChanceOfRespawn(howOftenIsSeen); }
    void OnTouch();

private:
    void OnStarted() override;
    void OnDestroyed() override;

    AnimalSize size = AnimalSize::None;
    HowOftenIsSeen howOftenIsSeen = HowOftenIsSeen::None;
    std::string OnTouchTrigger = "OnTouch";  ///< Empty: no animation.
    Ref<InteractiveObject> interactiveObject;
    Ref<Animator> animator;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::WildLifeAnimal;
