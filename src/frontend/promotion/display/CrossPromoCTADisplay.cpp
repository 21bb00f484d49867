/*
 * Loads a campaign's icons, arranges them as slides and pushes them through two slots in an
 * endless round. `StartUp` waits for the campaign and then for each icon, fills `displayList` and
 * starts `Cycle`, which calls `Slide` for each change and swaps the roles of the slots afterwards.
 * `OnActivated` uses the flags to pick up whichever of the two was cut short.
 */
#include "frontend/promotion/display/CrossPromoCTADisplay.h"

#include "engine/base/StaticReset.h"
#include "engine/base/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Label.h"

namespace Pellimore::CrossPromoUI {
namespace {

// Empties the static services on a reset, so that the next display's `BuildOnce` builds them
// again.
const StaticReset reset([] { CrossPromoCTADisplay::services = {}; });

}  // namespace

void CrossPromoCTADisplay::Describe(TypeBuilder<CrossPromoCTADisplay>& type) {
    using Self = CrossPromoCTADisplay;
    type.Field("crosspromoBuilder", &Self::crosspromoBuilder);
    type.Field("timeBetweenIcons", &Self::timeBetweenIcons);
    type.Field("displayGroupSize", &Self::displayGroupSize);
    type.Field("slotA", &Self::slotA);
    type.Field("slotB", &Self::slotB);
    type.Field("imageParent", &Self::imageParent);
    type.Field("pellimoreLogo", &Self::pellimoreLogo);
    type.Field("localizationServiceObject", &Self::localizationServiceObject);
    type.Field("animationCurve", &Self::animationCurve);
    type.Property("isCycling", &Self::isCycling);
    type.Property("initializationDone", &Self::initializationDone);
    type.Property("slidesShown", &Self::slidesShown);
    type.Property("slideCount", [](const Self& self) { return static_cast<int>(self.displayList.size()); });
}

void CrossPromoCTADisplay::OnCreated() {
    // Gives null when the asset is unset or offers no texts; `MoreFrom` then answers with an empty
    // text.
    localizationService = dynamic_cast<const ILocalizationService*>(localizationServiceObject.Get());
    services.BuildOnce(*crosspromoBuilder);
}

void CrossPromoCTADisplay::OnStarted() {
    startRunned = true;
    StartRoutine(StartUp());
}

void CrossPromoCTADisplay::OnActivated() {
    // An activation that comes before the start is left to `OnStarted`, so that `StartUp` does not
    // run twice.
    if (!startRunned) return;
    if (!initializationDone) {
        StartRoutine(StartUp());
    } else if (!isCycling && !displayList.empty()) {
        StartRoutine(Cycle());
    }
}

std::string CrossPromoCTADisplay::MoreFrom() const {
    return localizationService ? localizationService->GetLocalizedText(LocalizationKey::MoreFrom) : "";
}

TimedRoutine CrossPromoCTADisplay::StartUp() {
    slotA.moreFromText->SetText(MoreFrom());
    slotB.moreFromText->SetText(MoreFrom());
    const auto request = services.crosspromoService->GetCampaign();
    co_await StartRoutine(AwaitCampaign(request));
    const std::shared_ptr<const Crosspromo::Campaign> campaign = request->GetCampaign();
    if (!campaign) {
        // Having no campaign counts as done: later activations find an empty list and do not ask
        // again.
        initializationDone = true;
        co_return;
    }
    const auto& cta = campaign->CtaCampaign;
    // An `Id` of -1 marks a call-to-action campaign that is not to be used; the main campaign's
    // products then serve, as they do when there is none.
    const auto& products = cta && cta->Id != -1 ? cta->Products : campaign->Products;
    std::vector<std::shared_ptr<Crosspromo::ITextureDownloadRequest>> icons;
    // All icons are requested before the first is awaited, so they can load side by side. Awaiting
    // them in order keeps the slides in product order.
    for (const auto& product : products) icons.push_back(services.iconDownloadService->GetIconTexture(product, true));
    std::vector<AssetRef<Sprite>> sprites;
    for (const auto& icon : icons) {
        if (!icon->GetTexture()) {
            while (icon->MoveNext()) co_await NextFrame();
        }
        // A product whose icon never came gets no slide.
        if (const AssetRef<Texture> texture = icon->GetTexture()) sprites.push_back(MakeAsset<Sprite>(texture));
    }
    displayList = SlidesOf(sprites, displayGroupSize, pellimoreLogo);
    if (!displayList.empty()) StartRoutine(Cycle());
    initializationDone = true;
}

TimedRoutine CrossPromoCTADisplay::Cycle() {
    isCycling = true;
    // `displayList` must not be empty here; both callers check. Both slots begin on the last
    // slide, so the first one to enter is index 0: four slides show as 3, then 0, 1, 2, 3, 0 and
    // on.
    const DisplayData& last = displayList.back();
    slotA.Show(last, MoreFrom());
    slotB.Show(last, MoreFrom());
    slotA.parent->SetAnchoredPosition({0, 0});
    slotB.parent->SetAnchoredPosition({0, 0});
    const DisplaySlot* leaving = &slotA;
    const DisplaySlot* entering = &slotB;
    for (std::size_t index = 0;; index = (index + 1) % displayList.size()) {
        co_await Seconds(timeBetweenIcons);
        entering->Show(displayList[index], MoreFrom());
        co_await StartRoutine(Slide(*leaving, *entering));
        ++slidesShown;
        std::swap(leaving, entering);
    }
}

// Moves both slots to the right side by side: at a width of 200 and a progress of 0.25, the
// leaving one stands at 50 and the entering one at -150. The width is read anew each frame, so a
// resize is followed.
TimedRoutine CrossPromoCTADisplay::Slide(DisplaySlot leaving, DisplaySlot entering) {
    // The last key's time is the length of the slide; a curve without keys gives 0, and the slide
    // ends after one frame.
    const float duration = animationCurve.Keys().empty() ? 0 : animationCurve.Keys().back().time;
    for (float t = 0;; t += Time::DeltaTime()) {
        const float width = imageParent->Size().x;
        const float progress = animationCurve.Evaluate(t);
        leaving.parent->SetAnchoredPosition({progress * width, 0});
        entering.parent->SetAnchoredPosition({progress * width - width, 0});
        co_await NextFrame();
        // Stops once the next step would reach the end: with a duration of 1, `t` at 0.98 and a
        // frame of 0.03, 1.01 is past it. The lines below then set the exact end positions,
        // whatever the curve's last value.
        if (duration <= t + Time::DeltaTime()) break;
    }
    const float width = imageParent->Size().x;
    leaving.parent->SetAnchoredPosition({width, 0});
    entering.parent->SetAnchoredPosition({0, 0});
}

}  // namespace Pellimore::CrossPromoUI
