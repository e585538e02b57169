// The formation editor. It draws the selected working copy and turns touches into its moves;
// nothing is sent until it closes.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "features/tactic/WorkingCopy.h"
#include "features/tactic/view/HeroSkillBar.h"
#include "foundation/dialog/Panel.h"

namespace engine {
class CharMapLabel;
class ScrollView;
class Sprite;
class Widget;
}  // namespace engine

namespace tactic {

class DragLayer;
class PetTile;

class EditorPanel : public PanelWithImages<EditorPanel> {
public:
    static constexpr std::array pngs{"tactic/Plist.png"};

    EditorPanel(Roster roster, FormationData stored, Callback<> onClosed);

private:
    /// One position of the grid.
    struct Cell {
        engine::Sprite* place = nullptr;
        PetTile* holder = nullptr;
    };

    struct Drag {
        PetTile* tile;
        /// Where the tile lies in its own parent.
        engine::Vec2 home;
        bool fromGrid;
        /// None for a holder without a pet.
        std::shared_ptr<DragLayer> layer;
    };

    void init() override;
    void dispose(bool closedByButton) override;

    void initGrid();
    void initPetList();
    PetTile& addPetTile(engine::Node& list, const pet::PetPtr& pet);
    void initPetListScrolling();
    void initFormationList();
    engine::Widget* findEntry(int id) const;

    void select(int id);
    void refresh();
    void refreshGrid();
    void refreshOrderMarks();
    void chooseSummonedPet();

    void makeDraggable(PetTile& tile, bool fromGrid);
    void beginDrag(PetTile& tile, bool fromGrid);
    void drop();
    void endDrag();

    Roster _roster;
    FormationData _stored;
    Callback<> _onClosed;
    std::map<int, WorkingCopy> _copies;
    /// Null while the current formation is none that the player has.
    WorkingCopy* _selected = nullptr;
    std::optional<Drag> _drag;

    engine::Node* _layout = nullptr;
    engine::Node* _gridPanel = nullptr;
    engine::Node* _petPanel = nullptr;
    engine::Node* _petArea = nullptr;
    engine::ScrollView* _petScroll = nullptr;
    engine::CharMapLabel* _power = nullptr;
    std::array<Cell, POSITION_COUNT> _cells;
    std::vector<PetTile*> _petTiles;
    std::optional<HeroSkillBar> _heroSkillBar;
};

}  // namespace tactic
