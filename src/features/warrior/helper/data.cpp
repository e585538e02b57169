/*
 * Sends the tower's commands and sets the handlers of its two pushes. Fighting and entering a
 * floor go through a sender that waits for the next login when delivery fails; the other commands
 * are sent without that.
 */
#include "features/warrior/helper/data.h"

#include <map>

#include "connection/message/request.h"
#include "features/material/AmountUpdateService.h"

namespace warrior::helper::data {
namespace {

using namespace message::helper;
using message::writer::extend::write;

constexpr auto EXTENSION = Extension::WarriorTowerExtension;
constexpr std::string_view PUSH_FLOOR = "19_9";
constexpr std::string_view PUSH_STOP = "19_10";

struct Retries : engine::Singleton<Retries> {
    // One slot for each command, so a new failure replaces the subscription of the last. The keys
    // are views, and the callers pass string literals, which outlive the entries.
    std::map<std::string_view, engine::Subscription> byCommand;
};

int freshRewardKey() {
    return material::AmountUpdateService::getInstance().getServerMaterialKey();
}

// Takes a function for the parameters and calls it at each send, so a resend of `fightMonster`
// carries the reward key of that moment and not the one of the failed try.
void requestUntilDelivered(std::string_view command, const std::function<nxq::Value()>& params,
                           Reply callback) {
    // Writes the message but sets no handler, and relies on the one set before the first write.
    // The entry goes once the message is written.
    const auto resend = [command, params] {
        write(EXTENSION, command, params());
        Retries::getInstance().byCommand.erase(command);
    };
    const auto onReply = [command, callback = std::move(callback)](nxq::View reply) {
        // The handler goes first. Were it removed after the callback, a callback that sends the
        // same command again would lose its new handler.
        removeExtendMessageHandler(command);
        callback(reply);
    };
    setExtendMessageHandler(command, onReply, [command, resend] {
        Retries::getInstance().byCommand[command] =
            addSocketEventHandler(ONLINE_STATE_CHANGED_LOGIN, resend);
    });
    write(EXTENSION, command, params());
}

}  // namespace

void getTowerInfo(Reply callback) {
    message::request(EXTENSION, "19_1", {}, std::move(callback));
}

void AutoFightMobile(Reply callback, Callback<> onFailed) {
    message::request(EXTENSION, "19_8", {{"ci", freshRewardKey()}},
                     orElse(std::move(callback), std::move(onFailed)));
}

void setAutoFightMobileHandler(Reply handler) {
    setExtendMessageHandler(PUSH_FLOOR, std::move(handler));
}

void removeAutoFightMobileHandler() {
    removeExtendMessageHandler(PUSH_FLOOR);
}

void setStopAutoFightMobileHandler(Reply handler) {
    setExtendMessageHandler(PUSH_STOP, std::move(handler));
}

void removeStopAutoFightMobileHandler() {
    removeExtendMessageHandler(PUSH_STOP);
}

void fightMonster(int f, int t, Reply callback) {
    const auto params = [f, t] { return nxq::Value{{"f", f}, {"t", t}, {"c", freshRewardKey()}}; };
    requestUntilDelivered("19_3", params, std::move(callback));
}

void enterFloorInAuto(Reply callback) {
    const auto noParams = [] { return nxq::Value(); };
    requestUntilDelivered("19_6", noParams, std::move(callback));
}

void leaveFloor() {
    write(EXTENSION, "19_5");
}

}  // namespace warrior::helper::data
