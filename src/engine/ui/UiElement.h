#pragma once

#include "engine/ui/RectTransform.h"

/// What an element hands down to the graphics on and below it.
struct CanvasState {
    const Canvas* canvas = nullptr;
    float alpha = 1;
    bool takesTouches = true;
    std::optional<Rect> clip;  ///< Screen pixels.
};

/// Base of the components that live on a canvas. An object that has no `RectTransform` is given one.
class UiElement : public SceneComponent {
public:
    static void Describe(TypeBuilder<UiElement>& type) { type.Priority(RectTransform::CreationPriority + 1); }

    RectTransform& GetRectTransform() const;

    /// Asked while it is enabled, each time the canvas is drawn or touched.
    virtual void HandDown(CanvasState&) const {}

    void OnCreated() override { GetRectTransform(); }

protected:
    /// For setters, which also run while data is being read.
    void InvalidateLayout() const {
        if (rectTransform) rectTransform->InvalidateLayout();
    }

private:
    mutable Ref<RectTransform> rectTransform;
};
