// Who fights: two teams of players, each player with fighters on a 3 x 3 grid. Players and fighters
// keep the record's order; a later one with the same name or id takes the earlier one's place.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/battle/record/RecordTypes.h"
#include "native/Value.h"

namespace battle {

struct FormationConsts {
    /// Also the number of battle lines.
    static constexpr int MAX_ROW_COUNT = 3;
    static constexpr int MAX_COLUME_COUNT = 3;
};

/// A fighter as it enters the battle, and its live state while the battle plays.
class FighterInfo {
public:
    static FighterInfo parseServerResponce(nxq::View data);

    int id() const { return _id; }
    const std::string& name() const { return _name; }
    int raceId() const { return _raceId; }
    std::optional<int> faceId() const { return _faceId; }
    std::optional<int> level() const { return _level; }
    Amount curHp() const { return _curHp; }
    /// May be 0 or less.
    Amount maxHp() const { return _maxHp; }
    Amount curPower() const { return _curPower; }
    int normalSkill() const { return _normalSkill; }
    std::optional<int> uniqueSkill() const { return _uniqueSkill; }
    const IdList& raceTypeIds() const { return _raceTypeIds; }
    /// The row, 0 to 2 from the top.
    int initPosX() const { return _initPosX; }
    /// The column, 0 to 2 from the middle of the field.
    int initPosY() const { return _initPosY; }
    const IdList& initBufferIds() const { return _initBufferIds; }
    /// On the field from the start, but hidden until a summon shows it.
    bool isSummoned() const { return _isSummoned; }

    void setRaceId(int raceId) { _raceId = raceId; }
    void setFaceId(int faceId) { _faceId = faceId; }
    void setCurHp(Amount hp) { _curHp = hp; }
    void setMaxHp(Amount hp) { _maxHp = hp; }
    void setCurPower(Amount power) { _curPower = power; }
    void setNormalSkill(int skillId) { _normalSkill = skillId; }
    void setUniqueSkill(int skillId) { _uniqueSkill = skillId; }
    void setRaceTypeIds(IdList ids) { _raceTypeIds = std::move(ids); }

private:
    int _id = NO_ID;
    std::string _name;
    int _raceId = NO_ID;
    std::optional<int> _faceId;
    std::optional<int> _level;
    Amount _curHp = 0;
    Amount _maxHp = 0;
    Amount _curPower = 0;
    int _normalSkill = NO_ID;
    std::optional<int> _uniqueSkill;
    IdList _raceTypeIds;
    int _initPosX = 0;
    int _initPosY = 0;
    IdList _initBufferIds;
    bool _isSummoned = false;
};

enum class PlayerType { PLAYER_TYPE_USER = 0, PLAYER_TYPE_AI = 1, PLAYER_TYPE_TEAM = 2 };

struct PlayerInfo {
    static PlayerInfo parseServerResponce(nxq::View data);

    void registerFighter(FighterInfo fighter);
    const FighterInfo* getFighterInfoById(int id) const;
    std::size_t fighterInfos_length() const { return fighterInfos.size(); }

    std::optional<std::int64_t> playerId;
    /// The player's key in the battle; a human player's nickname.
    std::string playerName;
    PlayerType playerType = PlayerType::PLAYER_TYPE_USER;
    std::int64_t battlePower = 0;
    std::optional<std::int64_t> playerSpeed;
    /// Not always one of the nine that have a name and a picture.
    int formationId = NO_ID;
    int formationLevel = 0;
    /// 0 for none.
    int heroSkillId = 0;
    std::optional<int> initPosX;
    std::optional<int> initPosY;
    std::vector<FighterInfo> fighterInfos;
};

struct TeamInfo {
    static TeamInfo parseServerResponce(nxq::View data);

    void registerPlayer(PlayerInfo player);
    const PlayerInfo* getPlayerInfoByName(std::string_view name) const;
    const PlayerInfo* getFirstPlayer() const;
    std::size_t playerInfos_length() const { return playerInfos.size(); }

    /// 0 stands on the left, 1 on the right.
    int teamId = NO_ID;
    std::vector<PlayerInfo> playerInfos;
};

struct BattleInfo {
    static constexpr int TEAM_COUNT = 2;

    static BattleInfo parseServerResponce(nxq::View data);

    void registerTeam(TeamInfo team);
    const TeamInfo* getTeamInfoById(int id) const;

    std::optional<std::string> sceneName;
    /// By team id. A parsed record has both.
    std::array<TeamInfo, TEAM_COUNT> teamInfos;
};

}  // namespace battle
