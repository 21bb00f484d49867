#pragma once

#include "trains/journey/ActivityController.h"

namespace Cindergrove::BaseActivities::StickersActivity {

class StickerGame;

/// The book's close button: the book fades away, and then the journey goes on.
class CloseStickersActivity : public CloseActivity {
public:
    static void Describe(TypeBuilder<CloseStickersActivity>& type);

    void CloseStickers();

private:
    Ref<StickerGame> stickerGame;
};

}  // namespace Cindergrove::BaseActivities::StickersActivity
