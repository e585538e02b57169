/*
 * Exercises the pet and training services against scripted replies, checking the requests, the
 * state and the order of events. The fixture's listeners and callbacks write short lines such as
 * "pack +15 at 2" into one list, so events and callbacks can be compared in sequence. Most tests
 * load the pack first, and the storage where needed, then call a method or push a change and
 * compare the notes through expectHeard. The picker at the end is driven through the scene
 * instead, frame by frame.
 */
#include "engine/text/Label.h"
#include "features/pet/PetService.h"
#include "features/pet/PetTrainingService.h"
#include "features/pet/view/PetRaceIdSelect.h"
#include "foundation/ghelper.h"
#include "foundation/util/string.h"
#include "tests/support/ServiceTest.h"

using namespace testing;
using namespace pet;

namespace {

// Race, level and gt follow from the id to give the filters varied input: 11 has race 2, level 11
// and gt 5, while 12 has race 1, level 12 and gt 0.
nxq::Value record(int id, int rank = RANK_NORMAL) {
    return {{"id", id}, {"r", id % 2 + 1}, {"lv", id}, {"gt", id % 6}, {"pr", rank}};
}

nxq::Value only(nxq::Value item) {
    return nxq::Value::array({std::move(item)});
}

/// Notes the events and callbacks in the order in which they come.
struct Pets : ServiceTest, Guarded {
    Pets() {
        const auto sign = [](const auto& event) { return event.isAdd() ? '+' : '-'; };
        keep(bus().addEventListener(PackUpdateEvent::_ON_PACK_UPDATE, [=, this](const auto& event) {
            note("pack {}{} at {}", sign(event), event.getPet()->getId(), event.getIndex());
        }));
        keep(bus().addEventListener(
            StorageUpdateEvent::_ON_STORAGE_UPDATE, [=, this](const auto& event) {
                note("{} {}{}", event.getTab() == StorageTab::ELITE ? "es" : "ns", sign(event),
                     event.getPet()->getId());
            }));
        keep(bus().addEventListener(FollowPetChangeEvent::CHANGE, [this](const auto& event) {
            // The service must still report the old pet while the event is being delivered.
            EXPECT_EQ(PetService::_getFollowPetId(), event.getOldPetId());
            // The note -1 means that no pet is given, which differs from an id of 0.
            note("follow {}", event.getNewPetId().value_or(-1));
        }));
        keep(bus().addEventListener(PetUpdateEvent::_ON_PET_UPDATE, [this](const auto& event) {
            note("changed {}", event.getPet()->getId());
        }));
        keep(bus().addEventListener(PetTrainingChangeEvent::_ON_PET_TRAINING_CHANGE,
                                    [=, this](const auto& event) {
                                        note("training {}{}", sign(event), event.getPetId());
                                    }));
    }

    void note(std::string_view format, const auto&... values) {
        heard.push_back(fmt::format(fmt::runtime(format), values...));
    }

    // Empties the notes as it compares, so the next call sees just what came since.
    void expectHeard(const std::vector<std::string>& wanted) {
        EXPECT_EQ(std::exchange(heard, {}), wanted);
    }

    /// Pet 12 follows.
    void answerPack(std::string_view order, int capacity) {
        nxq::Value pets = nxq::Value::array();
        // Inserting at the front sends the records in reverse, so a right pack order can come from
        // pps alone.
        for (const int id : util::string::splitToInt<int>(order, "#"))
            pets.insert(pets.begin(), record(id));
        expectSent("2_1_10");
        reply("2_1_10", {{"fpid", 12}, {"pps", order}, {"ppc", capacity}, {"pl", pets}});
    }

    void loadPack(std::string_view order, int capacity = 6) {
        service.loadPets();
        answerPack(order, capacity);
    }

    /// It holds the elite pet 40.
    void loadStorage() {
        // Keeps the shared lists, so that later pushes can be seen through storage.
        service.getStoragePets([this](const StorageListsPtr& lists) { storage = lists; });
        expectSent("2_1_S");
        reply("2_1_S", {{"es", only(record(40, RANK_ELITE))}});
    }

    // Needs a loaded pack, for which the callback runs at once. Otherwise listed would still hold
    // the ids of an earlier call.
    std::vector<int> packIds() {
        service.getMyPets(list);
        return listed;
    }

