// The player's tasks. Each has one step; finishing one earns a reward that is claimed once.
#include "standin/Routes.h"
#include "standin/features/Goods.h"

namespace standin {
namespace {

// The numbers go out as they are in `s` of a record. FINISH is final: no handler here leads back
// to DOING.
enum class TaskState { DOING = 2, FINISH = 3 };
constexpr int CHANGE_FINISHED = 3;
constexpr Good REWARD = diamonds(10);

struct Tasks {
    static constexpr auto SCENARIO = "task";

    // Each member is a task id with a flag, and its single step makes the key: "12" becomes
    // "12_1".
    explicit Tasks(View start) {
        for (const auto& [id, finished] : start["finished"].members()) {
            byKey[id + "_1"] = finished.truthy() ? TaskState::FINISH : TaskState::DOING;
        }
    }

    /// By task id, "_" and step.
    std::map<std::string, TaskState> byKey;
    // Starts at 0 even if tasks load as finished; only `runStep` raises it.
    int unclaimedRewards = 0;
};

Value record(const std::string& key, TaskState state) {
    return {{"tsk", key}, {"s", state}, {"ed", ""}, {"t", 0}, {"at", 0}, {"ft", 0}};
}

// The map sorts its keys as text, so "10_1" comes before "2_1".
Value listTasks(Account& me, View) {
    Value list = Value::array();
    for (const auto& [key, state] : me.state<Tasks>().byKey) list.push_back(record(key, state));
    return {{"tl", list}};
}

Value runStep(Account& me, View params) {
    auto& tasks = me.state<Tasks>();
    const auto task = tasks.byKey.find(params["tsk"].text().value());
    // An unknown task and a finished one get the same refusal, so no task can add a second reward.
    if (task == tasks.byKey.end() || task->second == TaskState::FINISH) return {{"r", 0}};

    // Set before the push, whose record must show the new state.
    task->second = TaskState::FINISH;
    ++tasks.unclaimedRewards;
    me.push("6_4", {{"ut", record(task->first, task->second)}, {"ct", CHANGE_FINISHED}});
    return {{"r", 1}};
}

// A claim names no task and takes one from the count: after two finished tasks, two claims succeed
// and a third gets 0.
Value claimReward(Account& me, View params) {
    auto& tasks = me.state<Tasks>();
    if (tasks.unclaimedRewards == 0) return {{"r", 0}};
    --tasks.unclaimedRewards;
    grant(me, {REWARD}, params["ci"]);
    return {{"r", 1}};
}

}  // namespace

void addTask(Routes& routes) {
    routes.on("6_0", listTasks);
    routes.on("6_2", runStep);
    routes.on("37_142_3", claimReward);
}

}  // namespace standin
