/*
 * Checks how pet records and the tables behind them are read, and what comes of missing, malformed
 * or out-of-range input. Records are parsed straight from values and updated in place, with no
 * connection involved. The table tests read the real data files, so a bad row there fails a test
 * as well. Race 1 matters throughout, being the row that unknown races fall back on.
 */
#include "engine/gfx/Sprite.h"
#include "features/pet/PetIconPositionConfig.h"
#include "features/pet/PetService.h"
#include "features/pet/view/PetIconLoader.h"
#include "features/pet/vocabularies.h"
#include "foundation/resource/DataTable.h"
#include "foundation/util/string.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogRecorder.h"

using namespace testing;
using namespace pet;

namespace {

struct Records : EngineTest {
    LogRecorder log;
};

TEST_F(Records, PropertiesKeepTheirPlacesAndOnlyFinalOnesAreClamped) {
    const auto pet = Pet::parse(nxq::Value{
        {"gt", 0}, {"s", 77}, {"fp", "900#310#-20#150#140#90#85#0"}, {"lp", "1#x#3##5"}});
    // The -20 stands third in fp. The named getter raises it to 0, while the lookup by key gives
    // it as sent.
    EXPECT_EQ(pet->getPhysicalDefence(), 0);
    EXPECT_EQ(pet->getPropertyByKey(PHYSICAL_DEFENCE), -20);
    EXPECT_EQ(pet->getSpeed(), 77);
    // An unreadable or empty entry counts as 0 but keeps its place: "1#x#3##5" leaves 5 in the
    // fifth, and the total is 1 + 3 + 5 = 9.
    EXPECT_EQ(pet->getAppMagicDefence(), 5);
    EXPECT_EQ(pet->getAppTotal(), 9);
    EXPECT_EQ(pet->getPropertyByKey(9), 0);
}

TEST_F(Records, AnUpdateKeepsWhatItDoesNotName) {
    const auto pet = Pet::parse(nxq::Value::parse(R"({"id": "7", "gt": 5, "pr": 2, "ce": 1,
        "p": "b2", "czdlv": {"gsv": 40, "lv": 1}, "sppl": {"id": 8, "gt": 0, "srpi": 7, "sppl": {}}})"));
    // A null leaves the old value, so gt stays 5 and the grade 6. Nested objects are merged: lv
    // becomes 2 while gsv stays 40. The 5e9 does not fit in 32 bits.
    pet->update(nxq::Value{{"ce", 5e9}, {"gt", nullptr}, {"czdlv", {{"lv", 2}}}});
    EXPECT_EQ(pet->getId(), 7);
    EXPECT_EQ(pet->getCurExp(), 5'000'000'000);
    EXPECT_EQ(pet->getGift(), 6);
    EXPECT_TRUE(pet->isElite());
    EXPECT_EQ(pet->getCurGuardStonePower(), 40);
    EXPECT_EQ(pet->getCurLevelPower(), 2);
    EXPECT_EQ(pet->getPlace().raw(), "b2") << "as sent";
    EXPECT_FALSE(pet->isSummonedPet());
    ASSERT_TRUE(pet->getSummonedPet());
    EXPECT_TRUE(pet->getSummonedPet()->isSummonedPet());
    // The inner sppl is an empty object, which counts as no summoned pet.
    EXPECT_FALSE(pet->getSummonedPet()->getSummonedPet());

    pet->update(nxq::Value{{"pr", 1}});
    EXPECT_FALSE(pet->isElite());
}

TEST_F(Records, AMissingAptitudeIsGradeOneWithAWarning) {
    EXPECT_EQ(Pet::parse(nxq::Value{{"id", 3}})->getGift(), 1);
    EXPECT_EQ(PetTrainingSimpleInfo::parse(nxq::Value{{"id", 3}}).getGift(), 1);
    EXPECT_THAT(log.takeLines(), SizeIs(2));
}

TEST_F(Records, ASummonedPetAddsItsShareOfPowerAndTheSumIsFlooredOnce) {
    struct Case {
        int race;
        double power;
        std::optional<int> summoned;
        double summonedPower;
        double total;
    };
    // The share depends on the pair: 1394 with 981 adds 0.45 of the power, so 1000 + 149.85
    // becomes 1149, while 1573 with 64 adds it whole and 1393 with 1386 adds none. The floor comes
    // after the sum: 999.6 + 0.405 gives 1000, where flooring the parts would give 999. Without a
    // summoned pet nothing is floored, and the last row shows that -0.5 goes down to -1, not to 0.
    const Case cases[] = {
        {1394, 1000, 981, 333, 1149},        {1394, 1000, 981, 20, 1009},
        {1573, 1000, 64, 5, 1005},           {1393, 1000, 1386, 500, 1000},
        {1394, 999.6, 981, 0.9, 1000},       {1394, 999.6, std::nullopt, 0, 999.6},
        {1394, -0.5, std::nullopt, 0, -0.5}, {1394, -0.5, 981, 0, -1}};
    for (const auto& [race, power, summoned, summonedPower, total] : cases) {
        nxq::Value record{{"r", race}, {"zdl", power}};
        if (summoned) record["sppl"] = {{"r", *summoned}, {"zdl", summonedPower}};
        EXPECT_EQ(Pet::parse(record)->getBattlePower_summonedPet(), total) << power;
    }
}

TEST_F(Records, AnUnknownRaceGetsTheFirstRowUnderItsOwnId) {
    PetInfo catalogue;
    // A second lookup must return the same object, and the reference has to stay valid while other
    // races are looked up.
    const PetDictionary& unknown = catalogue.get(99999);
    EXPECT_EQ(&unknown, &catalogue.get(99999));
    EXPECT_EQ(unknown.getRaceId(), 99999);
    EXPECT_EQ(unknown.getOrgName(), catalogue.get(1).getOrgName());
    EXPECT_EQ(unknown.getAttribute1(), 5);
    EXPECT_EQ(unknown.getAttribute2(), -1);
    EXPECT_EQ(catalogue.get(1280).getAttribute2(), 4);
}

TEST_F(Records, ARowWithoutARaceTypeIsRefusedWithItsPlaceAndEmptyNumbersHaveNoValue) {
    // Takes the column names from the real table, so the rows are read by its layout. The first
    // row stops after the id, and the second leaves cells empty.
    const std::string header = *engine::Files::getInstance().readResource("data/pets.tsv");
    const auto columns = header.substr(header.find("RaceId"));
    const auto rows = nxq::parseTable(
        "pets.tsv", columns.substr(0, columns.find('\n') + 1) + "5\n6\t\t4\tx\t\t\t\t\t\t0\n");
    EXPECT_THAT([&] { PetDictionary::parseXml(rows.at(0)); },
                ThrowsMessage<nxq::TableError>(AllOf(HasSubstr("pets.tsv:2"), HasSubstr("Att"))));
    const PetDictionary kind = PetDictionary::parseXml(rows.at(1));
    // An empty cell gives no value, while a written 0 stays 0.
    EXPECT_EQ(kind.getJob(), std::nullopt);
    EXPECT_EQ(kind.getNorSkillNo(), std::nullopt);
    EXPECT_EQ(kind.getHeroSkillNo(), 0);
}

TEST_F(Records, EveryKindHasItsSkillsAndItsOwnPicture) {
    constexpr int LAST_DRAWN_RACE = 60392;
    const auto skills =
        DataTable::load("data/skills.tsv", [](const nxq::Row& row) { return row.integer("id"); });
    std::set<int> races;
    for (const auto& kind : DataTable::load("data/pets.tsv", PetDictionary::parseXml)) {
        SCOPED_TRACE(kind.getRaceId());
        // Fails on a race listed twice. The set must be complete before the summons are checked
        // against it.
        EXPECT_TRUE(races.insert(kind.getRaceId()).second);
        // A skill of 0 is accepted, but an empty cell fails, since an optional without a value
        // equals neither 0 nor an id.
        for (const auto skill : {kind.getNorSkillNo(), kind.getUltSkillNo(), kind.getHeroSkillNo()})
            EXPECT_TRUE(skill == 0 || std::ranges::count(skills, skill));
        const PositionDefine& define = PetIconPositionConfig::getDefine(kind.getRaceId());
        EXPECT_EQ(define.id, kind.getRaceId() <= LAST_DRAWN_RACE ? kind.getRaceId() : 1);
        // Half the width is 4 less than -x, so an x of -54 goes with a width of 100. The tolerance
        // leaves half a unit for rounding.
        EXPECT_NEAR(engine::create<engine::Sprite>(define.getImagePath())->getContentSize().width,
                    2 * (-define.x - 4), 0.51);
    }
    DataTable::forEachRow("data/summons.tsv", [&](const nxq::Row& row) {
        const std::string named = row.text("summoner") + "," + row.text("summoned");
        EXPECT_THAT(util::string::splitToInt<int>(std::string_view(named), ","),
                    Each(AnyOfArray(races)));
    });
}

TEST_F(Records, ARaceWithoutARowIsConvertedOrFallsBack) {
    const int cases[][2] = {{1112, 1117}, {1116, 1117}, {1216, 1216}, {1218, 1217}, {439, 437},
                            {702, 678},   {761, 714},   {1661, 1660}, {83, 1},      {-5, 1}};
    // Race 1216 keeps its own row, 1112 and 1116 both lead to 1117, and 83 and -5 end at race 1.
    for (const auto& [race, row] : cases) EXPECT_EQ(PetIconPositionConfig::getDefine(race).id, row);
}

TEST_F(Records, EachFormPlacesThePictureByItsOwnRule) {
    const auto expectAt = [](const std::shared_ptr<PetIcon>& icon, float x, float y) {
        EXPECT_NEAR(icon->child("picture").getPosition().x, x, 0.001);
        EXPECT_NEAR(icon->child("picture").getPosition().y, y, 0.001);
    };
    expectAt(PetIconLoader::getIconByType(1, PetIconLoaderType::BATTLE), -70, 139.45f);
    expectAt(PetIconLoader::getIconByType(1, PetIconLoaderType::NORMAL), -54.75f, 46.95f);
    expectAt(PetIconLoader::getCircleIcon(1), 11.25f, -17.5f);
    // An unhandled form still gives an icon, but one without a picture.
    EXPECT_THAT(PetIconLoader::getIconByType(1, PetIconLoaderType{3})->getChildren(), IsEmpty());
}

TEST_F(Records, AGodTypeIsTheMainOneAndElseTheFirst) {
    // Types 21, 22 and 26 win over the others wherever they stand, and between two of them the
    // first wins, as with 26 and 22. A -1 is no type, so a list of just that has no result.
    const std::pair<std::vector<int>, std::optional<int>> cases[] = {
        {{5, -1}, 5}, {{4, 22}, 22}, {{26, 22}, 26}, {{3, 5}, 3}, {{1, 21}, 21}, {{-1}, {}}};
    for (const auto& [types, main] : cases)
        EXPECT_EQ(RaceTypeService::getMainRaceTypeId(types), main);
}

TEST_F(Records, NumbersOutOfRangeShowNothingAndStarsAreClamped) {
    EXPECT_EQ(RaceTypeService::getAttDescById(26), "神光");
    EXPECT_EQ(PetBattlePropertyService::getPropertyId("物攻"), PHYSICAL_ATTACK);
    // The numbers run from 1 to 26. Outside them a sprite still comes back, but without a texture.
    for (const int index : {-1, 0, 27}) {
        EXPECT_EQ(RaceTypeService::getAttDescById(index), "");
        EXPECT_FALSE(RaceTypeService::getIconSprite(index)->getTexture());
    }
    for (const auto& [count, lit] : {std::pair{-1, 0}, {3, 3}, {1000, 8}}) {
        const auto stars = PetBattlePropertyService::getGeniusStar(count);
        // A star with an opacity of 255 is lit. A count below 0 lights none, and 1000 stops at the
        // 8 there are.
        EXPECT_EQ(std::ranges::count(stars->getChildren(), 255, &engine::Node::getOpacity), lit);
    }
}

}  // namespace
