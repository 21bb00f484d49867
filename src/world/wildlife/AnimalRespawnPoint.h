#pragma once

#include "world/wildlife/WildLifeAnimal.h"

namespace Cindergrove::Scripts::Interactions {

/// A spot on the ground or in a tree for one wild creature, of one of the sizes that fit there.
class AnimalRespawnPoint : public SceneComponent {
public:
    static void Describe(TypeBuilder<AnimalRespawnPoint>& type) {
        type.Field("sizeAllowed", &AnimalRespawnPoint::sizeAllowed);
    }

    std::vector<WildLifeAnimal::AnimalSize>& SizeAllowed() { return sizeAllowed; }

private:
    std::vector<WildLifeAnimal::AnimalSize> sizeAllowed;
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::AnimalRespawnPoint;
