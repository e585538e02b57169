/*
 * Lays out the summoned pets in a frame sized to their number and reports the one clicked. show()
 * opens nothing for an empty list; otherwise init() builds the tiles, and a click closes the panel
 * before passing on the id.
 */
#include "features/tactic/view/SummonChoice.h"

#include "features/tactic/view/PetTile.h"
#include "foundation/ui/uihelper.h"

namespace tactic {
namespace {

using engine::Vec2;

constexpr Vec2 POSITION{950, 200};
constexpr int MIN_COLUMNS = 2;
constexpr int MAX_COLUMNS = 4;
constexpr float MARGIN = 26;
constexpr float TITLE_HEIGHT = 18;

}  // namespace

void SummonChoice::show(const pet::PetList& choices, Callback<int> onChosen) {
    if (choices.empty()) return;
    modal::create(engine::create<SummonChoice>(choices, std::move(onChosen)),
                  {.position = POSITION});
}

void SummonChoice::init() {
    const int count = static_cast<int>(_choices.size());
    const int columns = std::min(count, MAX_COLUMNS);
    const int rows = (count + MAX_COLUMNS - 1) / MAX_COLUMNS;
    // Five choices give 4 columns and 2 rows, so the frame is 480 + 52 = 532 wide and 240 + 52 +
    // 18 = 310 high. A single choice still gets the width of two.
    const Vec2 size = Vec2(std::max(columns, MIN_COLUMNS), rows) * PetTile::SIZE + 2 * MARGIN +
                      Vec2(0, TITLE_HEIGHT);

    auto& frame = loadLayout("tactic/SummonLayer.csb").child("Image_1");
    frame.setContentSize({size.x, size.y});
    frame.child("plaque").setPosition({size.x / 2, size.y});

    // Centre of the top left tile, with the block of tiles centred below the title strip. For five
    // choices it is (-180 + 266, 60 + 146) = (86, 206), and the second row lies 120 lower.
    const Vec2 first = Vec2(1 - columns, rows - 1) * PetTile::SIZE / 2.f +
                       Vec2(size.x, size.y - TITLE_HEIGHT) / 2.f;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        addEntry(frame, _choices[i], first + Vec2(i % columns, -row) * PetTile::SIZE);
    }
}

void SummonChoice::addEntry(engine::Node& frame, const pet::PetPtr& pet, Vec2 position) {
    auto& entry = frame.add<PetTile>();
    entry.setName("summoned");
    entry.setPosition(position);
    entry.show(pet, true);
    uihelper::addNodeClickEventListener(entry, [this, id = pet->getId()] {
        close();
        _onChosen(id);
    });
}

}  // namespace tactic
