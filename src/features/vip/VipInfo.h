// One player's VIP record.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "features/vip/VipType.h"
#include "native/Value.h"

namespace vip {

class VipInfo {
public:
    static VipInfo parseInfo(nxq::View info);

    const std::string& getUserName() const { return _userName; }
    std::optional<VipType> getVipType() const { return _type; }
    std::optional<int> getVipLevel() const { return _level; }
    std::optional<std::int64_t> getVipScore() const { return _score; }
    std::optional<std::int64_t> getVipDetail() const { return _detail; }

    /// The local midnight that begins the membership's last day.
    std::optional<std::chrono::sys_seconds> getEndDate() const { return _endDate; }
    /// As of the parse: 1 on the last day, -1 after it, never 0.
    std::optional<int> getLeftDay() const { return _leftDay; }

private:
    std::string _userName;
    std::optional<VipType> _type;
    std::optional<int> _level;
    std::optional<std::int64_t> _score;
    std::optional<std::int64_t> _detail;
    std::optional<std::chrono::sys_seconds> _endDate;
    std::optional<int> _leftDay;
};

}  // namespace vip
