/*
 * Checks how the storage list sorts, filters and refreshes what it shows. The fixture and the list
 * under test share the same stored pets, so a test changes those and calls refresh() to bring the
 * change into view. Results are compared as ids in display order.
 */
#include "features/pack/StorageList.h"
#include "tests/support/ServiceTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Races, with their race type and job.
constexpr int FIRE_CLAW = 1;
constexpr int GRASS_BALANCE = 4;
constexpr int WATER_MAGIC = 7;
constexpr int GRASS = 3;
constexpr int WATER = 4;
constexpr int FIRE = 5;

struct StorageList : ServiceTest {
    StorageList() {
        store(1, FIRE_CLAW, 10);
        store(2, WATER_MAGIC, 30);
        store(3, GRASS_BALANCE, 10);
        store(4, FIRE_CLAW, 20);
        list.showTab(pet::StorageTab::NORMAL);
    }

    void store(int id, int race, int level) {
        const nxq::Value record{{"id", id}, {"ri", race}, {"lv", level}};
        pets->ns.push(id, pet::PetStorageInfo::parseInfo(record));
    }

    std::vector<int> shown() const {
        std::vector<int> ids;
        for (const auto& stored : list.getShowPets()) ids.push_back(stored->getId());
        return ids;
    }

    // Must stay declared before list, which is built from it, since members are initialised in the
    // order of declaration.
    std::shared_ptr<pet::StorageLists> pets = std::make_shared<pet::StorageLists>();
    pack::StorageList list{pets};
};

TEST_F(StorageList, AnOrderReversesWhenRepeatedAndOutlastsARefresh) {
    list.sortByTime();
    EXPECT_THAT(shown(), ElementsAre(4, 3, 2, 1));
    list.sortByLevel();
    // The levels are 10, 30, 10 and 20. Pets 1 and 3 tie and stay in id order; the repeated sort
    // turns that tie round as well.
    EXPECT_THAT(shown(), ElementsAre(2, 4, 1, 3));
    list.sortByLevel();
    store(5, FIRE_CLAW, 25);
    list.refresh();
    EXPECT_THAT(shown(), ElementsAre(3, 1, 4, 5, 2));

    list.showTab(pet::StorageTab::ELITE);
    EXPECT_THAT(shown(), IsEmpty());
    list.showTab(pet::StorageTab::NORMAL);
    EXPECT_THAT(shown(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(StorageList, AFilterKeepsAnOrderButNotAnotherFilter) {
    list.sortByLevel();
    list.filterByRaceType({FIRE});
    EXPECT_THAT(shown(), ElementsAre(4, 1));
    list.filterByJob({5, 1});
    // Pet 3 is back although it is not of the fire type, so the job filter has replaced the race
    // type filter.
    EXPECT_THAT(shown(), ElementsAre(3, 1, 4));
}

TEST_F(StorageList, AFilterNoticesChangesThatLeaveTheCountsEqual) {
    list.filterByRaceType({FIRE, WATER});
    // Three of four pets were shown and three are now stored. These equal counts must not pass for
    // an unchanged list.
    pets->ns.remove(1);
    list.refresh();
    EXPECT_THAT(shown(), ElementsAre(2, 4));

    list.filterByRaceType({FIRE, WATER, GRASS});
    pets->ns.remove(2);
    store(5, WATER_MAGIC, 1);
    list.refresh();
    EXPECT_THAT(shown(), ElementsAre(3, 4, 5));

    // Replaces the entry under the same id, so the ids and counts stay equal and just the level
    // differs.
    store(4, FIRE_CLAW, 99);
    list.refresh();
    EXPECT_EQ(list.getShowPets()[1]->getLevel(), 99);
}

}  // namespace
