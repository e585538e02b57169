// The client's copy of the player's task list. There is no task screen: the list gates the way into
// the game and tells which diamond tasks are still to be reported.
#pragma once

#include <string>

#include "engine/Context.h"
#include "features/task/UserTask.h"
#include "foundation/common/Callback.h"
#include "foundation/common/EntryMap.h"

namespace task {

class TaskManager : public engine::Singleton<TaskManager> {
public:
    /// Lays the server's list over what is known of this account, and follows its changes.
    void initUserTask(Callback<> callback);

    bool isUserTaskFinish(int taskId) const;
    /// True when the task is at that step in any state but finished.
    bool isUserTaskDoingKey(TaskKey key) const;

    /// Reports the task's first step as done, if that is where the task stands.
    void finishDiamondTask(int taskId) const;

private:
    void store(const UserTask& task);
    void onUserTaskChanged(nxq::View push);

    EntryMap<int, UserTask> _tasks;
    /// The account whose tasks these are.
    std::string _userName;
};

}  // namespace task
