// What a buff shows, and the mark beside the numbers that it causes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Context.h"
#include "foundation/resource/DataTable.h"

namespace battle {

struct BufferDefine {
    static BufferDefine parseDefine(const DataTable::Row& row, int id);

    int id = 0;
    /// Parts joined by "，", such as "减伤↑↑↑，反弹".
    std::string effect;
    std::string source;
};

struct BufferEffect {
    /// The effect text of a buff whose power changes are not shown.
    static constexpr std::string_view noBuffPower = "气势不显示";

    /// The number of a harm source's picture, 1 to 26.
    static std::optional<int> buffHarmSource(std::string_view source);
};

class BufferConfigXML : public engine::Singleton<BufferConfigXML> {
public:
    BufferConfigXML();

    /// An id without a row has neither effect nor source.
    BufferDefine getBufferDefineById(int id) const;

private:
    std::unordered_map<int, BufferDefine> _config;
};

}  // namespace battle
