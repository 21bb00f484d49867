#pragma once

#include "engine/ui/UiElement.h"

class CanvasMesh;

/// Base of what is seen and touched on a canvas. Disabling one hides it, but not its children.
class Graphic : public UiElement {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Anywhere in its rectangle, however transparent it is.
    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool isOn) { takesTouches = isOn; }

    /// In its own space.
    virtual void Draw(CanvasMesh& mesh) = 0;

private:
    Color color = Color::White;
    bool takesTouches = true;
};

/// An unseen rectangle that catches touches, so that a control can be larger than its picture.
class TouchArea : public Graphic {
public:
    void Draw(CanvasMesh&) override {}
};
