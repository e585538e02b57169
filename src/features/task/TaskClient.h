// The requests and the push of the task extension.
#pragma once

#include <string_view>

#include "connection/message/request.h"
#include "features/task/UserTask.h"

namespace task {

struct TaskClient : message::Client<Extension::TaskExtension> {
    static constexpr std::string_view onUserTaskChanged = "6_4";

    static void loadUserTasks(Reply reply) { request("6_0", {}, std::move(reply)); }

    static void runTaskStep(TaskKey step, nxq::View extra = {}, Reply reply = nullptr) {
        nxq::Value params{{"tsk", step.text()}};
        if (extra.present()) params["xt"] = extra.raw();
        request("6_2", std::move(params), std::move(reply));
    }
};

struct DiamondTaskClient : message::Client<Extension::ActivityExtension> {
    /// Two tasks may finish together, and each reply belongs to its own reward key.
    static void finishTask(int rewardKey, Reply reply) {
        requestInOrder("37_142_3", {{"ci", rewardKey}}, std::move(reply));
    }
};

}  // namespace task
