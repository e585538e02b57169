// The one holder of the player's formations. It asks once per connection, sends the editor's
// changes, follows the server's pushes and tells its listeners after each change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Subscription.h"
#include "features/pet/Pet.h"
#include "features/tactic/Formation.h"
#include "foundation/common/Callback.h"

namespace tactic::helper::data {

/// Starts listening for pushes.
void load();

/// Answers at once when the data is held.
void getFormationData(Callback<const FormationData&> callback);
/// Loads the pack first, and then the formations.
void getPetsAndFormations(Callback<const pet::PetList&, const FormationData&> callback);

/// Makes the formation the current one, under the loading indicator.
void changeFormation(int id);
/// Stores several formations at once, under the loading indicator. The lists run in parallel.
void changeFormationPositionSequence(const std::vector<int>& ids,
                                     const std::vector<std::string>& pss,
                                     const std::vector<int>& hsids);

constexpr std::string_view EMPTY_FORMATION_TEXT = "你的阵型中没有精灵哦！\r\n赶紧布置战术吧！";

/// Calls `ok` when a carried pet stands in the current formation, and else `empty`.
void checkCanBattle(Callback<> ok, Callback<> empty);

engine::Subscription addFormationChangeListener(Callback<> listener);

inline void removeFormationChangeListener(engine::Subscription& listener) {
    listener.reset();
}

}  // namespace tactic::helper::data
