// Battle records written by hand, for what a generated duel seldom or never holds. In each, the
// user plays on the left under the given nickname, and wins.
#pragma once

#include <string>

#include "native/Value.h"

namespace standin {

/// Every kind of round, blow, buff display and number unit, and a skill movie on each side.
nxq::Value showcaseRecord(const std::string& user);

/// Three lines at once, a move that holds a tick, and a removal that waits for its line.
nxq::Value threeLineRecord(const std::string& user);

/// Two teams, and nothing happens.
nxq::Value emptyFlowRecord(const std::string& user);

/// Lacks the right-hand team, so the client must refuse it.
nxq::Value malformedRecord(const std::string& user);

}  // namespace standin
