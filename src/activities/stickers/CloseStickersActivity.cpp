/*
 * Closes the book by handing StickerGame a callback, so that the inherited Close runs when the
 * fade-out completes, just before the book's object is switched off.
 */
#include "activities/stickers/CloseStickersActivity.h"

#include "activities/stickers/StickerGame.h"

namespace Cindergrove::BaseActivities::StickersActivity {

void CloseStickersActivity::Describe(TypeBuilder<CloseStickersActivity>& type) {
    type.Base<CloseActivity>();
    type.Field("stickerGame", &CloseStickersActivity::stickerGame);
    type.Operation("CloseStickers", &CloseStickersActivity::CloseStickers);
}

void CloseStickersActivity::CloseStickers() {
    stickerGame->CloseGame({this, [this] { Close(); }});
}

}  // namespace Cindergrove::BaseActivities::StickersActivity
