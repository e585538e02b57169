// What a battle brought about: catches, experience and a blessing. They travel with the record and
// are not shown.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/battle/record/RecordTypes.h"
#include "native/Value.h"

namespace battle {

// No field is required by the parser, so a catch without an id or a name is still kept.
struct CatchPetInfo {
    static CatchPetInfo parseServerResponce(nxq::View data);

    std::optional<std::int64_t> id;
    std::optional<int> raceId;
    std::optional<std::string> name;
    std::optional<int> level;
    std::optional<int> gift;
    std::optional<int> gender;
    std::optional<std::int64_t> starGodPower;
    std::optional<std::int64_t> starGodSlotSeq;
};

struct CatchPetResult {
    static std::optional<CatchPetResult> parseServerResponce(nxq::View data);

    std::optional<std::int64_t> battleId;
    // Can be empty when the record sends an empty list.
    std::vector<CatchPetInfo> catchPetInfos;
};

/// Eight values joined by "#", each at its own position. Unlike in a pet's own property set, a
/// missing one is none, not 0: "900##280" has no physical attack and no values after the third.
class PetBattleProperty {
public:
    // The position is the property id minus one. The wire text, this array and the accessors below
    // share one order, so a change to it must be made in all of them.
    static constexpr std::array<std::string_view, 8> propertyDescArr{
        "生命", "物攻", "物防", "魔攻", "魔防", "超攻", "超防", "速度"};

    // Copies the text, so the view need not outlive the call. None is kept as an empty text.
    explicit PetBattleProperty(std::optional<std::string_view> text);

    /// Property ids count from 1.
    static std::optional<std::string_view> getPropertyDescByPropertyId(int id);
    /// Read from the kept text.
    std::optional<Amount> getPropertyByPropertyId(int id) const;

    // These accessors read what the constructor converted, without splitting the text again. maxHp
    // is id 1 in slot 0, and speed is id 8 in slot 7.
    std::optional<Amount> maxHp() const { return _values[0]; }
    std::optional<Amount> physicalAttack() const { return _values[1]; }
    std::optional<Amount> physicalDefence() const { return _values[2]; }
    std::optional<Amount> magicAttack() const { return _values[3]; }
    std::optional<Amount> magicDefence() const { return _values[4]; }
    std::optional<Amount> ultimateAttack() const { return _values[5]; }
    std::optional<Amount> ultimateDefence() const { return _values[6]; }
    std::optional<Amount> speed() const { return _values[7]; }

private:
    // Shared by the constructor and getPropertyByPropertyId, so both read a piece by the same
    // rule.
    static std::optional<Amount> valueAt(const std::vector<std::string>& pieces, int id);

    // Must stay declared before _values if that ever gets an initialiser of its own that uses the
    // text, since members are initialised in declaration order.
    std::string _text;
    std::array<std::optional<Amount>, propertyDescArr.size()> _values;
};

// The numbers are wire codes. fields::code casts without checking, so a GainExpState may hold a
// value that is not named here, and a switch over it needs a default.
enum class GainExpState { EXP_ONLY = 0, LEVEL_UP = 1, EVOLUTION = 2 };

struct GainExpInfo {
    static GainExpInfo parseServerResponce(nxq::View data);

    std::optional<std::int64_t> petId;
    std::optional<std::string> petName;
    std::optional<int> faceId;
    std::optional<int> level;
    std::optional<std::int64_t> battlePower;
    std::optional<std::int64_t> gainedExp;
    std::optional<GainExpState> state;
    std::optional<std::int64_t> curExp;
    std::optional<std::int64_t> nextLevelExp;
    bool doubleExp = false;
    std::optional<std::int64_t> battlePowerChange;

    // Absent when the state is EXP_ONLY.
    std::optional<int> oldFaceId;
    // Set together with newProperty. The object exists even when its text was absent, so test the
    // single values as well as the optional.
    std::optional<PetBattleProperty> oldProperty;
    std::optional<PetBattleProperty> newProperty;
};

// An absent list makes the whole result none, while a present but empty one gives an empty vector.
struct GainExpResult {
    static std::optional<GainExpResult> parseServerResponce(nxq::View list);

    std::vector<GainExpInfo> gainExpInfoList;
};

/// Experience bonuses in per cent, by kind.
class ExtExpResult {
public:
    // These kinds are the first number of each "kind:percent" entry and the keys of _bonuses.
    static constexpr int TYPE_VIP_EXT = 1;
    static constexpr int TYPE_TIME_EXT = 2;
    static constexpr int TYPE_ITEM_EXT = 3;
    static constexpr int TYPE_ANTI_ADDICTION_EXT = 4;
    static constexpr int TYPE_FAMILY_EXT = 5;

    // Returns a plain object, never none; ask the accessors which kinds were sent.
    static ExtExpResult paserServerResponce(nxq::View text);

    std::optional<Amount> vipExtraExp() const { return bonus(TYPE_VIP_EXT); }
    std::optional<Amount> timeExtraExp() const { return bonus(TYPE_TIME_EXT); }
    std::optional<Amount> itemExtraExp() const { return bonus(TYPE_ITEM_EXT); }
    std::optional<Amount> antiAddictionExtraExp() const { return bonus(TYPE_ANTI_ADDICTION_EXT); }
    std::optional<Amount> familyExtraExp() const { return bonus(TYPE_FAMILY_EXT); }

private:
    // None means that the kind was not sent, while 0 means that it was sent as 100.
    std::optional<Amount> bonus(int kind) const;

    // Holds differences from 100, which may be negative. Kinds without an accessor are stored too,
    // but nothing here reads them.
    std::map<int, Amount> _bonuses;
};

struct NpcBlessResult {
    static std::optional<NpcBlessResult> parseServerResponce(nxq::View data);

    std::optional<int> npcId;
    std::optional<int> leftNum;
};

}  // namespace battle
