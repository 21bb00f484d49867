/*
 * Flattens the members' assets and tags once at construction, while availability is asked of the
 * members on each call.
 */
#include "core/data/CombinedContentData.h"

#include <algorithm>

namespace Pellimore::Data {

CombinedContentData::CombinedContentData(std::string id, std::string category, AssetReference<Sprite> thumbnail,
                                         std::vector<AssetRef<IContentData>> members)
    : id(std::move(id)),
      category(std::move(category)),
      thumbnail(std::move(thumbnail)),
      contentDatas(std::move(members)) {
    // Reads contentDatas because members has been moved from. Each entry must be non-null; order
    // and duplicates are kept.
    for (const auto& member : contentDatas) {
        assets.insert(assets.end(), member->Assets().begin(), member->Assets().end());
        tags.insert(tags.end(), member->Tags().begin(), member->Tags().end());
    }
}

bool CombinedContentData::RequirementsMet() const {
    // With no members this is false.
    return std::ranges::any_of(contentDatas, [](auto& member) { return member->RequirementsMet(); });
}

}  // namespace Pellimore::Data
