#pragma once

#include "engine/scene/SceneComponent.h"

class JourneyMaker;

namespace Cindergrove::ObjectPlacement {

class GridObject;

/// Whether a prop may stand at a place.
class ObjectPlacementValidator : public SceneComponent {
public:
    virtual bool IsPlacementValid(const GridObject& gridObject, Vec3 position) const = 0;
};

/// The creator's rule: off the rails, clear of every obstacle, and on the table.
class JourneyMakerObjectPlacementValidator : public ObjectPlacementValidator {
public:
    static void Describe(TypeBuilder<JourneyMakerObjectPlacementValidator>& type);

    bool IsPlacementValid(const GridObject& gridObject, Vec3 position) const override;

private:
    Ref<JourneyMaker> journeyMaker;
};

}  // namespace Cindergrove::ObjectPlacement
