/*
 * Asks the server for a battle between two fixed teams and plays the record that comes back.
 * `start` builds both team records and sends them, and the answer reaches `playReply` through a
 * handler registered for the command. The static helpers work on their own and share no state with
 * that flow.
 */
#include "features/battle/BattleActivity.h"

#include <array>
#include <span>

#include "connection/message/writer/system.h"
#include "features/battle/BattleClient.h"
#include "features/battle/BattleManager.h"
#include "features/pet/PetIconPositionConfig.h"
#include "foundation/resource/ResLoader.h"
#include "foundation/util/blend/BlendDecorator.h"
#include "foundation/util/log.h"

namespace battle {
namespace {

struct TestPet {
    int position;
    int raceId;
    int level;
};

// Each entry is position, race and level.
constexpr auto TEAM_A =
    std::to_array<TestPet>({{2, 1241, 10}, {4, 1280, 30}, {5, 1346, 10}, {8, 1483, 100}});
constexpr auto TEAM_B = std::to_array<TestPet>({{4, 1279, 100}, {5, 1279, 100}, {6, 1279, 100}});
constexpr int FORMATION_ID = 9;
constexpr int FORMATION_LEVEL = 10;

constexpr int WILD_SCENE_ID = 61;
constexpr int WILD_MONSTER_ID = 1;
// The scan for missing positions includes this id and stops after it.
constexpr int LAST_RACE_ID = 1681;

// Both level bounds get the same value, which pins the pet to the level in the table. Id 0 is
// named TeamA, and another id TeamB.
nxq::Value teamRecord(int id, std::span<const TestPet> pets) {
    nxq::Value entries = nxq::Value::array();
    for (const auto& [position, raceId, level] : pets) {
        entries.push_back({{"pos", position},
                           {"id", raceId},
                           {"nm", fmt::format("精灵{}", position)},
                           {"minlv", level},
                           {"maxlv", level}});
    }
    return {{"fid", FORMATION_ID},
            {"flv", FORMATION_LEVEL},
            {"id", id},
            {"nm", id == 0 ? "TeamA" : "TeamB"},
            {"biid", 0},
            {"cl", entries}};
}

// The loading mask closes before the record is read, so a malformed one, for which the manager
// returns null, does not leave the screen covered.
void playReply(nxq::View reply) {
    modal::closeLoading();
    util::log::info("Battle Start");
    BattleManager::getInstance().playBattleResult(reply["br"], {.battleName = "配置战斗"});
}

}  // namespace

void BattleActivity::start() {
    modal::createLoading();
    // The request carries no callback, so the handler is set before sending and cannot miss the
    // reply.
    message::helper::setExtendMessageHandler(BattleClient::CMD_TEST_BATTLE, playReply);
    BattleClient::fightTestTeams(teamRecord(0, TEAM_A), teamRecord(1, TEAM_B));
}

void BattleActivity::showBlendTest() {
    const auto movie = ResLoader::loadCSBAnimation("blendtest/blendtest.csb");
    // Without the movie there is nothing to blend, and no dialog opens.
    if (!movie) return;
    BlendDecorator::setBlendMode(*movie);
    modal::create(movie);
}

void BattleActivity::fightWildPet() {
    message::writer::system::joinRoom("middlehitmonsterisland");
    BattleManager::getInstance().fightWithWildPet(WILD_SCENE_ID, WILD_MONSTER_ID);
}

void BattleActivity::printRacesWithoutPosition() {
    const auto& positions = pet::PetIconPositionConfig::getInstance().config();
    for (int raceId = 1; raceId <= LAST_RACE_ID; ++raceId) {
        if (!positions.contains(raceId)) util::log::info(raceId);
    }
}

}  // namespace battle
