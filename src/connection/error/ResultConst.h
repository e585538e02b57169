// The texts of the server's result codes. The two tables share some ids with different meanings.
#pragma once

#include <string_view>

/// An entry of either table. The static members are those of the general results.
struct ResultConst {
    static constexpr int SUCCESS = 1;
    static constexpr int NICKNAME_CARD_EXCEED_MAX_QUANTITY = 17;
    static constexpr int NOT_ENOUGH_JINGBEI = 44;
    static constexpr int OPERATION_FAILED = 78;

    /// Null for an unknown id.
    static const ResultConst* getResultConstById(int id);

    int resultId;
    std::string_view desc;
};

struct BattleResultConst {
    static const ResultConst* getResultConstById(int id);
};
