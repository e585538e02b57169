/*
 * Builds the month's tab and fills it from two separate answers: the sign-in state, which sets
 * `_next` and redraws the grid, and the player's holding of shards, which sets `_num`. Both the
 * stamps and the scroll position are derived from `_next`, so whatever changes it has to call
 * `reLoadItem` afterwards. A successful claim advances the tab from its own values, without asking
 * the server again.
 */
#include "features/sign/view/MonthPanel.h"

#include <array>
#include <ctime>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "engine/Clock.h"
#include "engine/gfx/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "features/material/ItemService.h"
#include "features/sign/MonthDays.h"
#include "features/sign/SignEvent.h"
#include "features/sign/SignService.h"
#include "foundation/ui/Grid.h"
#include "foundation/ui/uihelper.h"

namespace sign {
namespace {

// 28 days at 4 in a row make 7 rows. The division drops a remainder, so the days must fill whole
// rows or the last ones would not be shown.
constexpr int ROWS = MONTH_DAYS / MonthPanel::DAYS_IN_ROW;
constexpr float DAY_GAP = 5;
/// On the day whose claim brings it.
constexpr int GOD_RACE_DAY = 16;
constexpr std::string_view GOD_RACE_TEXT = "你已经获得了zuz免费神属机会，赶快到电脑游戏端领取哦！";
constexpr std::string_view DATE_FORMAT = "%m月%d";

constexpr std::array<NumberedFrame, 4> STAMPS{{
    {1, "activity/sign/signed1.png"},
    {4, "activity/sign/signed4.png"},
    {25, "activity/sign/signed2.png"},
    {28, "activity/sign/signed5.png"},
}};

/// The device's date, not the server's.
std::string localDate() {
    const std::time_t now =
        std::chrono::system_clock::to_time_t(engine::Clock::getInstance().wallTime());
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    // `strftime` needs a terminated format, which `data()` gives because the view covers a whole
    // literal. A text that did not fit would give length 0 and so an empty string.
    const std::size_t length = std::strftime(text.data(), text.size(), DATE_FORMAT.data(), &local);
    return {text.data(), length};
}

}  // namespace

std::string_view MonthPanel::getSignedIcon(int day) {
    return findFrame(STAMPS, day).value_or("activity/sign/signed3.png");
}

void MonthPanel::init() {
    _main = &loadTab("activity/sign/month/month.csb");
    _signButton = &_main->child<engine::Widget>("sign");
    uihelper::addNodeClickEventListener(*_signButton, [this] { sign(); });
    _main->child<engine::Label>("date").setString(localDate());

    engine::Node& area = _main->child("container");
    auto& indicator = _main->child<engine::LoadingBar>("gdt");
    _grid = &area.add<engine::TableView>(
        area.getContentSize(),
        engine::TableView::Source{
            .rowHeight = ROW_HEIGHT,
            .countRows = [] { return std::size_t{ROWS}; },
            .fillRow = [this](engine::Node& row, std::size_t index) { fillRow(row, index); },
        });
    _grid->setScrollListener([&indicator](engine::ScrollView& view, engine::ScrollEvent) {
        ui::updateScrollIndicator(indicator, view);
    });

    loadInfo();
    loadMaterial();
}

void MonthPanel::fillRow(engine::Node& row, std::size_t index) const {
    // Rows count from 0 and days from 1: row 0 starts at day 1, row 3 at day 13.
    row.addChild(getItem(static_cast<int>(index) * DAYS_IN_ROW + 1));
}

void MonthPanel::loadInfo() {
    SignService::getInstance().getMonthSignInfo(guarded([this](const MonthSignInfo& info) {
        // Set before the grid is reloaded, which reads it. After 28 claims it is 29, so every day
        // is stamped.
        _next = info.allGainPrize() + 1;
        if (info.todayGainPrize()) uihelper::setButtonDisabled(*_signButton);
        showDays(info.allGainPrize());
        reLoadItem();
    }));
}

void MonthPanel::loadMaterial() {
    material::ItemService::getInstance().getUserMaterialById(
        CRYSTAL_SHARD, guarded([this](const material::UserMaterialPtr& holding) {
            // A null holding counts as 0 shards.
            _num = holding ? holding->getQuantity() : 0;
            showNum();
        }));
}

float MonthPanel::range() const {
    // The rows are 7 * 145 = 1015 high in all; a grid 435 high, for example, can scroll by 580.
    return ROWS * ROW_HEIGHT - _grid->getContentSize().height;
}

void MonthPanel::reLoadItem() {
    _grid->reloadData();
    // Until the state has come this takes day 1, which leaves the grid at the top.
    _grid->setContentOffset({0, gridOffset(_next.value_or(1), range())});
}

engine::NodePtr MonthPanel::getItem(int firstDay) const {
    auto row = engine::create<engine::ListView>(
        engine::Size{_grid->getContentSize().width, ROW_HEIGHT}, engine::Axis::HORIZONTAL);
    // The row is a list only to lay its four items side by side; with touch off it does not take
    // the drags meant for the grid.
    row->setTouchEnabled(false);
    row->setItemsMargin(DAY_GAP);
    for (int day = firstDay; day < firstDay + DAYS_IN_ROW; ++day)
        row->pushBackItem(getItemNode(day));
    return row;
}

engine::NodePtr MonthPanel::getItemNode(int day) const {
    const SpecialDay* special = findSpecialDay(day);
    const auto layout = engine::Layout::require(special ? special->layout : ORDINARY_LAYOUT);
    // Only the ordinary layout gets its amount and picture here. A special day's layout is used as
    // it was loaded, apart from the plate below.
    if (!special) {
        layout->child<engine::Label>("num").setString(fmt::sprintf("X%d", ORDINARY_AMOUNT));
        layout->child<engine::Sprite>("dicon").setImage(
            fmt::format("activity/sign/fate_{}.png", day));
    }
    auto& plate = layout->child<engine::Sprite>("item");
    if (const auto frame = plateFrame(day)) plate.setImage(*frame);

    auto node = engine::create<engine::Node>();
    // Read after the plate's picture is set, since another picture can bring another size. The
    // node takes the plate's size, and the layout and the stamp are both centred on it.
    const engine::Size size = plate.getContentSize();
    node->setContentSize(size);
    node->addChild(layout);
    layout->setPosition({(size.width - layout->getContentSize().width) / 2,
                         (size.height - layout->getContentSize().height) / 2});
    // With `_next` 5, days 1 to 4 are stamped; before the state has come, none is.
    if (_next && day < *_next) {
        auto& mark = node->add<engine::Sprite>(getSignedIcon(day));
        mark.setName("stamp");
        mark.setPosition({size.width / 2, size.height / 2});
    }
    return node;
}

int MonthPanel::getNum(int day) const {
    // The qualifier is needed, as the plain name would find this method instead of the free
    // function.
    return sign::getNum(day, _vipInfo);
}

void MonthPanel::sign() {
    claim(&SignService::signMonth, SignEvent::Key::monthSigned, [this] { onClaimed(); });
}

void MonthPanel::onClaimed() {
    uihelper::setButtonDisabled(*_signButton);
    // The claimed day is kept before `_next` moves on, because the amount, the day count and the
    // message all belong to it. After claiming day 16 the label shows 16 days, the message appears
    // and `_next` becomes 17; the reload must follow that, or day 16 would stay without its stamp.
    const int day = *_next;
    _num += getNum(day);
    showNum();
    showDays(day);
    if (day == GOD_RACE_DAY) uihelper::createMessageBox(GOD_RACE_TEXT);
    _next = day + 1;
    reLoadItem();
}

void MonthPanel::showNum() {
    _main->child<engine::Label>("num").setString(fmt::sprintf("X%d", _num));
}

void MonthPanel::showDays(int days) {
    _main->child<engine::Label>("dnum").setString(fmt::sprintf("签到%d天", days));
}

}  // namespace sign
