// The boxes of a picker of carried pets: "box1", "box2" and so on, one for each pet in turn.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "features/pet/Pet.h"

namespace pet {

struct PetBox {
    engine::Node* node;
    PetPtr pet;
};

/// Puts each pet's icon into its box, or into the box's child `holder`, and shows the box. Pets
/// beyond the last box get none.
std::vector<PetBox> fillPetBoxes(const engine::Node& view, const PetList& pets,
                                 std::string_view holder = {});

}  // namespace pet
