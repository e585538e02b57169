// "Send, await one reply": how every service talks to the server.
//
// The reply function is called at most once, on a later frame. When no answer can come (the
// connection is lost after sending, the re-login fails, the player is kicked out, the request
// cannot be written) it is dropped instead, which releases a loading count that it holds and runs
// its `orElse`. A request made offline waits for the automatic re-login.
#pragma once

#include <string_view>
#include <utility>

#include "connection/error/ResultConst.h"
#include "connection/message/ExtendCommandConfig.h"
#include "connection/message/helper.h"
#include "connection/message/writer/extend.h"
#include "native/Value.h"

namespace message {

/// Most replies tell their success by `r` 1.
inline bool succeeded(nxq::View reply) {
    return reply["r"].integer() == ResultConst::SUCCESS;
}

/// A later request of the same command takes over: it gets the first reply that comes, and the
/// earlier reply function is dropped.
inline void request(Extension extension, std::string_view command, nxq::Value params, Reply reply) {
    helper::awaitReply(command, std::move(reply), helper::Matching::LATEST);
    writer::extend::write(extension, command, std::move(params));
}

/// For a command of which several requests may be under way: each reply goes to the oldest.
inline void requestInOrder(Extension extension, std::string_view command, nxq::Value params,
                           Reply reply) {
    helper::awaitReply(command, std::move(reply), helper::Matching::IN_ORDER);
    writer::extend::write(extension, command, std::move(params));
}

/// The base of a feature's client: its commands, and a static one-line sender for each.
template <Extension EXTENSION>
class Client {
protected:
    static void request(std::string_view command, nxq::Value params, Reply reply) {
        message::request(EXTENSION, command, std::move(params), std::move(reply));
    }

    static void requestInOrder(std::string_view command, nxq::Value params, Reply reply) {
        message::requestInOrder(EXTENSION, command, std::move(params), std::move(reply));
    }

    /// For a command with a standing handler, or whose reply nobody reads.
    static void write(std::string_view command, nxq::Value params = {}) {
        writer::extend::write(EXTENSION, command, std::move(params));
    }
};

}  // namespace message
