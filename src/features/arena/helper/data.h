// The requests of the arena's extension, and the texts of its result codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "connection/message/helper.h"
#include "features/arena/ArenaInfo.h"
#include "foundation/common/Callback.h"

namespace arena::helper::data {

/// The values of `r` that the client acts on.
struct Result {
    static constexpr int SUCCESS = 1;
    /// Only of a challenge.
    static constexpr int TOO_TIRED = 3;
    static constexpr int NOT_JOINED = 1001;
    static constexpr int RECORD_LOST = 1016;
};

/// Always asks the server. The first reply answers all who wait.
void getGlobalArenaInfos(Callback<const ArenaInfo&> callback);

void firstJoinGlobalArena(int zone, Reply callback = nullptr);
void chooseSubZone(int zone, Reply callback = nullptr);
void challengePosition(int rank, Reply callback = nullptr);
/// The reply's `p` is a `usercard::PlayerBattleInfo`.
void viewOtherPlayerBattleInfo(const std::string& mikaId, Reply callback);

/// A general text for a code that has none of its own.
std::string_view getErrorMessage(std::optional<int> result);

}  // namespace arena::helper::data
