#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/resources/Sprite.h"

class Image;
class Label;
class RectTransform;

namespace Pellimore::CrossPromoUI {

/// One slide of the strip: an app's icon, or the maker's logo under "More From".
struct DisplayData {
    bool useMoreFromText = false;
    AssetRef<Sprite> icon;
};

/// One of the strip's two places, which take turns to slide in.
struct DisplaySlot {
    static void Describe(TypeBuilder<DisplaySlot>& type);

    void Show(const DisplayData& slide, const std::string& moreFrom) const;

    Ref<RectTransform> parent;
    Ref<Image> image;
    Ref<Label> moreFromText;
};

/// The slides for these icons: each group of `groupSize` followed by a "More From" slide; none without icons.
std::vector<DisplayData> SlidesOf(const std::vector<AssetRef<Sprite>>& icons, int groupSize,
                                  const AssetRef<Sprite>& logo);

}  // namespace Pellimore::CrossPromoUI
