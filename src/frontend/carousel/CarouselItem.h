/*
 * Ties one piece of content to one carousel place and passes on what happens to it. The carousel
 * calls Setup, OnHighlighted and OnSelected, and listeners such as CharacterCarouselItem react
 * through the three events.
 */
#pragma once

#include "core/EventSlot.h"
#include "core/data/ContentData.h"
#include "engine/events/SceneEvent.h"
#include "engine/scene/SceneComponent.h"

namespace Pellimore::Utils {

/// One place on a carousel. Its object carries the collider that is tapped.
class CarouselItem : public SceneComponent {
public:
    static void Describe(TypeBuilder<CarouselItem>& type) { type.Field("DataSet", &CarouselItem::DataSet); }

    // The data is stored before the event goes out, so a listener that calls GetContentData
    // already gets the new content.
    void Setup(AssetRef<ContentData> data) {
        contentData = data;
        DataSet.Invoke(data);
    }
    const AssetRef<ContentData>& GetContentData() const { return contentData; }

    // The state is only passed on, not kept; a listener that needs it later must remember it.
    void OnHighlighted(bool state) { highlighted.Trigger(this, state); }
    void OnSelected() { selected.Trigger(this); }
    IEventRegister<Ref<CarouselItem>, bool>& Highlighted() { return highlighted; }
    IEventRegister<Ref<CarouselItem>>& Selected() { return selected; }

    SceneEvent<AssetRef<ContentData>> DataSet;

private:
    AssetRef<ContentData> contentData;
    EventSlot<Ref<CarouselItem>, bool> highlighted;
    EventSlot<Ref<CarouselItem>> selected;
};

}  // namespace Pellimore::Utils

using Pellimore::Utils::CarouselItem;
