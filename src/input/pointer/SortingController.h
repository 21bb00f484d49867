/*
 * Applies a sorting layer and order to a renderer, on creation and at each setter call. The
 * setters store what they pass on, so the getters return the last value set here, not the
 * renderer's own.
 */
#pragma once

#include "engine/render/Renderer.h"

/// Fixes a renderer's place in the drawing order.
class SortingController : public SceneComponent {
public:
    static void Describe(TypeBuilder<SortingController>& type) {
        type.Field("renderer", &SortingController::renderer);
        type.Field("sortingLayer", &SortingController::sortingLayer);
        type.Field("sortingOrder", &SortingController::sortingOrder);
    }

    const std::string& Sortinglayer() const { return sortingLayer; }
    void SetSortinglayer(std::string layer) { renderer->SetSortingLayer(sortingLayer = std::move(layer)); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { renderer->SetSortingOrder(sortingOrder = order); }

private:
    void OnCreated() override {
        // The renderer must be assigned by now. The setter takes the layer by value, so it moves a
        // copy back into the field and not the field into itself.
        SetSortinglayer(sortingLayer);
        SetSortingOrder(sortingOrder);
    }

    Ref<Renderer> renderer;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};
