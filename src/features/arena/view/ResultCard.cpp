/*
 * Shows the layout for a battle won or lost, with the rank and badge from a copy of the standing,
 * and closes at its button.
 */
#include "features/arena/view/ResultCard.h"

#include "features/arena/view/standing.h"
#include "foundation/ui/uihelper.h"

namespace arena {
namespace {

struct CardNodes {
    std::string_view layout;
    std::string_view button;
    std::string_view rank;
    std::string_view badge;
};

constexpr CardNodes WIN{"arenatip/WinLayer.csb", "Button_1", "Text_4", "Sprite_1"};
constexpr CardNodes LOSE{"arenatip/LoseLayer.csb", "Button_2", "Text_8", "Sprite_2"};

}  // namespace

void ResultCard::init() {
    const CardNodes& names = _won ? WIN : LOSE;
    // Both layouts keep the card under this name. In the winning one the badge has it too, so the
    // badge is looked up from the card.
    const engine::Node& card = loadLayout(names.layout).child("Sprite_1");
    uihelper::addNodeClickEventListener(card.child(names.button), [this] { close(); });
    showRankAndBadge(_standing, card.child<engine::Label>(names.rank),
                     card.child<engine::Sprite>(names.badge));
}

}  // namespace arena
