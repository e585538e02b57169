#include "connection/connection.h"

#include "connection/message/writer/extend.h"
#include "connection/time/antiaddiction.h"
#include "engine/Director.h"
#include "native/Network.h"

namespace connection {
namespace {

struct Polling {
    nxq::Network& network = engine::Context::get<nxq::Network>();
    engine::Subscription poller =
        engine::Director::getInstance().addPoller([this] { return network.pollOne(); });
};

}  // namespace

void start() {
    engine::Context::emplace<Polling>();
    message::writer::extend::start();
    antiaddiction::start();
}

}  // namespace connection
