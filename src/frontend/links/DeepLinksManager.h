#pragma once

#include "engine/scene/SceneComponent.h"

namespace Pellimore::Linking {

/// Hears the app links that the system hands the game, the one that started it included, and runs them.
class DeepLinksManager : public SceneComponent {
public:
    static constexpr auto NoLink = "[none]";

    static void Describe(TypeBuilder<DeepLinksManager>& type);

    void HandleLink(const std::string& link);
    const std::string& DeepLinkUrl() const { return deeplinkURL; }
    void Dispose();

private:
    void OnCreated() override;
    void OnDestroyed() override { Dispose(); }

    std::string deeplinkURL = NoLink;
};

namespace DeepLinksFactory {

/// A new object of that name, kept across scenes, with a manager. The link system, the gate and the store must be
/// services already, since a link that started the game is run at once.
Ref<SceneObject> Construct(const std::string& objectName);

}  // namespace DeepLinksFactory

}  // namespace Pellimore::Linking
