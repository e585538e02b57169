// Lets the player pick one pack pet of certain races:
//
//     ghelper::openDialogPanel<PetRaceIdSelect>({}, std::vector{1144, 1145}, 99, guarded(onPick));
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "features/pet/Pet.h"
#include "features/pet/view/PetBoxes.h"
#include "foundation/common/Callback.h"
#include "foundation/dialog/Panel.h"

namespace pet {

class PetRaceIdSelect : public Panel {
public:
    static void prepare(std::function<void()> done);

    /// `onPick` is called at most once, just before the picker closes.
    PetRaceIdSelect(std::vector<int> raceIds, std::optional<int> maxLevel,
                    Callback<const PetPtr&> onPick)
        : _raceIds(std::move(raceIds)), _maxLevel(maxLevel), _onPick(std::move(onPick)) {}

private:
    void init() override;
    /// The box of a pet that a touch there would pick, while none is picked.
    const PetBox* boxAt(engine::Vec2 location) const;
    bool onTouch(const engine::Touch& touch);
    void _destory() { close(); }

    std::vector<int> _raceIds;
    std::optional<int> _maxLevel;
    Callback<const PetPtr&> _onPick;
    std::vector<PetBox> _boxes;
    bool _picked = false;
};

}  // namespace pet
