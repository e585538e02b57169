// A pet's full record. It holds no rule of the game: every value is the server's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/pet/PetBattleProperty.h"
#include "native/Value.h"

namespace pet {

class Pet;

/// Shared: a push changes a pack pet in place, and a load replaces it. Compare pets by id.
using PetPtr = std::shared_ptr<Pet>;
using PetList = std::vector<PetPtr>;

/// The aptitude grade, from 1, of a record that should carry one.
int parseGift(nxq::View record);

class Pet {
public:
    static PetPtr parse(nxq::View record);
    /// Takes the keys that the record has, and keeps the rest.
    void update(nxq::View record);

    int getId() const { return _id; }
    const std::string& getName() const { return _name; }
    int getRaceId() const { return _raceId; }
    int getFaceId() const { return _faceId; }
    int getGender() const { return _gender; }
    int getLevel() const { return _level; }
    std::int64_t getCurExp() const { return _curExp; }
    /// What is still missing for the next level.
    std::int64_t getNextLevelExp() const { return _nextLevelExp; }
    int getCurHp() const { return _curHp; }
    /// The aptitude grade, 1 to 6.
    int getGift() const { return _gift; }
    const std::string& getDetailGift() const { return _detailGift; }
    int getCultivateCnt() const { return _cultivateCnt; }
    const std::string& getPetCountItemString() const { return _petCountItemString; }

    bool isElite() const { return _isElite; }
    void setElite(bool elite) { _isElite = elite; }
    /// As the server sent it.
    nxq::View getPlace() const { return _place; }
    void setPlace(nxq::Value place) { _place = std::move(place); }

    // Skills and equipment

    int getNorSkill() const { return _norSkill; }
    int getUltSkill() const { return _ultSkill; }
    /// 0 for none.
    int getHeroSkill() const { return _heroSkill; }
    /// Slots joined by "#": "-1" is locked, another number empty, "id:level" filled.
    const std::string& getStarGodSlotSequence() const { return _starGodSlotSequence; }
    int getStarGodPower() const { return _starGodPower; }
    /// Above 0 when one is equipped.
    int getGuardStoneId() const { return _guardStoneId; }

    // Battle power and its parts

    /// As the server sent it: a fraction counts until a total is rounded.
    double getBattlePower() const { return _battlePower; }
    /// With the summoned pet's share, floored; without one, as the server sent it.
    double getBattlePower_summonedPet() const;
    int getPetExtremePower() const { return _petExtremePower; }
    int getCurGiftPower() const { return _curGiftPower; }
    int getCurAppPower() const { return _curAppPower; }
    int getCurStarGodPower() const { return _curStarGodPower; }
    int getCurGuardStonePower() const { return _curGuardStonePower; }
    int getCurLevelPower() const { return _curLevelPower; }
    int getMaxLevelPower() const { return _maxLevelPower; }

    // Summoning

    /// Null for none.
    const PetPtr& getSummonedPet() const { return _summonedPet; }
    bool isSummonedPet() const { return _summonerId > 0; }
    int getSummonerId() const { return _summonerId; }
    int getSummonerRaceId() const { return _summonerRaceId; }

    // Final properties. Only the look-up by key can be negative.

    int getPropertyByKey(int id) const { return _petBattleProperty.getPropertyByPropertyId(id); }
    int getMaxHp() const { return clamped(MAX_HP); }
    int getPhysicalAttack() const { return clamped(PHYSICAL_ATTACK); }
    int getPhysicalDefence() const { return clamped(PHYSICAL_DEFENCE); }
    int getMagicAttack() const { return clamped(MAGIC_ATTACK); }
    int getMagicDefence() const { return clamped(MAGIC_DEFENCE); }
    int getUltimateAttack() const { return clamped(ULTIMATE_ATTACK); }
    int getUltimateDefence() const { return clamped(ULTIMATE_DEFENCE); }
    int getSpeed() const { return clamped(SPEED) > 0 ? clamped(SPEED) : _speed; }

    // Learned points

