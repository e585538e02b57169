// Turns a journey into a trial of the client's resilience: a fault on the connection at a command,
// a damaged reply or push, or a monkey's random touches. docs/journeys.md describes the flags.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/drive/Stage.h"
#include "tools/drive/Verbs.h"

namespace drive {

struct ModeOptions {
    /// "drop", "mute", "kick" or "withhold", at the first request of `at`.
    std::string fault;
    /// "missing", "type", "empty", "huge" or "negative", in the first message `at`.
    std::string bad;
    std::string at;
    /// A JSON pointer into the message; when empty, the seed picks one.
    std::string field;
    /// Touches of the monkey, from the journey's first arrival in the town.
    int monkey = 0;
    /// From which of the journey's taps (counted from 1) on each is tapped twice; 0 for none.
    int doubleTaps = 0;
    unsigned seed = 1;
};

/// Plays its part around the journey's steps. Each throws a `Failure` for what it finds.
class Mode {
public:
    virtual ~Mode() = default;
    /// Before the first step.
    virtual void arm(Stage& stage) = 0;
    /// The journey's steps, which outlive the run, before it is armed.
    virtual void plan(const std::vector<Step>& /*steps*/) {}
    /// Plays one of the journey's steps.
    virtual void play(const Verbs& verbs, Stage& stage, const Step& step) {
        verbs.run(stage, step.text);
    }
    /// Whether it plays along the whole journey instead of waiting for a moment to fire.
    virtual bool playsAlong() const { return false; }
    /// After each step: whether the journey's remaining steps give way to `finish`. A step that
    /// fails once the mode has fired gives way too: the journey no longer holds.
    virtual bool fired(Stage& stage) = 0;
    virtual void finish(const Verbs& verbs, Stage& stage) = 0;

    /// What it did, for the report of a failure.
    virtual std::string describe() const = 0;
};

/// The JSON pointers of a message's members that `--bad` may damage: all of them, but of a list
/// only the first item's.
std::vector<std::string> damageableFields(const nxq::Value& fields);

/// None when no mode is asked for. Throws a `Failure` for flags that do not go together.
std::unique_ptr<Mode> makeMode(const ModeOptions& options);

}  // namespace drive
