/*
 * Fills a layout with the state of a run. The upper part is overwritten for each floor and tick,
 * while headers and finished floors are added to the list and stay. Rows keep the order of the
 * calls, so the caller must add a stage's header before its floors.
 */
#include "features/warrior/view/RunPanel.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/LoadingBar.h"
#include "features/pet/view/PetIconLoader.h"
#include "features/warrior/config/MonsterList.h"
#include "foundation/ui/uihelper.h"

namespace warrior {
namespace {

using engine::Label;

constexpr std::size_t MONSTER_SLOTS = 6;
constexpr std::size_t FIRST_MONSTER_IMAGE = 7;
constexpr float MONSTER_SCALE = 0.7f;
constexpr float HEADER_HEIGHT = 40;
constexpr float FLOOR_ROW_HEIGHT = 140;

// Stage 3 gives "三". A stage outside 1 to 12 is written in digits, such as "13", so the table is
// never read past its ends.
std::string numeral(int stage) {
    constexpr const char* NUMERALS[] = {"一", "二", "三", "四", "五",   "六",
                                        "七", "八", "九", "十", "十一", "十二"};
    return stage >= 1 && stage <= std::ssize(NUMERALS) ? NUMERALS[stage - 1]
                                                       : std::to_string(stage);
}

// Joins the gains with commas, in the order of the result. A floor without pets gives an empty
// text.
std::string describeExp(const FloorResult& result) {
    std::vector<std::string> gains;
    gains.reserve(result.exp.size());
    for (const PetExp& pet : result.exp) {
        gains.push_back(fmt::format("{}经验+{}", pet.name, pet.gained));
    }
    return fmt::to_string(fmt::join(gains, ","));
}

}  // namespace

void RunPanel::init() {
    const engine::Layout& layout = addChild(engine::Layout::require("warrior/AutoFightLayer.csb"));
    setContentSize(layout.getContentSize());
    _frame = &layout.child("Image_1");
    _list = &layout.child<engine::ListView>("ListView_1");
}

void RunPanel::setOnClose(Callback<> onClose) {
    uihelper::addNodeClickEventListener(_frame->child("Button_1"), std::move(onClose));
}

// Expects a run that has already been moved on. For floor 7 the title shows stage 2, from (7 - 1)
// / 5 + 1, and in a run of 60 floors 54 are left, the current one included.
void RunPanel::showFloor(const Run& run) {
    const int floor = run.getFloor();
    _frame->child<Label>("Text_3").setString(fmt::format("第{}阶{}层", stageOf(floor), floor));
    _frame->child<Label>("Text_4").setString(std::to_string(run.getFloorsLeft()));

    const auto races = config::MonsterList::ofFloor(floor);
    // The slots are `Image_7` to `Image_12`. Two monsters fill the first two and hide the other
    // four; races beyond the sixth are not shown.
    for (std::size_t i = 0; i < MONSTER_SLOTS; ++i) {
        Node& slot = _frame->child(fmt::format("Image_{}", FIRST_MONSTER_IMAGE + i));
        // The slots are used again for each floor, so without this the icons would pile up.
        slot.removeAllChildren();
        slot.setVisible(i < races.size());
        if (i < races.size())
            pet::PetIconLoader::addNormalIcon(slot, races[i]).setScale(MONSTER_SCALE);
    }
}

void RunPanel::showClock(const Run& run) {
    // Set before the check below, so the bar still follows a late run.
    _frame->child<engine::LoadingBar>("LoadingBar_1").setPercent(run.getPercent());
    // A late server leaves the last time shown.
    if (run.getTimeLeft() < 0s) return;
    // Splits 513 seconds into 00:08:33. The type keeps the sign apart from its fields, so a time
    // below 0 would read as a positive one that grows.
    const std::chrono::hh_mm_ss left(run.getTimeLeft());
    _frame->child<Label>("Text_7").setString(fmt::format(
        "{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count()));
}

void RunPanel::addStageHeader(int stage) {
    const Node& header = addRow("warrior/Node1.csb", HEADER_HEIGHT);
    header.child<Label>("Text_1_0_0").setString(fmt::format("第{}阶挑战", numeral(stage)));
}

void RunPanel::addFloorRow(int floor, const FloorResult& result) {
    const Node& row = addRow("warrior/Node.csb", FLOOR_ROW_HEIGHT);
    row.child<Label>("Text_1").setString(fmt::format("第{}层战斗", floor));
    row.child<Label>("Text_1_0").setString(describeExp(result));
}

engine::Node& RunPanel::addRow(std::string_view path, float height) {
    const auto row = engine::create<Node>();
    // The row itself gets the size, as wide as the list and as high as the caller says, and the
    // layout is centred inside it.
    row->setContentSize({_list->getContentSize().width, height});
    Node& content = row->addChild(engine::Layout::require(path));
    content.setPosition(row->getContentRect().center());
    _list->pushBackItem(row);
    return content;
}

}  // namespace warrior