    int getAppPropertyByKey(int id) const {
        return _petBattleAppProperty.getPropertyByPropertyId(id);
    }
    std::int64_t getAppTotal() const { return _petBattleAppProperty.getTotal(); }
    int getAppMaxHp() const { return getAppPropertyByKey(MAX_HP); }
    int getAppPhysicalAttack() const { return getAppPropertyByKey(PHYSICAL_ATTACK); }
    int getAppPhysicalDefence() const { return getAppPropertyByKey(PHYSICAL_DEFENCE); }
    int getAppMagicAttack() const { return getAppPropertyByKey(MAGIC_ATTACK); }
    int getAppMagicDefence() const { return getAppPropertyByKey(MAGIC_DEFENCE); }
    int getAppUltimateAttack() const { return getAppPropertyByKey(ULTIMATE_ATTACK); }
    int getAppUltimateDefence() const { return getAppPropertyByKey(ULTIMATE_DEFENCE); }
    int getAppSpeed() const { return getAppPropertyByKey(SPEED); }

    // Aptitude stars

    int getGiftPropertyByKey(int id) const {
        return _petBattleGiftProperty.getPropertyByPropertyId(id);
    }
    int getGiftMaxHp() const { return getGiftPropertyByKey(MAX_HP); }
    int getGiftPhysicalAttack() const { return getGiftPropertyByKey(PHYSICAL_ATTACK); }
    int getGiftPhysicalDefence() const { return getGiftPropertyByKey(PHYSICAL_DEFENCE); }
    int getGiftMagicAttack() const { return getGiftPropertyByKey(MAGIC_ATTACK); }
    int getGiftMagicDefence() const { return getGiftPropertyByKey(MAGIC_DEFENCE); }
    int getGiftUltimateAttack() const { return getGiftPropertyByKey(ULTIMATE_ATTACK); }
    int getGiftUltimateDefence() const { return getGiftPropertyByKey(ULTIMATE_DEFENCE); }
    int getGiftSpeed() const { return getGiftPropertyByKey(SPEED); }

    // The set "ip"

    int getIPropertyByKey(int id) const { return _petBattleIProperty.getPropertyByPropertyId(id); }
    int getIMaxHp() const { return getIPropertyByKey(MAX_HP); }
    int getIPhysicalAttack() const { return getIPropertyByKey(PHYSICAL_ATTACK); }
    int getIPhysicalDefence() const { return getIPropertyByKey(PHYSICAL_DEFENCE); }
    int getIMagicAttack() const { return getIPropertyByKey(MAGIC_ATTACK); }
    int getIMagicDefence() const { return getIPropertyByKey(MAGIC_DEFENCE); }
    int getIUltimateAttack() const { return getIPropertyByKey(ULTIMATE_ATTACK); }
    int getIUltimateDefence() const { return getIPropertyByKey(ULTIMATE_DEFENCE); }
    int getISpeed() const { return getIPropertyByKey(SPEED); }

private:
    static PetPtr parse(nxq::View record, bool withSummoned);
    void read(nxq::View record, bool withSummoned);
    int clamped(PropertyId id) const { return std::max(getPropertyByKey(id), 0); }

    int _id = 0;
    std::string _name;
    int _raceId = 0;
    int _faceId = 0;
    int _gender = 0;
    int _level = 0;
    std::int64_t _curExp = 0;
    std::int64_t _nextLevelExp = 0;
    int _curHp = 0;
    int _gift = 1;
    std::string _detailGift;
    double _battlePower = 0;
    int _ultSkill = 0;
    int _norSkill = 0;
    int _heroSkill = 0;
    int _cultivateCnt = 0;
    int _speed = 0;
    PetBattleProperty _petBattleProperty;
    PetBattleProperty _petBattleAppProperty;
    PetBattleProperty _petBattleGiftProperty;
    PetBattleProperty _petBattleIProperty;
    std::string _starGodSlotSequence;
    int _starGodPower = 0;
    /// The star-god list, as sent. Only an update brings it, and nothing reads it.
    nxq::Value _starGodArr;
    nxq::Value _place;
    bool _isElite = false;
    std::string _petCountItemString;
    int _petExtremePower = 0;
    int _guardStoneId = 0;
    int _curGiftPower = 0;
    int _curAppPower = 0;
    int _curStarGodPower = 0;
    int _curGuardStonePower = 0;
    int _curLevelPower = 0;
    int _maxLevelPower = 0;
    PetPtr _summonedPet;
    int _summonerId = -1;
    int _summonerRaceId = -1;
};

}  // namespace pet
