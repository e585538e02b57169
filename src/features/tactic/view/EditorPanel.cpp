/*
 * Lets the player rearrange formations on local copies and saves them when the panel is disposed
 * of. Selecting an entry points _selected at one of the copies; drags, summon choices and hero
 * skill choices change that copy, and refresh() then redraws the grid, badges, skill bar and power
 * from it. A drag lives in _drag from beginDrag() to endDrag(), and its layer exists only when
 * there is a pet to move.
 */
#include "features/tactic/view/EditorPanel.h"

#include "engine/text/CharMapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "features/tactic/helper/ui.h"
#include "features/tactic/service.h"
#include "features/tactic/view/DragLayer.h"
#include "features/tactic/view/PetTile.h"
#include "features/tactic/view/SummonChoice.h"

namespace tactic {
namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using helper::ui::isNodeInNode;

constexpr int LIST_COLUMNS = 4;
constexpr int LIST_ROWS = 3;
constexpr Vec2 SUMMON_BUTTON_POSITION{96, 24};
constexpr Vec2 BADGE_POSITION{36, 102};
constexpr float ORDER_MARK_INSET = 10;

}  // namespace

EditorPanel::EditorPanel(Roster roster, FormationData stored, Callback<> onClosed)
    : _roster(std::move(roster)), _stored(std::move(stored)), _onClosed(std::move(onClosed)) {}

void EditorPanel::init() {
    setName("tactic");
    _layout = &loadLayout("tactic/Layer.csb");
    _heroSkillBar.emplace(*_layout, [this](int skill) {
        _selected->chooseHeroSkill(skill);
        refresh();
    });
    initGrid();
    initPetList();
    initFormationList();
    // This comes last because it refreshes the cells, pet tiles and skill bar built above.
    select(_stored.cfid);
}

// The closing callback runs even when no formation was selected, but saving needs a selection,
// since its id becomes the current formation. Every copy is sent, not just the selected one.
void EditorPanel::dispose(bool /*closedByButton*/) {
    if (_drag && _drag->layer) _drag->layer->close();
    _drag.reset();
    _onClosed();
    if (!_selected) return;

    FormationData edited{.cfid = _selected->getRecord().id};
    for (const auto& [id, copy] : _copies) edited.fl.push_back(copy.getRecord());
    saveFormations(std::move(edited));
}

// Building

void EditorPanel::initGrid() {
    _gridPanel = &_layout->child("Panel_1");
    _power = &_gridPanel->addChild(uihelper::createNumberLabel());
    _power->setName("power");
    uihelper::setNodeFollowNodePosition(_gridPanel->child("word_quanyuanzhandouli"), *_power,
                                        {10, 0});
    _gridPanel->child<engine::CheckBox>("CheckBox_1").setChangeListener([this](bool) {
        refreshOrderMarks();
    });

    for (int i = 0; i < POSITION_COUNT; ++i) {
        auto& place = _gridPanel->child<Sprite>(fmt::format("place{}", i + 1));
        auto& holder = _gridPanel->add<PetTile>();
        holder.setName(fmt::format("holder{}", i + 1));
        holder.setPosition(place.getPosition());
        holder.setVisible(false);
        // The holder is what moves; the place sprite beneath it stays put and serves as the drop
        // target.
        makeDraggable(holder, true);
        _cells.at(i) = {&place, &holder};

        // As a child of the holder, the button moves with the tile during a drag.
        auto& summon = holder.add<engine::Button>(engine::Button::Looks{
            "tactic/btn_qiyue_01.png", "tactic/btn_qiyue_02.png", "tactic/btn_qiyue_01.png"});
        summon.setName("summon");
        summon.setPosition(SUMMON_BUTTON_POSITION);
        uihelper::addNodeClickEventListener(summon, [this] { chooseSummonedPet(); });
    }
}

