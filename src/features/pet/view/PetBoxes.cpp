/*
 * Pairs pets with numbered boxes in list order and returns the pairs, so that a picker can map a
 * touch back to its pet.
 */
#include "features/pet/view/PetBoxes.h"

#include <fmt/format.h>

#include "features/pet/view/PetIconLoader.h"

namespace pet {

std::vector<PetBox> fillPetBoxes(const engine::Node& view, const PetList& pets,
                                 std::string_view holder) {
    std::vector<PetBox> boxes;
    for (const PetPtr& pet : pets) {
        // The count of filled boxes gives the next name, so a gap in the numbering ends the
        // filling.
        engine::Node* box = view.getChildByName(fmt::format("box{}", boxes.size() + 1));
        if (!box) break;
        PetIconLoader::addNormalIcon(holder.empty() ? *box : box->child(holder), pet->getRaceId());
        box->setOpacity(255);
        boxes.push_back({box, pet});
    }
    return boxes;
}

}  // namespace pet
