/*
 * Checks which tasks the TaskManager singleton knows as finished after loads, change pushes,
 * logins and account changes, and which requests it sends for diamond tasks. The tests feed it
 * records made of a task_step key and a state, where 3 means finished.
 */
#include "features/material/AmountUpdateService.h"
#include "features/task/TaskManager.h"
#include "tests/support/ServiceTest.h"

using namespace testing;

namespace {

struct Tasks : ServiceTest {
    static nxq::Value record(const char* key, int state) { return {{"tsk", key}, {"s", state}}; }

    void load(const nxq::Value& fields) {
        bool loaded = false;
        tasks.initUserTask([&] { loaded = true; });
        expectSent("6_0");
        reply("6_0", fields);
        EXPECT_TRUE(loaded);
    }

    task::TaskManager& tasks = task::TaskManager::getInstance();
};

TEST_F(Tasks, OutlastALoginButNotAChangeOfAccount) {
    // A key without numbers is skipped and must not spoil the rest of the list.
    load({{"tl", {record("bad", 3), record("1_4", 3), record("2_1", 2)}}});
    EXPECT_FALSE(tasks.isUserTaskFinish(2));
    logIn();
    // The reply has no list, so task 1 can only be known from before the login.
    load({});
    EXPECT_TRUE(tasks.isUserTaskFinish(1));

    logIn("other");
    load({});
    EXPECT_FALSE(tasks.isUserTaskFinish(1));
}

TEST_F(Tasks, FollowTheChangePushes) {
    load({});
    // Changes 1, 2 and 3 store the record, 4 removes it, and the unknown 5 is ignored.
    const std::pair<int, bool> steps[] = {{5, false}, {1, true},  {4, false},
                                          {2, true},  {4, false}, {3, true}};
    for (const auto& [change, known] : steps) {
        reply("6_4", {{"ct", change}, {"ut", record("7_1", 3)}});
        EXPECT_EQ(tasks.isUserTaskFinish(7), known) << change;
    }
}

TEST_F(Tasks, OnlyAnUnfinishedFirstStepIsReported) {
    load({{"tl", {record("116_1", 1), record("64_2", 2), record("65_1", 3)}}});
    // 116 is at its first step and unfinished, so it is reported. 64 is at step 2, 65 is finished
    // and 66 is not in the list.
    for (const int id : {116, 64, 65, 66}) tasks.finishDiamondTask(id);
    expectSent("6_2", {{"tsk", "116_1"}});
}

TEST_F(Tasks, EachFinishedDiamondTaskClaimsAndShowsItsOwnReward) {
    material::AmountUpdateService::getInstance().init();
    load({});
    for (const char* key : {"7_1", "64_1", "116_1"}) {
        reply("6_4", {{"ct", 3}, {"ut", record(key, 3)}});
    }
    const auto sent = takeSent();
    // Three tasks finished, but 7 is no diamond task and claims nothing.
    ASSERT_THAT(sent, SizeIs(2));

    for (int result = 0; const Sent& claim : sent) {
        reply("3_0", {{"t", 8}, {"c", claim.params["ci"]}, {"l", {{{"i", 2}, {"n", 10}}}}});
        reply("37_142_3", {{"r", result}});
        // The first claim is answered with r 0 and shows nothing, the second with r 1 and shows
        // its reward. The counter moves on here, after the reply has used it.
        EXPECT_EQ(scene().seek("material_container") != nullptr, result++ == 1);
    }
}

}  // namespace
