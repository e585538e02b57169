// The formation requests and pushes of the core extension.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "connection/message/request.h"

namespace tactic {

// Gives the formation commands their parameters and sends them through `requestInOrder`, handing
// each reply on unparsed to the caller.
struct FormationClient : message::Client<Extension::VRKExtension> {
    static constexpr std::string_view PUSH_POSITIONS_CHANGED = "2_2_0";
    static constexpr std::string_view PUSH_FORMATION_CHANGED = "2_2_1";

    static void getFormations(Reply reply) { requestInOrder("2_2_10", {}, std::move(reply)); }

    static void changeFormation(int id, Reply reply) {
        requestInOrder("2_2_11", {{"id", id}}, std::move(reply));
    }

    // The same index speaks of the same formation in all three lists, so they must be equally
    // long: `ids[1]` gets the positions `pss[1]` and the hero skill `hsids[1]`.
    static void changePositions(const std::vector<int>& ids, const std::vector<std::string>& pss,
                                const std::vector<int>& hsids, Reply reply) {
        requestInOrder("2_2_14", {{"ids", ids}, {"pss", pss}, {"hsids", hsids}}, std::move(reply));
    }
};

}  // namespace tactic
