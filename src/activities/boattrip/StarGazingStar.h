#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"

class SpriteRenderer;

namespace CGV::BoatTrip::StarGazing {

/// One star of a constellation: it twinkles, and glows while the drawing goes on from it.
class StarGazingStar : public SceneComponent {
public:
    static void Describe(TypeBuilder<StarGazingStar>& type);

    void Highlight(Color glowColor);
    void ResetHighlight();
    /// Both the star and its glow.
    void SetVisible(bool isVisible) const;

    Ref<SpriteRenderer> Renderer() const { return spriteRenderer; }
    bool IsConnected() const { return isConnected; }
    void SetConnected(bool value) { isConnected = value; }
    bool IsHighlighted() const { return highlighted; }

    Vec3 RendererScale;  ///< The picture's own scale, which it grows to.

private:
    void OnStarted() override;
    void OnFrame() override;
    TimedRoutine Spin();
    void TweenColors(Color star, Color glow) const;

    Color defaultColor = Color::White;
    Color defaultGlow = Color::White;
    float amountMultiplier = 0.1f;
    float maxSize = 0.03f;
    float minSize = 0.03f;
    float highlightMultiplier = 0.8f;
    float scaleAmount = 0;
    bool highlighted = false;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> glowRenderer;
    bool isConnected = false;
};

}  // namespace CGV::BoatTrip::StarGazing