void EditorPanel::initPetList() {
    _petArea = &_layout->child("Image_4");
    _petPanel = &_layout->child("Panel_2");
    _petScroll = &_petPanel->child<engine::ScrollView>("pets");

    const pet::PetList& pets = _roster.getCarried();
    const int count = static_cast<int>(pets.size());
    // The division rounds up, and short lists are padded to three rows: 14 pets give 17 / 4 = 4
    // rows, while 5 pets give 2, raised to 3.
    const int rows = std::max(LIST_ROWS, (count + LIST_COLUMNS - 1) / LIST_COLUMNS);
    const auto inner = engine::create<Node>();
    inner->setContentSize({LIST_COLUMNS * PetTile::SIZE, static_cast<float>(rows) * PetTile::SIZE});
    _petScroll->setInnerContainer(inner);

    for (int i = 0; i < rows * LIST_COLUMNS; ++i) {
        // Rows are counted from the bottom, so the first pet lands in the top row. With 4 rows,
        // index 0 gets row 3 and its centre lies at (0.5, 3.5) * 120 = (60, 420).
        const int row = rows - 1 - i / LIST_COLUMNS;
        const Vec2 position = (Vec2(i % LIST_COLUMNS, row) + 0.5f) * PetTile::SIZE;
        inner->add<Sprite>("tactic/frame_empty.png").setPosition(position);
        if (i < count) addPetTile(*inner, pets[i]).setPosition(position);
    }
    initPetListScrolling();
}

PetTile& EditorPanel::addPetTile(Node& list, const pet::PetPtr& pet) {
    // Summoned pets are shown in the list but cannot be dragged from it; they enter a formation
    // through the summon button.
    const bool summoned = pet->isSummonedPet() || _roster.isSummoned(pet->getId());
    auto& tile = list.add<PetTile>();
    _petTiles.push_back(&tile);
    tile.setName(fmt::format("pet{}", _petTiles.size()));
    tile.show(pet, summoned);
    if (!summoned) makeDraggable(tile, false);

    auto& badge = tile.add<Sprite>("tactic/shangzheng.png");
    badge.setName("shangzheng");
    badge.setPosition(BADGE_POSITION);
    badge.setVisible(false);
    return tile;
}

/// A finger on a pet drags the pet, so a long list scrolls by its two buttons.
void EditorPanel::initPetListScrolling() {
    _petScroll->setTouchEnabled(false);
    for (const auto& [name, rows] : {std::pair("up", -1), std::pair("down", 1)}) {
        Node& button = _petPanel->child(name);
        button.setVisible(_petScroll->getOverflow() > 0);
        uihelper::addNodeClickEventListener(button, [this, step = Vec2(0, rows) * PetTile::SIZE] {
            _petScroll->setContentOffset(_petScroll->getContentOffset() + step);
        });
        uihelper::hearRepeats(button);
    }
}

void EditorPanel::initFormationList() {
    // The walk ends at the first id without an entry, so the entries' tags must run from 1 without
    // a gap. Entries for formations that the player lacks are removed, which does not disturb the
    // search for the next tag.
    for (int id = 1; engine::Widget* entry = findEntry(id); ++id) {
        if (const FormationRecord* record = _stored.find(id)) {
            // A std::map keeps its elements in place as others are added, so the pointer in
            // _selected stays valid.
            _copies.try_emplace(id, *record, _roster);
            uihelper::addNodeClickEventListener(*entry, [this, id] { select(id); });
        } else {
            entry->removeFromParent();
        }
    }
}

engine::Widget* EditorPanel::findEntry(int id) const {
    return dynamic_cast<engine::Widget*>(_layout->child("ListView_1").getChildByTag(id));
}

// Showing the selected formation

void EditorPanel::select(int id) {
    // An unknown id changes nothing. On the first call this leaves _selected null, which is why
    // other methods test it.
    if (!_copies.contains(id)) return;
    // The entry of the selected formation stays disabled, so the old one has to be released before
    // _selected moves on.
    if (_selected) uihelper::setButtonNormal(*findEntry(_selected->getRecord().id));
    uihelper::setButtonDisabled(*findEntry(id));
    _selected = &_copies.at(id);
    _selected->adoptSummonedPet();
    refresh();
}

void EditorPanel::refresh() {
    refreshGrid();
    refreshOrderMarks();
    for (PetTile* tile : _petTiles) {
        // List tiles are made only for carried pets, so the id is present here, unlike in a grid
        // holder.
        tile->child("shangzheng").setVisible(_selected->placeOf(*tile->getPetId()).has_value());
    }
    _heroSkillBar->show(_selected->getRecord().hs, _selected->getHeroSkillChoices());
    const auto power = service::tryCombatEffectiveness(_roster, _selected->getRecord());
    // A missing coefficient leaves the figure blank instead of showing a wrong number.
    _power->setString(power ? std::to_string(*power) : "");
}

