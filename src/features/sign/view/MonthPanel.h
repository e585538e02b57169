// The month's tab: a scrolling grid of 28 days, stamped up to the next day to claim, beside the
// player's count of crystal shards, which each claim raises by its day's amount.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/ui/TableView.h"
#include "features/sign/view/SignTab.h"
#include "features/vip/VipInfo.h"

namespace sign {

class MonthPanel : public SignTab {
public:
    static constexpr float ROW_HEIGHT = 145;
    static constexpr int DAYS_IN_ROW = 4;

    MonthPanel(const engine::Node& container, std::optional<vip::VipInfo> vipInfo)
        : SignTab(container), _vipInfo(std::move(vipInfo)) {}

    void loadInfo();
    void loadMaterial();
    void reLoadItem();
    /// One row of the grid.
    engine::NodePtr getItem(int firstDay) const;
    engine::NodePtr getItemNode(int day) const;
    /// The shards that a claim of the day adds for this player.
    int getNum(int day) const;
    void sign();
    static std::string_view getSignedIcon(int day);

private:
    void init() override;
    void fillRow(engine::Node& row, std::size_t index) const;
    void onClaimed();
    void showNum();
    void showDays(int days);
    float range() const;

    std::optional<vip::VipInfo> _vipInfo;
    /// The holding as the tab opened, plus the claims since.
    std::int64_t _num = 0;

    engine::Node* _main = nullptr;
    engine::Widget* _signButton = nullptr;
    engine::TableView* _grid = nullptr;
};

}  // namespace sign