    static engine::Node* shown(std::string_view name) { return scene().seek(name); }

    PetService& service = PetService::getInstance();
    StorageListsPtr storage;
    std::vector<std::string> heard;
    std::vector<int> listed;
    // An answer without r is noted as "r " with nothing after it, which tells it from a sent
    // result.
    const Reply done = [this](nxq::View answer) { note("r {}", answer["r"].text().value_or("")); };
    const PetService::ListCallback list = [this](const PetList& pets) {
        listed.clear();
        for (const PetPtr& pet : pets) listed.push_back(pet->getId());
    };
};

TEST_F(Pets, ThePackHoldsForItsConnectionAndEachLoadSetsTheCapacity) {
    // Asking before the pack is held gives null and also requests the pack, which the next line
    // answers.
    EXPECT_FALSE(service.getMyPetById(11));
    answerPack("11#12#13", 2);
    EXPECT_TRUE(service.getMyPetById(11));
    EXPECT_TRUE(service.packIsFull());

    dropConnection();
    logIn("10002");
    EXPECT_FALSE(service.packIsFull());
    // The callback has to wait here: listed is filled once the answer has come.
    service.getMyPets(list);
    answerPack("21#22", 3);
    EXPECT_THAT(listed, ElementsAre(21, 22));
    EXPECT_FALSE(service.packIsFull());

    // A load without a capacity keeps the one it had.
    dropConnection();
    logIn();
    service.loadPets();
    expectSent("2_1_10");
    reply("2_1_10", {{"pps", ""}});
    EXPECT_FALSE(service.packIsFull());
    // Drops earlier lines, because the lookup in the loaded pack must log exactly one error.
    log.takeLines();
    EXPECT_FALSE(service.getMyPetById(21));
    EXPECT_THAT(log.takeLines(), ElementsAre(HasSubstr("error petId: 21")));
}

TEST_F(Pets, FiltersKeepThePackOrderAndTheirBounds) {
    loadPack("13#11#12#14");
    // Pet 11 gets 255 in the first place; pet 12 has just 1 there, but 1 + 255 + 254 = 510 in
    // total. Pet 99 is not in the pack and raises no event.
    reply("2_1_1",
          {{"pl", {{{"id", 11}, {"lp", "255"}}, {{"id", 12}, {"lp", "1#255#254"}}, record(99)}}});
    expectHeard({"changed 11", "changed 12"});

    // The bound is exclusive, so pet 14 with level 14 drops out.
    service.getMyPetsUnderLevel(14, list);
    EXPECT_THAT(listed, ElementsAre(13, 11, 12));
    // Pet 11 is full in this property and pet 12 in the total, so the two without learned points
    // remain.
    service.getMyPetsCanAddLearn(MAX_HP, list);
    EXPECT_THAT(listed, ElementsAre(13, 14));
    // The bound is exclusive here too: pet 12 has exactly 1 and is left out.
    service.getMyPetUpLearn(MAX_HP, 1, list);
    EXPECT_THAT(listed, ElementsAre(11));
    // The grade is gt + 1, so pets 13 and 12 have 2 and 1, while pet 14 has 3 and is out.
    service.getMyPetsCanAddGenius(3, list);
    EXPECT_THAT(listed, ElementsAre(13, 12));
    // This level bound is inclusive, as pet 12 shows, and the result follows the pack, not the
    // order of the races asked for.
    service.getMyPetsByRaceId({2, 1}, 12, list);
    EXPECT_THAT(listed, ElementsAre(11, 12));
}

TEST_F(Pets, PushesReportAdditionsAndThenRemovals) {
    loadPack("11#12#13#14");
    // Pet 16 is named without a record, so it cannot be added.
    reply("2_1_2", {{"pps", "11#15#14#16"}, {"pl", only(record(15))}});
    // Places count from 1. An addition gives its place in the new order, a removal its place in
    // the old one: pet 13 is at 3 even though 12 was removed before it.
    expectHeard({"pack +15 at 2", "pack -12 at 2", "pack -13 at 3"});
    EXPECT_THAT(packIds(), ElementsAre(11, 15, 14));

    const nxq::Value push{{"pl", only(record(50))},
                          {"plo", {{{"pi", 77}, {"pr", 2}}, {{"pi", "40"}, {"pr", "2"}}}}};
    // The storage is not held yet, so the push changes nothing; repeated after loading, it does.
    // Pet 77 is not stored and stays silent, and an id and rank sent as text work like numbers.
    reply("2_1_25", push);
    expectHeard({});
    loadStorage();
    reply("2_1_25", push);
    expectHeard({"ns +50", "es -40"});
    EXPECT_TRUE(storage->ns.contains(50) && storage->es.empty());
}

TEST_F(Pets, FollowingSendsOnlyAChange) {
    loadPack("11#12");
    // Pet 12 follows already, so the callback gets -1 and no request goes out.
    service.setPetFollow(12, done);
    service.setPetFollow(0, done);
    expectSent("2_1_12", {{"id", 0}});
    reply("2_1_12", {{"fpid", 0}});
    expectHeard({"r -1", "follow 0", "r "});
}

TEST_F(Pets, StoringCallsBackAfterItsEvents) {
    loadPack("11#12#13");
    loadStorage();
    service.setPetToStorage(12, done);
    expectSent("2_1_11", {{"pps", "11#13"}});
    // Pet 12 was the follower, so its following ends before it leaves the pack.
    reply("2_1_11", {{"r", 1}, {"plo", only(record(12))}});
    expectHeard({"ns +12", "follow -1", "pack -12 at 2", "r 1"});
    EXPECT_THAT(packIds(), ElementsAre(11, 13));
}

TEST_F(Pets, EachMoveLoadsThePackFirstWhenItIsNotHeld) {
    const struct {
        std::function<void()> move;
        int capacity;
        std::string_view order;
    } moves[] = {
        {[this] { service.setPetToStorage(12, done); }, 3, "11"},
        {[this] { service.setPetToPack(40, done); }, 3, "11#12#40"},
        {[this] { service.relacePackPet(40, 12, done); }, 2, "11#40"},
    };
    // A new connection no longer holds the pack, so a move has to fetch it before it can work out
    // the new order. With a capacity of 2 the pack is full, which does not stop the swap, as it
    // needs no free place.
    for (const auto& [move, capacity, order] : moves) {
        dropConnection();
        logIn();
        move();
        answerPack("11#12", capacity);
        expectSent("2_1_11", {{"pps", order}});
    }
}

TEST_F(Pets, TakingOutCallsBackBeforeItsEvents) {
    loadPack("11#12", 3);
    loadStorage();
    service.setPetToPack(40, done);
    expectSent("2_1_11", {{"pps", "11#12#40"}});
    reply("2_1_11", {{"r", 1}, {"pl", only(record(40, RANK_ELITE))}});
    expectHeard({"r 1", "pack +40 at 3", "es -40"});

    // The pack now holds three of three, so another pet is refused without a request.
    service.setPetToPack(41, done);
    expectHeard({"r -1"});
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(Pets, ASwapKeepsThePlaceAndARefusalChangesNothing) {
    loadPack("11#12#13", 3);
    loadStorage();
    // The refusal comes first and carries the same records, which must be ignored. The second
    // request repeats the same order because nothing has moved.
    for (const int result : {0, 1}) {
        service.relacePackPet(40, 12, done);
        expectSent("2_1_11", {{"pps", "11#40#13"}});
        reply("2_1_11",
              {{"r", result}, {"pl", only(record(40, RANK_ELITE))}, {"plo", only(record(12))}});
    }
    expectHeard({"r 0", "r 1", "follow -1", "pack -12 at 2", "pack +40 at 2", "es -40", "ns +12"});
    EXPECT_THAT(packIds(), ElementsAre(11, 40, 13));
}

TEST_F(Pets, AMoveSkipsTheStepsThatItsReplyCannotSupport) {
    loadPack("11#13");
    loadStorage();
    // Pet 99 is not in the pack, pet 11 is there already, and the last reply brings no record of
    // pet 40. The callbacks still run, but no event may follow.
    service.setPetToStorage(99, done);
    reply("2_1_11", {{"r", 1}});
    service.setPetToPack(11, done);
    reply("2_1_11", {{"r", 1}, {"pl", only(record(11))}});
    service.setPetToPack(40, done);
    reply("2_1_11", {{"r", 1}});
    expectHeard({"r 1", "r 1", "r 1"});
    EXPECT_THAT(packIds(), ElementsAre(11, 13));
}

TEST_F(Pets, ARefusedViewStillCallsBack) {
    for (const int result : {1, 0}) {
        service.viewSinglePet(40,
                              [this](const PetPtr& pet) { note("{}", pet ? pet->getId() : 0); });
        expectSent("2_1_R", {{"pi", 40}});
        // The refusal brings a record as well, yet the callback must get null, noted as 0.
        reply("2_1_R", {{"r", result}, {"p", record(40)}});
    }
    expectHeard({"40", "0"});
}

TEST_F(Pets, TrainingEndsFollowingAndAFullGroundSaysSo) {
    loadPack("11#12");
    PetTrainingService::setPackPetToTrain(12, done);
    expectSent("2_5_A", {{"pi", 12}});
    reply("2_5_A", {{"r", 1}, {"pl", only(record(12))}});
    expectHeard({"r 1", "follow -1", "training +12"});

    PetTrainingService::setStoragePetToTrain(40, done);
    // The 40 in this reply is the result, not the pet's id. It goes to the callback and also
    // brings up the message.
    reply("2_5_B", {{"r", 40}});
    expectHeard({"r 40"});
    ASSERT_TRUE(shown("Text_1"));
    EXPECT_EQ(dynamic_cast<engine::Label&>(*shown("Text_1")).getString(), "可以锻炼的宠物数量已满");

    // Entries of -1 do not count, while 0 and 7 do, which makes 2. Without the field the answer is
    // no value, not 0.
    EXPECT_EQ(PetTrainingService::_getTrainFormationCapacity(nxq::Value{{"tps", "0#-1#7#-1#-1"}}),
              2);
    EXPECT_EQ(PetTrainingService::_getTrainFormationCapacity(nxq::Value::object()), std::nullopt);
}

TEST_F(Pets, TakingBackShowsOnlyWhatTheReplyHolds) {
    const auto takeBack = [this](bool showChange, const nxq::Value& answer) {
        PetTrainingService::getBackPetFromTrain(12, showChange);
        reply("2_5_D", answer);
    };
    takeBack(true, {{"r", 0}});
    expectHeard({});
    // An answer without r still takes the pet out of training, but holds no record to show. The
    // next one has a record, and the flag keeps it from being shown.
    takeBack(true, {});
    takeBack(false, {{"p", {{"lv", 3}}}});
    expectHeard({"training -12", "training -12"});
    EXPECT_FALSE(shown("change"));

    // A level sent as 3.0 must read "3". No earlier record of the pet was loaded, so the old level
    // stays blank.
    takeBack(true, {{"p", {{"lv", 3.0}}}});
    ASSERT_TRUE(shown("change"));
    EXPECT_EQ(shown("change")->child<engine::Label>("nlevel").getString(), "3");
    EXPECT_EQ(shown("change")->child<engine::Label>("olevel").getString(), "");
}

TEST_F(Pets, ThePickerListsWhatFitsAndPicksOnce) {
    loadPack("1#2#3#4#5#6#7#8#9#10#11");
    ghelper::openDialogPanel<PetRaceIdSelect>(
        {}, std::vector{1, 2}, 9, [this](const PetPtr& pet) { note("picked {}", pet->getId()); });
    while (!shown("box8")) frame();

    // Both taps come before any time passes, so the dialog has no chance to close between them;
    // one pick must result all the same.
    tap(*shown("box8"));
    tap(*shown("box1"));
    wait(1s);
    expectHeard({"picked 3"});
    EXPECT_FALSE(shown("box8"));

    ghelper::openDialogPanel<PetRaceIdSelect>(
        {}, std::vector{1, 2}, 9, [this](const PetPtr& pet) { note("picked {}", pet->getId()); });
    while (!shown("close")) frame();
    // Leaving by the close button must not call the callback.
    tap(*shown("close"));
    frame();
    EXPECT_FALSE(shown("box8"));
    expectHeard({});
}

}  // namespace
