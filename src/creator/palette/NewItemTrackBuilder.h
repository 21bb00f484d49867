#pragma once

#include "engine/scene/SceneComponent.h"

/// A palette tile's star, shown on a prop that is new.
class NewItemTrackBuilder : public SceneComponent {
public:
    static void Describe(TypeBuilder<NewItemTrackBuilder>& type) {
        type.Field("starImage", &NewItemTrackBuilder::starImage);
    }

    void SetStarImage(bool isNewItem) {
        if (starImage) starImage->SetActive(isNewItem);
    }

private:
    Ref<SceneObject> starImage;
};
