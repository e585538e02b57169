/*
 * Checks how a goods text of "type:id:quantity" entries joined by "#" is parsed.
 */
#include <gtest/gtest.h>

#include "features/material/MaterialCommonData.h"

using material::MaterialCommonData;

TEST(GoodsText, KeepsTheEntriesThatAreIntegers) {
    // Missing trailing fields become -1. A quantity may exceed 32 bits, an id may not, and an
    // entry that fails is dropped without losing the valid ones after it.
    const std::pair<const char*, const char*> cases[] = {
        {"4:5:2#8:1:100", "4:5:2 8:1:100 "},
        {"4:5#7", "4:5:-1 7:-1:-1 "},
        {"8:1:5000000000#8:2:-3", "8:1:5000000000 8:2:-3 "},
        {"#4:5:2##", "4:5:2 "},
        {"4:../x:1#4::1#x#4:1.5:1#4:99999999999:1#8:1:1", "8:1:1 "},
    };
    for (const auto& [text, expected] : cases) {
        const auto goods = MaterialCommonData::parseStrToArray(text);
        std::string entries;
        for (const auto& entry : goods.value()) entries += entry.toString() + " ";
        EXPECT_EQ(entries, expected) << text;
    }
}

TEST(GoodsText, AnAbsentOrEmptyTextGivesNoList) {
    EXPECT_FALSE(MaterialCommonData::parseStrToArray(std::nullopt));
    EXPECT_FALSE(MaterialCommonData::parseStrToArray(""));
}
