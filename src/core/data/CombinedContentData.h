/*
 * Wraps a list of catalogue items behind the IContentData interface, so callers can treat the
 * group as a single item. Identity and thumbnail are given to the constructor, assets and tags are
 * gathered from the members, and the remaining answers are mostly constants.
 */
#pragma once

#include "core/data/IContentData.h"

namespace Pellimore::Data {

/// Several catalogue items presented as one, with all their assets and tags. It is available when any of them is.
class CombinedContentData : public IContentData {
public:
    CombinedContentData(std::string id, std::string category, AssetReference<Sprite> thumbnail,
                        std::vector<AssetRef<IContentData>> members);

    const std::string& ID() const override { return id; }
    const std::string& Category() const override { return category; }
    const std::string& Group() const { return group; }
    const std::vector<std::string>& Tags() const override { return tags; }
    const AssetReference<Sprite>& Thumbnail() const override { return thumbnail; }
    const std::vector<ContentReference>& Assets() const override { return assets; }
    bool RequirementsMet() const override;
    // Fixed, whatever levels the members have.
    int Level() const override { return 0; }
    bool IsNewItem() const override { return false; }

private:
    // The store flags of the members are not consulted. These overrides are private here but can
    // be called through IContentData, where they are public.
    bool AvailableOnIOS() const override { return true; }
    bool AvailableOnGoogle() const override { return true; }
    bool AvailableOnAmazon() const override { return true; }
    bool AvailableOnSamsung() const override { return true; }

    std::string id;
    std::string category;
    std::string group;
    AssetReference<Sprite> thumbnail;
    std::vector<AssetRef<IContentData>> contentDatas;
    // Flat copies, so later changes to a member's assets or tags do not show up here.
    std::vector<std::string> tags;
    std::vector<ContentReference> assets;
};

}  // namespace Pellimore::Data
