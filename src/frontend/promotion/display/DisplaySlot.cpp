/*
 * Puts a slide's picture and caption into a slot, and builds the sequence of slides by adding a
 * logo after each group of icons.
 */
#include "frontend/promotion/display/DisplaySlot.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace Pellimore::CrossPromoUI {

void DisplaySlot::Describe(TypeBuilder<DisplaySlot>& type) {
    type.Field("parent", &DisplaySlot::parent);
    type.Field("image", &DisplaySlot::image);
    type.Field("moreFromText", &DisplaySlot::moreFromText);
}

void DisplaySlot::Show(const DisplayData& slide, const std::string& moreFrom) const {
    image->SetSprite(slide.icon);
    moreFromText->GetObject().SetActive(slide.useMoreFromText);
    moreFromText->SetText(moreFrom);
}

std::vector<DisplayData> SlidesOf(const std::vector<AssetRef<Sprite>>& icons, int groupSize,
                                  const AssetRef<Sprite>& logo) {
    std::vector<DisplayData> slides;
    // A size of zero or less makes one group of all the icons. With no icons the group is 0 too,
    // but the loop never runs, so nothing is divided by it.
    const std::size_t group = groupSize > 0 ? static_cast<std::size_t>(groupSize) : icons.size();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        slides.push_back({false, icons[i]});
        // Five icons in groups of 2 get a logo after the 2nd, 4th and 5th.
        if ((i + 1) % group == 0 || i + 1 == icons.size()) slides.push_back({true, logo});
    }
    return slides;
}

}  // namespace Pellimore::CrossPromoUI
