// The effects of items used in a battle. They travel with the record and are not shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/battle/record/RecordTypes.h"
#include "native/Value.h"

namespace battle {

struct BufferItemTargetResult {
    static BufferItemTargetResult parseServerResponce(nxq::View data);

    // Starts as false and has no unknown state, unlike the optional fields below it.
    bool hit = false;
    std::optional<IdList> buffIds;
    std::optional<Amount> maxHp;
    std::optional<Amount> curHp;
    std::optional<int> teamId;
    std::optional<std::string> playerName;
    std::optional<std::int64_t> playerId;
    std::optional<int> characterId;
};

struct BufferItemResult {
    static BufferItemResult parseServerResponce(nxq::View data);

    std::optional<int> itemId;
    std::optional<int> teamId;
    std::optional<std::string> sourcePlayerName;
    std::optional<std::int64_t> sourcePlayerId;
    std::vector<BufferItemTargetResult> itemTargetResults;
};

// Shared base of the damage and catch results. setAbstractProperties fills an object that already
// exists, while the static parsers return a new one. There are no virtual functions, and copying a
// DamageItemResult into this type would cut off its damages, so hold results by their concrete
// type.
struct AbstractItemResult {
    void setAbstractProperties(nxq::View data);

    std::optional<int> itemId;
    std::optional<int> sourceTeamId;
    std::optional<std::string> sourcePlayerName;
    std::optional<int> targetTeamId;
    std::optional<std::string> targetPlayerName;
    std::optional<IdList> targetFighters;
    std::optional<IdList> hitFitghters;
};

struct DamageItemResult : AbstractItemResult {
    static DamageItemResult parseServerResponce(nxq::View data);

    std::optional<std::vector<Amount>> damages;
};

struct CatchItemResult : AbstractItemResult {
    static CatchItemResult parseServerResponce(nxq::View data);
};

struct UseItemResult {
    // May return none, unlike the other parsers in this header, so test the result before using
    // it.
    static std::optional<UseItemResult> parseServerResponce(nxq::View data);

    // None and an empty vector are different values in each of these three lists.
    std::optional<std::vector<BufferItemResult>> bufferResults;
    std::optional<std::vector<DamageItemResult>> damageResults;
    std::optional<std::vector<CatchItemResult>> catchResults;
};

}  // namespace battle
