/*
 * Loads the buff table into a map by id when the configuration object is built, and answers
 * lookups with copies. It also numbers the known sources of harm by their place in a fixed list,
 * which must therefore keep its order.
 */
#include "features/battle/config/BufferConfig.h"

#include <algorithm>
#include <array>

namespace battle {
namespace {

/// In the order of their pictures.
constexpr auto HARM_SOURCES = std::to_array<std::string_view>(
    {"爆炸",     "烧伤",     "冻伤",     "电伤",     "中毒",    "溅射",     "轮回之门",
     "魔王气息", "魔神气息", "青龙之怒", "天龙之怒", "锁链",    "天火",     "吸血",
     "阵术",     "血拼",     "诅咒",     "反弹",     "痛苦",    "分身偷袭", "分身袭击",
     "奇迹圣门", "奇迹之门", "天堂之门", "天国之门", "过载攻击"});

}  // namespace

BufferDefine BufferDefine::parseDefine(const DataTable::Row& row, int id) {
    return {.id = id, .effect = row.text("eff"), .source = row.text("sour")};
}

// The source must match an entry exactly. Numbers start at 1, so "爆炸" gives 1 and "冻伤" gives 3.
std::optional<int> BufferEffect::buffHarmSource(std::string_view source) {
    const auto* found = std::ranges::find(HARM_SOURCES, source);
    if (found == HARM_SOURCES.end()) return std::nullopt;
    return static_cast<int>(found - HARM_SOURCES.begin()) + 1;
}

BufferConfigXML::BufferConfigXML() {
    DataTable::forEachRow("data/buffs.tsv", [this](const DataTable::Row& row) {
        const int id = row.integer("id");
        // If an id occurs twice, the later row replaces the earlier one.
        _config[id] = BufferDefine::parseDefine(row, id);
    });
}

BufferDefine BufferConfigXML::getBufferDefineById(int id) const {
    const auto found = _config.find(id);
    // An unknown id yields a definition with empty texts, which splits into no displays.
    return found == _config.end() ? BufferDefine{id, "", ""} : found->second;
}

}  // namespace battle
