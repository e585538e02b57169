// The player's progress in one task.
#pragma once

#include <optional>
#include <string>

#include "native/Value.h"

namespace task {

enum class UserTaskState { NOT_ACCEPT = 1, DOING = 2, FINISH = 3, DELETED = 4 };

/// Names a step of a task on the wire: "116_1".
struct TaskKey {
    int taskId = 0;
    int stepId = 0;

    std::string text() const;
};

class UserTask {
public:
    /// None for a record without a readable key.
    static std::optional<UserTask> parse(nxq::View record);

    int taskId() const { return _key.taskId; }
    int curStepId() const { return _key.stepId; }
    std::string taskStepKey() const { return _key.text(); }
    std::optional<UserTaskState> state() const { return _state; }

    // Kept as they came: only the server knows what they hold.
    nxq::View extData_AtCurStep() const { return _extData; }
    nxq::View times() const { return _times; }
    nxq::View acceptTime() const { return _acceptTime; }
    nxq::View finishTime() const { return _finishTime; }

private:
    TaskKey _key;
    std::optional<UserTaskState> _state;
    nxq::Value _extData;
    nxq::Value _times;
    nxq::Value _acceptTime;
    nxq::Value _finishTime;
};

}  // namespace task
