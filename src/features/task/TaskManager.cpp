/*
 * Holds the player's tasks by task id and answers state questions from that map without asking the
 * server. A load fills the map, and pushes then store or remove single tasks. Reporting a step
 * leaves the map alone: a task only moves on here when a load or a push brings its new record. A
 * push that finishes a diamond task also claims the reward.
 */
#include "features/task/TaskManager.h"

#include "connection/message/request.h"
#include "connection/session.h"
#include "features/material/AmountUpdateService.h"
#include "features/material/Gain.h"
#include "features/task/DiamondTaskConfig.h"
#include "features/task/TaskClient.h"

namespace task {
namespace {

enum class Change { ACCEPTED = 1, ADVANCED = 2, FINISHED = 3, REMOVED = 4 };

void claimReward() {
    // The key is fetched once and captured, so the bonus shown belongs to the same key that the
    // request sent.
    const int key = material::AmountUpdateService::getInstance().getServerMaterialKey();
    DiamondTaskClient::finishTask(key, [key](nxq::View reply) {
        if (message::succeeded(reply)) material::Gain::showBonus(key);
    });
}

}  // namespace

void TaskManager::initUserTask(Callback<> callback) {
    // The exchange yields the former name, so the map is emptied only when the account changed. A
    // reload for the same account keeps its tasks.
    if (std::exchange(_userName, session().userName) != session().userName) _tasks.clear();

    TaskClient::loadUserTasks([this, callback](nxq::View reply) {
        for (nxq::View record : reply["tl"].items()) {
            // A record without a readable key is skipped, and the others still load.
            if (const auto task = UserTask::parse(record)) store(*task);
        }
        // Runs after the records are stored, so the caller can query the tasks at once.
        callback();
    });
    message::helper::setExtendMessageHandler(TaskClient::onUserTaskChanged,
                                             [this](nxq::View push) { onUserTaskChanged(push); });
}

bool TaskManager::isUserTaskFinish(int taskId) const {
    const UserTask* task = _tasks.find(taskId);
    // An unknown task, or one without a state, counts as not finished.
    return task && task->state() == UserTaskState::FINISH;
}

bool TaskManager::isUserTaskDoingKey(TaskKey key) const {
    const UserTask* task = _tasks.find(key.taskId);
    // A missing state differs from FINISH, so such a task still counts as being at its step.
    return task && task->state() != UserTaskState::FINISH && task->curStepId() == key.stepId;
}

void TaskManager::finishDiamondTask(int taskId) const {
    const TaskKey firstStep{taskId, 1};
    if (isUserTaskDoingKey(firstStep)) TaskClient::runTaskStep(firstStep);
}

void TaskManager::store(const UserTask& task) {
    _tasks.push(task.taskId(), task);
}

void TaskManager::onUserTaskChanged(nxq::View push) {
    const auto task = UserTask::parse(push["ut"]);
    const auto change = push["ct"].integer();
    if (!task || !change) return;

    // A number outside 1 to 4 matches no case and changes nothing.
    switch (Change{*change}) {
        case Change::ACCEPTED:
        case Change::ADVANCED: store(*task); break;
        case Change::FINISHED:
            store(*task);
            if (DiamondTaskConfig::isDiamondTask(task->taskId())) claimReward();
            break;
        case Change::REMOVED: _tasks.remove(task->taskId()); break;
    }
}

}  // namespace task
