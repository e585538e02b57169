/*
 * Builds the teams, players and fighters of a record: each parser fills its own fields, then
 * parses its children and registers them. Registration settles duplicates, so adding to the lists
 * directly would bypass that. Fighters are keyed by id, players by name, and teams by their slot
 * in a fixed array. Lookups return pointers into these containers, not copies.
 */
#include "features/battle/record/BattleInfo.h"

#include <algorithm>
#include <functional>

#include "features/battle/record/fields.h"
#include "foundation/util/lookup.h"

namespace battle {
namespace {

// The search is over before the record is moved from, and a duplicate is overwritten in place: ids
// 5, 7 and a second 5 leave the order 5, 7, with the later record in front.
template <class T>
void putByKey(std::vector<T>& records, T record, auto keyOf) {
    const auto found = std::ranges::find(records, std::invoke(keyOf, record), keyOf);
    if (found == records.end()) {
        records.push_back(std::move(record));
    } else {
        *found = std::move(record);
    }
}

}  // namespace

// A fighter needs id, raceId and hp. Fields declared optional stay empty when missing, so that
// absence can be told from 0, while maxHp and power fall back to 0 and the normal skill to NO_ID.
FighterInfo FighterInfo::parseServerResponce(nxq::View data) {
    FighterInfo info;
    info._id = fields::required(data["id"].integer(), "id");
    info._name = data["name"].text().value_or("");
    info._raceId = fields::required(data["raceId"].integer(), "raceId");
    info._faceId = data["faceId"].integer();
    info._level = data["lvl"].integer();
    info._curHp = fields::required(fields::amount(data["hp"].number()), "hp");
    info._maxHp = fields::amount(data["maxHp"].number()).value_or(0);
    info._curPower = fields::amount(data["vigour"].number()).value_or(0);
    info._normalSkill = data["nskill"].integer().value_or(NO_ID);
    info._uniqueSkill = data["uskills"].integer();
    info._raceTypeIds = fields::ids(data["attr"]);
    info._initPosX = fields::index(data, "x", FormationConsts::MAX_ROW_COUNT);
    info._initPosY = fields::index(data, "y", FormationConsts::MAX_COLUME_COUNT);
    info._initBufferIds = fields::ids(data["bfs"]);
    info._isSummoned = data["ics"].truthy();
    return info;
}

PlayerInfo PlayerInfo::parseServerResponce(nxq::View data) {
    PlayerInfo player{
        .playerId = data["id"].int64(),
        .playerName = fields::required(data["name"].text(), "name"),
        .playerType = fields::code<PlayerType>(data["type"]).value_or(PlayerType::PLAYER_TYPE_USER),
        .battlePower = data["fp"].int64().value_or(0),
        .playerSpeed = data["sp"].int64(),
        .formationId = data["fm"].integer().value_or(NO_ID),
        .formationLevel = data["fl"].integer().value_or(0),
        .heroSkillId = data["hs"].integer().value_or(0),
        .initPosX = data["x"].integer(),
        .initPosY = data["y"].integer(),
        .fighterInfos = {},
    };
    for (const nxq::View fighter : fields::requiredList(data, "cts").items()) {
        player.registerFighter(FighterInfo::parseServerResponce(fighter));
    }
    return player;
}

// Adding may reallocate the list, which invalidates pointers from getFighterInfoById() and
// references to its elements. Register everyone before handing those out.
void PlayerInfo::registerFighter(FighterInfo fighter) {
    putByKey(fighterInfos, std::move(fighter), &FighterInfo::id);
}

const FighterInfo* PlayerInfo::getFighterInfoById(int id) const {
    return util::lookup::find(fighterInfos, id, &FighterInfo::id);
}

TeamInfo TeamInfo::parseServerResponce(nxq::View data) {
    TeamInfo team;
    team.teamId = fields::index(data, "id", BattleInfo::TEAM_COUNT);
    for (const nxq::View player : fields::requiredList(data, "players").items()) {
        team.registerPlayer(PlayerInfo::parseServerResponce(player));
    }
    return team;
}

// A second player of the same name replaces the first together with his fighters; their lists are
// not merged.
void TeamInfo::registerPlayer(PlayerInfo player) {
    putByKey(playerInfos, std::move(player), &PlayerInfo::playerName);
}

const PlayerInfo* TeamInfo::getPlayerInfoByName(std::string_view name) const {
    return util::lookup::find(playerInfos, name, &PlayerInfo::playerName);
}

const PlayerInfo* TeamInfo::getFirstPlayer() const {
    return playerInfos.empty() ? nullptr : &playerInfos.front();
}

BattleInfo BattleInfo::parseServerResponce(nxq::View data) {
    BattleInfo info;
    info.sceneName = data["sn"].text();
    for (const nxq::View team : fields::requiredList(data, "team").items()) {
        info.registerTeam(TeamInfo::parseServerResponce(team));
    }
    // Checked after the loop, since a list of two entries may still hold team 0 twice.
    if (!info.getTeamInfoById(0) || !info.getTeamInfoById(1)) {
        fields::refuse("team", "lacks team 0 or 1");
    }
    return info;
}

// Replaces a whole team that came earlier with the same id. at() throws for an id other than 0 or
// 1.
void BattleInfo::registerTeam(TeamInfo team) {
    TeamInfo& place = teamInfos.at(team.teamId);
    place = std::move(team);
}

const TeamInfo* BattleInfo::getTeamInfoById(int id) const {
    // The range is tested first, so a negative id, as when no team won, never reaches the array. A
    // slot counts as filled only once its teamId equals its index.
    const bool registered = id >= 0 && id < TEAM_COUNT && teamInfos[id].teamId == id;
    return registered ? &teamInfos[id] : nullptr;
}

}  // namespace battle
