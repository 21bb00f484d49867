#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tween/Ease.h"

class LineRenderer;
class ObjectTemplate;

namespace CGV::BoatTrip::StarGazing {

class StarGazingStar;

/// One picture in the sky: its stars, and the faint guide lines that show how they join.
class StarGazingConstellation : public SceneComponent {
public:
    struct PreviewConnection {
        static void Describe(TypeBuilder<PreviewConnection>& type);

        Ref<StarGazingStar> firstStar;
        Ref<StarGazingStar> secondStar;
    };

    static void Describe(TypeBuilder<StarGazingConstellation>& type);

    /// The stars grow in, and the guide lines show once the last has.
    void Reveal();
    void Hide();
    void Unhide();
    void Preview() { Preview(previewLineRenderer); }
    void Preview(const AssetRef<ObjectTemplate>& lineTemplate);

    const std::vector<Ref<StarGazingStar>>& Stars() const { return stars; }
    bool IsHidden() const { return hidden; }
    std::size_t PreviewLineCount() const { return previewLines.size(); }

    Color GlowColor = Color::White;

private:
    void OnStarted() override { HideInEditor(); }
    void HideInEditor();
    void ShowGuideLine(const PreviewConnection& connection, const AssetRef<ObjectTemplate>& lineTemplate);

    std::vector<Ref<StarGazingStar>> stars;
    AssetRef<ObjectTemplate> previewLineRenderer;
    Ease previewEase = Ease::Linear;
    std::vector<PreviewConnection> previewConnections;
    std::vector<Ref<LineRenderer>> previewLines;
    bool hidden = false;
};

}  // namespace CGV::BoatTrip::StarGazing
