// The words that a journey may use. docs/journeys.md lists them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/drive/Journey.h"
#include "tools/drive/Stage.h"

namespace drive {

/// Whether a condition holds, and what was seen instead or as proof.
struct Finding {
    bool holds;
    std::string seen;
};

/// Each entry is found by its opening words, and reads the rest of the line.
class Verbs {
public:
    using Action = std::function<void(Stage&, Words&)>;
    using Condition = std::function<Finding(Stage&, Words&)>;

    /// Calls `addNAMEVerbs(*this)` of each NAMEVerbs.cpp in this folder.
    Verbs();
    Verbs(const Verbs&) = delete;
    Verbs& operator=(const Verbs&) = delete;

    void action(std::string phrase, Action action);
    /// Serves `expect`, `expect no`, `await` and `await no`.
    void condition(std::string phrase, Condition condition);

    void run(Stage& stage, std::string_view line) const;

private:
    Finding test(Stage& stage, Words words) const;
    void expect(Stage& stage, const Words& words, engine::Seconds patience) const;

    // In descending order, so that "server answer" is tried before "server".
    std::map<std::string, Action, std::greater<>> _actions;
    std::map<std::string, Condition, std::greater<>> _conditions;
};

/// Whether `actual` has every member of `wanted`, at any depth; lists must match in full.
bool matches(const nxq::Value& actual, const nxq::Value& wanted);

}  // namespace drive