void EditorPanel::refreshGrid() {
    for (int i = 0; i < POSITION_COUNT; ++i) {
        const auto [place, holder] = _cells.at(i);
        const int value = _selected->getPositions().at(i);
        const bool summoned = _roster.isSummoned(value);
        place->setImage(value == CLOSED ? "tactic/frame_buzheng.png" : PetTile::FRAME);
        holder->show(_roster.find(value), summoned);
        // A holder without a pet is hidden, so the bare place shows through.
        holder->setVisible(holder->getPetId().has_value());
        holder->child("summon").setVisible(summoned);
    }
}

void EditorPanel::refreshOrderMarks() {
    Node& marks = _gridPanel->child("orderMarks");
    marks.removeAllChildren();
    // The check box can be toggled while no formation is selected, so the pointer is tested here
    // too.
    if (!_selected || !_gridPanel->child<engine::CheckBox>("CheckBox_1").isSelected()) return;

    int number = 0;
    for (int i = 0; i < POSITION_COUNT; ++i) {
        const int value = _selected->getPositions().at(i);
        // Skipped places use up no number: if the first place is closed and the third holds a
        // summoned pet, the second is marked 1 and the fourth 2.
        if (value == CLOSED || _roster.isSummoned(value)) continue;
        const engine::Rect box = _cells.at(i).place->getBoundingBox();
        marks.add<Sprite>(fmt::format("tactic/icon_shunxu_0{}.png", ++number))
            .setPosition(Vec2(box.right(), box.top()) - ORDER_MARK_INSET);
    }
}

void EditorPanel::chooseSummonedPet() {
    SummonChoice::show(_selected->getSummonChoices(), guarded([this](int petId) {
                           _selected->chooseSummonedPet(petId);
                           refresh();
                       }));
}

// Dragging

void EditorPanel::makeDraggable(PetTile& tile, bool fromGrid) {
    uihelper::makeDraggable(
        tile,
        {
            .onDragBegin = [this, &tile, fromGrid](const auto&) { beginDrag(tile, fromGrid); },
            .onDragEnd = guarded([this](const auto&) { drop(); }),
            .onDragCancel = guarded([this] { endDrag(); }),
        });
}

void EditorPanel::beginDrag(PetTile& tile, bool fromGrid) {
    // The drag is recorded before the check below, because drop() and endDrag() read it even when
    // there is nothing to carry, and the touch may still have moved the tile.
    _drag = Drag{&tile, tile.getPosition(), fromGrid, nullptr};
    const std::optional<int> petId = tile.getPetId();
    if (!_selected || !petId) return;

    const auto layer = _drag->layer = engine::create<DragLayer>();
    modal::create(layer);
    // The pet list lights up as a target only for a pet that can be dragged back there from the
    // grid; a summoned pet gets no such hint.
    if (fromGrid && !_roster.isSummoned(*petId)) {
        layer->lift(*_petArea);
        layer->lift(*_petPanel);
    }
    for (int i = 0; i < POSITION_COUNT; ++i) {
        if (_selected->accepts(i, *petId)) layer->lift(*_cells.at(i).holder);
    }
    // The dragged tile is lifted last so that it is drawn in front of the list and the holders.
    layer->lift(tile);
}

// The hit tests need the tile where the finger left it, so they run before endDrag() sends it
// home. The grid is tried before the list, and the first cell hit wins; its offset in the array is
// the position, so the third cell gives 2. A drop elsewhere changes nothing.
void EditorPanel::drop() {
    if (!_drag->layer) return endDrag();

    const PetTile& tile = *_drag->tile;
    const auto isHit = [&](const Cell& cell) { return isNodeInNode(*cell.place, tile); };
    if (const auto* hit = std::ranges::find_if(_cells, isHit); hit != _cells.end()) {
        _selected->drop(*tile.getPetId(), static_cast<int>(hit - _cells.begin()));
    } else if (_drag->fromGrid &&
               (isNodeInNode(*_petPanel, tile) || isNodeInNode(*_petArea, tile))) {
        _selected->takeOut(*tile.getPetId());
    }
    endDrag();
    refresh();
}

// The stored home position is in the tile's own parent, so the layer hands the tile back before
// the position is set. Without a layer, setting it is all that undoes the move.
void EditorPanel::endDrag() {
    if (_drag->layer) _drag->layer->putBack();
    _drag->tile->setPosition(_drag->home);
    _drag.reset();
}

}  // namespace tactic
