/*
 * Shows and hides a group of stars by scaling their sprites, and draws short-lived guide lines
 * between chosen pairs. Reveal grows the stars and, when the last in the list is done, calls
 * Preview, which makes one line for each complete connection. Each line fades in and out by its
 * own tween sequence and then leaves previewLines. Hide shrinks the stars and destroys the lines
 * still up; the hidden flag keeps Preview from adding more afterwards.
 */
#include "activities/boattrip/StarGazingConstellation.h"

#include "activities/boattrip/StarGazingStar.h"
#include "engine/math/Random.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "engine/tween/Tweens.h"

namespace CGV::BoatTrip::StarGazing {

namespace {

constexpr Color TransparentBlack{0, 0, 0, 0};

// Both ends get the same colour, so the tween's getter below can read just startColor.
void SetLineColor(LineRenderer& line, Color color) {
    line.startColor = color;
    line.endColor = color;
}

}  // namespace

void StarGazingConstellation::PreviewConnection::Describe(TypeBuilder<PreviewConnection>& type) {
    type.Field("firstStar", &PreviewConnection::firstStar);
    type.Field("secondStar", &PreviewConnection::secondStar);
}

void StarGazingConstellation::Describe(TypeBuilder<StarGazingConstellation>& type) {
    using Self = StarGazingConstellation;
    type.Field("stars", &Self::stars);
    type.Field("previewLineRenderer", &Self::previewLineRenderer);
    type.Field("previewEase", &Self::previewEase);
    type.Field("previewConnections", &Self::previewConnections);
    type.Field("GlowColor", &Self::GlowColor);
    type.Property("hidden", &Self::hidden);
    type.Property("PreviewLineCount", &Self::PreviewLineCount);
    type.Operation("Reveal", &Self::Reveal);
    type.Operation("Hide", &Self::Hide);
}

void StarGazingConstellation::HideInEditor() {
    for (const Ref<StarGazingStar>& star : stars) star->SetVisible(false);
    hidden = true;
}

void StarGazingConstellation::Reveal() {
    hidden = false;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        StarGazingStar& star = *stars[i];
        Transform& sprite = star.Renderer()->GetTransform();
        // A shrink left over from Hide would pull the same scale the other way.
        Tweens::Kill(sprite);
        star.SetVisible(true);
        sprite.SetLocalScale(Vec3(0));
        const bool isLast = i + 1 == stars.size();
        // The last star in the list takes 1.5 s, the others 1 to 3 s, so the lines can appear
        // while some stars still grow.
        const Tween grow = Tweens::Scale(sprite, star.RendererScale, isLast ? 1.5f : Random::Range(1.0f, 3.0f));
        grow.SetEase(previewEase);
        if (isLast) grow.OnComplete({this, [this] { Preview(); }});
    }
}

void StarGazingConstellation::Hide() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const Ref<StarGazingStar> star = stars[i];
        Transform& sprite = star->Renderer()->GetTransform();
        // Completing the last star's growth runs Preview, since hidden is still false here. Lines
        // added that way are cleared by the loop below, which therefore has to come after.
        Tweens::Complete(sprite);
        sprite.SetLocalScale(star->RendererScale);
        const Tween shrink = Tweens::Scale(sprite, Vec3(0), 1 + 0.5f * Random::Range(0.0f, 1.0f));
        shrink.SetEase(previewEase);
        if (i + 1 == stars.size()) shrink.OnComplete({this, [star] { star->SetVisible(false); }});
    }
    while (!previewLines.empty()) {
        if (previewLines.back()) Destroy(&previewLines.back()->GetObject());
        previewLines.pop_back();
    }
    hidden = true;
}

// Shows the stars at once; it neither changes their scale nor draws lines.
void StarGazingConstellation::Unhide() {
    for (const Ref<StarGazingStar>& star : stars) star->SetVisible(true);
    hidden = false;
}

void StarGazingConstellation::Preview(const AssetRef<ObjectTemplate>& lineTemplate) {
    if (hidden) return;
    for (const PreviewConnection& connection : previewConnections) ShowGuideLine(connection, lineTemplate);
}

void StarGazingConstellation::ShowGuideLine(const PreviewConnection& connection,
                                            const AssetRef<ObjectTemplate>& lineTemplate) {
    if (!connection.firstStar || !connection.secondStar) return;
    const Ref<LineRenderer> line = Instantiate(lineTemplate, &GetTransform())->GetComponent<LineRenderer>();
    line->SetPositions(
        {connection.firstStar->GetTransform().Position(), connection.secondStar->GetTransform().Position()});
    // Starts the line invisible, or it could show in its template's colour before the fade sets
    // one.
    SetLineColor(*line, TransparentBlack);
    previewLines.push_back(line);
    LineRenderer* drawn = line.Get();
    const auto get = [drawn] { return drawn->startColor; };
    const auto set = [drawn](Color color) { SetLineColor(*drawn, color); };
    // One second in and five out: a line lives 6 s unless Hide destroys it first.
    Tweens::Sequence(*line)
        .Append(Tweens::To(*line, get, set, Color::White, 1).SetEase(Ease::OutExpo))
        .Append(Tweens::To(*line, get, set, TransparentBlack, 5).SetEase(Ease::InExpo))
        .OnComplete({this, [this, line] {
                         // Leaving the list keeps PreviewLineCount to the lines still up.
                         std::erase(previewLines, line);
                         if (line) Destroy(&line->GetObject());
                     }});
}

}  // namespace CGV::BoatTrip::StarGazing
