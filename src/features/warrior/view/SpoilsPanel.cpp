/*
 * Shows the spoils from the panel's own copy, so nothing changes while it is open. Pets are filled
 * in once from `init`, while the goods are drawn again for every page through the same six slots.
 */
#include "features/warrior/view/SpoilsPanel.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "features/material/MaterialFactory.h"
#include "features/pet/view/PetIconLoader.h"
#include "foundation/ui/uihelper.h"

namespace warrior {
namespace {

using engine::Label;

// The names of the nodes that make up one pet's place. They are shown or hidden together.
struct PetSlot {
    const char* background;
    const char* exp;
    const char* icon;
    const char* level;
};

// Written out because the image numbers follow no single step: the first pair is 2 and 3, the next
// 5 and 6.
constexpr PetSlot PET_SLOTS[] = {
    {"Image_2", "Text_1", "Image_3", "Text_8"},    {"Image_5", "Text_2", "Image_6", "Text_9"},
    {"Image_7", "Text_3", "Image_8", "Text_10"},   {"Image_9", "Text_4", "Image_10", "Text_11"},
    {"Image_11", "Text_5", "Image_12", "Text_12"}, {"Image_13", "Text_6", "Image_14", "Text_13"},
};

constexpr int GOODS_PER_PAGE = 6;
constexpr int FIRST_GOODS_IMAGE = 16;

}  // namespace

void SpoilsPanel::init() {
    _frame = &loadLayout("warrior/ZhanlipinLayer.csb").child("Image_1");
    _frame->child<Label>("Text_7").setString(
        fmt::format("本次勇者之塔自动挑战达到第{}层", _spoils.floor));
    // The buttons need no limits of their own, as `showPage` ignores a step past either end.
    uihelper::addNodeClickEventListener(_frame->child("Button_1"), [this] { showPage(_page - 1); });
    uihelper::addNodeClickEventListener(_frame->child("Button_2"), [this] { showPage(_page + 1); });
    uihelper::hearRepeats(_frame->child("Button_1"));
    uihelper::hearRepeats(_frame->child("Button_2"));
    uihelper::addNodeClickEventListener(_frame->child("Button_3"), [this] { close(); });
    showPets();
    // Must follow the lookup of `_frame`, like the other calls here, since the slots are found
    // through it.
    showPage(0);
}

void SpoilsPanel::showPets() {
    // Pets beyond the sixth are left out. With two pets, the last four places are hidden.
    for (std::size_t i = 0; i < std::size(PET_SLOTS); ++i) {
        const PetSlot& slot = PET_SLOTS[i];
        const bool used = i < _spoils.pets.size();
        for (const char* name : {slot.background, slot.exp, slot.icon, slot.level}) {
            _frame->child(name).setVisible(used);
        }
        if (!used) continue;

        const PetExp& entry = _spoils.pets[i];
        _frame->child<Label>(slot.exp).setString(fmt::format("经验+{}", entry.gained));
        _frame->child<Label>(slot.level).setString(fmt::format("LV {}", entry.level));
        // The result of a floor has no race, which the picture needs, so it is looked up by id
        // among the player's pets.
        const auto mine = std::ranges::find(_myPets, entry.id, &pet::Pet::getId);
        if (mine != _myPets.end()) {
            pet::PetIconLoader::addNormalIcon(_frame->child(slot.icon), (*mine)->getRaceId());
        }
    }
}

void SpoilsPanel::showPage(int page) {
    const int first = page * GOODS_PER_PAGE;
    // With 14 goods, page 2 starts at 12 and shows two, while page 3 would start at 18 and is
    // ignored. Page 0 passes even without goods, so the counts in the layout are still hidden.
    if (page < 0 || (page > 0 && first >= std::ssize(_spoils.goods))) return;
    _page = page;

    for (int i = 0; i < GOODS_PER_PAGE; ++i) {
        // The pictures are `Image_16` to `Image_21`, and each count bears the number of its
        // picture.
        Node& slot = _frame->child(fmt::format("Image_{}", FIRST_GOODS_IMAGE + i));
        auto& count = _frame->child<Label>(fmt::format("Text_Count_{}", FIRST_GOODS_IMAGE + i));
        const int index = first + i;
        const bool used = index < std::ssize(_spoils.goods);
        // Clears the icon of the page before. An unused slot keeps its empty frame and loses only
        // its count.
        slot.removeAllChildren();
        count.setVisible(used);
        if (!used) continue;

        const auto& entry = _spoils.goods[static_cast<std::size_t>(index)];
        slot.addChild(material::MaterialFactory::getSlotIcon(entry.getType(), entry.getId()))
            .setPosition(slot.getContentRect().center());
        count.setString(std::to_string(entry.getNum()));
    }
}

}  // namespace warrior
