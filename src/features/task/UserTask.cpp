/*
 * Turns a task record from the wire into a task, and a key back into wire text: "116_1" is read as
 * task 116, step 1.
 */
#include "features/task/UserTask.h"

#include <fmt/format.h>

#include "foundation/util/string.h"

namespace task {

std::string TaskKey::text() const {
    return fmt::format("{}_{}", taskId, stepId);
}

std::optional<UserTask> UserTask::parse(nxq::View record) {
    const auto key = util::string::splitToInt<int>(record["tsk"], "_");
    // Parts after the second are ignored.
    if (key.size() < 2) return std::nullopt;

    UserTask task;
    task._key = {key[0], key[1]};
    // Without a number the state stays empty, which is different from NOT_ACCEPT.
    if (const auto state = record["s"].integer()) task._state = UserTaskState{*state};
    task._extData = record["ed"].raw();
    task._times = record["t"].raw();
    task._acceptTime = record["at"].raw();
    task._finishTime = record["ft"].raw();
    return task;
}

}  // namespace task
