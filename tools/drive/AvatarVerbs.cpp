// Pages that show the pieces of a fighter without a battle.

#include <array>

#include "features/battle/SkillService.h"
#include "features/battle/avatar/BattleAvatar.h"
#include "features/battle/util/BattleNumberUtil.h"
#include "features/pet/Pet.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Verbs.h"

namespace drive {

using namespace battle;
using engine::NodePtr;
using engine::Scene;
using engine::Vec2;

namespace {

/// Fills rows from the top left.
struct Grid {
    // Takes the next free cell, row by row. With 8 columns, the node added at count 9 lands at
    // first + (1, -1) * step, the second column of the second row. The row is negated because
    // later rows go down from the first.
    void add(const NodePtr& node) {
        scene.addChild(node).setPosition(first + step * Vec2(count % columns, -(count / columns)));
        ++count;
    }

    Scene& scene;
    Vec2 first;
    Vec2 step;
    int columns;
    int count = 0;
};

// Makes a BattleCache and a parent node for this avatar alone, so it needs no running battle. hp
// also serves as the blood bar's percentage, which is why callers keep it between 0 and 100.
std::shared_ptr<BattleAvatar> makeAvatar(int raceId, Amount hp, bool needFlip) {
    FighterInfo info;
    info.setRaceId(raceId);
    info.setCurHp(hp);
    const AvatarStage stage{std::make_shared<BattleCache>(), engine::create<engine::Node>()};
    auto avatar = engine::create<BattleAvatar>(info, stage, needFlip);
    avatar->setBlood(static_cast<float>(hp));
    // Energy runs against HP: 100 HP gives 10, 43 HP gives 67 and 0 HP gives 110.
    avatar->setEnergy(static_cast<float>(110 - hp));
    return avatar;
}

/// Every frame and job: as plain cards, then with bars, the last ones defeated.
void showCards(Scene& scene) {
    Grid grid{scene, {115, 560}, {150, 190}, 8};
    // Eight cards fill the first row of eight exactly, so the avatars with bars begin the second
    // row.
    for (const int race : {3, 9, 15, 1280, 1674, 1609, 1346, 1627}) {
        grid.add(engine::create<BattleAvatarCard>(race));
    }
    Amount hp = 100;
    // HP runs 100, 81, 62, 43, 24, 5, so the last three, below 50, are flipped. A seventh race
    // here would get -14.
    for (const int race : {26, 6, 18, 1393, 1417, 1479}) {
        grid.add(makeAvatar(race, hp, hp < 50));
        hp -= 19;
    }
    for (const int race : {21, 1609}) grid.add(makeAvatar(race, 0, true));

    const SkillService& skills = SkillService::getInstance();
    const nxq::Value record{{"n", "焰角幼龙"}, {"r", 2}};
    // Held in a local until the function ends, because getSummonSprite() below is given a bare
    // pointer into it.
    const pet::PetPtr summoned = pet::Pet::parse(record);
    scene.addChild(engine::Layout::require("gallery/paper.csb"));
    Grid badges{scene, {400, 220}, {240, 100}, 3};
    for (const NodePtr& badge :
         {skills.getBaseSkillSprite(100001), skills.getBaseSkillSprite(110103),
          skills.getUtimateSkillSprite(200001), skills.getHeroSkillSprite(301148),
          skills.getSummonSprite(summoned.get()), skills.getSummonSprite(nullptr)}) {
        badges.add(badge);
    }
}

void showNumbers(Scene& scene) {
    using Numbers = BattleNumberUtil;
    const Numbers& numbers = Numbers::getInstance();
    Grid families{scene, {220, 720}, {400, 76}, 3};
    // Three numbers for each prefix fill one row of the three columns, so a row shows one prefix:
    // a long number, a critical one and a plain one.
    for (const auto prefix :
         {Numbers::GAIN, Numbers::WEAK_LOSS, Numbers::LOSS, Numbers::STRONG_LOSS}) {
        families.add(numbers.genArtNum(1234567890, {.prefix = prefix}));
        families.add(numbers.genArtNum(-3860, {.prefix = prefix, .critical = true}));
        families.add(numbers.genArtNum(-75, {.prefix = prefix}));
    }
    Grid marks{scene, {100, 370}, {135, 90}, 9};
    marks.add(numbers.genArtNum(25, {.prefix = Numbers::POWER, .harmSource = Numbers::POWER_ICON}));
    for (int source = 1; source <= 26; ++source) {
        // True for 2, 6, 10 and so on up to 26. With the power mark before them, the 26 sources
        // make 27 marks, three full rows of nine.
        const bool gain = source % 4 == 2;
        marks.add(numbers.genArtNum(
            gain ? 9 : -9, {.prefix = gain ? Numbers::GAIN : Numbers::LOSS, .harmSource = source}));
    }
}

void showBuffWords(Scene& scene) {
    Grid grid{scene, {170, 420}, {313, 350}, 4};
    constexpr auto PAIRS = std::to_array<std::array<int, 2>>(
        {{11, 7}, {13, 10}, {15, 6}, {20, 44}, {53, 49}, {54, 55}, {14, 52}});
    for (const auto& buffs : PAIRS) {
        // grid.count is read before add() raises it, so the first avatar gets race 4 and the
        // seventh race 10. The third and fourth columns, where count % 4 is 2 or 3, are flipped.
        const auto avatar = makeAvatar(grid.count + 4, 80, grid.count % 4 >= 2);
        grid.add(avatar);
        for (const int buff : buffs) avatar->addBuff(buff);
    }
    const auto struck = makeAvatar(3, 40, true);
    grid.add(struck);
    struck->showBubble(-512, 1.3);
    struck->showBubble(-40, 1, false, 1);
}

}  // namespace

void addAvatarVerbs(Verbs& verbs) {
    verbs.action("gallery cards", [](Stage& stage, Words&) { showCards(openGallery(stage)); });
    verbs.action("gallery numbers", [](Stage& stage, Words&) { showNumbers(openGallery(stage)); });
    verbs.action("gallery buffs", [](Stage& stage, Words&) { showBuffWords(openGallery(stage)); });
}

}  // namespace drive
