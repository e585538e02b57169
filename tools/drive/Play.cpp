/*
 * Runs the steps of a journey in order and turns a standard exception on the way into a printed
 * report and a result of false. The stage's problems are checked between steps and again around
 * the shutdown. A mode sees all the steps first, is armed before the first one, and ends the loop
 * once it has fired; its finish then takes over.
 */
#include "tools/drive/Play.h"

#include <fmt/format.h>

#include "foundation/dialog/modal.h"
#include "tools/drive/Nodes.h"
#include "tools/drive/Verbs.h"

namespace drive {
namespace {

constexpr std::ptrdiff_t REPORTED_LINES = 12;

// Parses its own copy of the words, so the step is still whole when it is run.
bool expectsError(const Step& step) {
    Words words(step.text);
    return words.accept("expect error") || words.accept("await error");
}

void refuseProblems(Stage& stage) {
    if (!stage.problems().empty()) throw Failure("something went wrong unexpectedly");
}

void printLast(std::string_view heading, const auto& lines) {
    fmt::print("--- {}\n", heading);
    // Starts at most 12 lines before the end: of 30 lines it prints those from index 18 on. Each
    // line is cut at 240 characters.
    const auto first = lines.end() - std::min(std::ssize(lines), REPORTED_LINES);
    for (auto line = first; line != lines.end(); ++line) fmt::print("{:.240}\n", *line);
}

void report(Stage& stage, const Step& step, std::string_view why) {
    // scene() throws when no scene runs, and an exception from here would leave play() instead of
    // being reported.
    if (stage.isRunning() && engine::Director::getInstance().getRunningScene()) {
        fmt::print("--- nodes\n{}", describeTree(stage.scene()));
        fmt::print("--- picture\n{}\n", stage.shot("failure").string());
    }
    printLast("log", stage.log());
    printLast("messages", stage.server().transcript());
    fmt::print("--- failed\n{}: {}\n{}\n", step.place, step.text, why);
    for (const std::string& problem : stage.problems()) fmt::print("problem: {}\n", problem);
}

}  // namespace

bool play(const std::vector<Step>& steps, Stage& stage, Mode* mode) {
    if (steps.empty()) throw Failure("the journey has no steps");
    const Verbs verbs;
    const Step* current = nullptr;
    try {
        if (mode) mode->plan(steps);
        if (mode) mode->arm(stage);
        bool fired = false;
        for (const Step& step : steps) {
            // A problem is blamed on the step that caused it, unless the next one expects it.
            if (!expectsError(step)) refuseProblems(stage);
            current = &step;
            try {
                if (mode) {
                    mode->play(verbs, stage, step);
                } else {
                    verbs.run(stage, step.text);
                }
            } catch (const Failure&) {
                // Once the mode has fired, a step that fails is taken as its effect; otherwise the
                // failure goes on to the report.
                if (!mode || !mode->fired(stage)) throw;
            }
            fired = mode && mode->fired(stage);
            if (fired) break;
        }
        if (mode && !fired && !mode->playsAlong()) throw Failure("the journey never came to it");
        if (mode) mode->finish(verbs, stage);
        // A journey without a mode may end with the indicator up only if its last step expects
        // exactly that.
        if (stage.isRunning() && modal::loadingCount() > 0 &&
            (mode || current->text != "expect loading")) {
            throw Failure("the loading indicator is left up");
        }
        refuseProblems(stage);
        stage.shutDown();
        // The shutdown itself can bring up problems, hence the second check.
        refuseProblems(stage);
        return true;
    } catch (const std::exception& error) {
        report(stage, *current,
               mode ? fmt::format("{}: {}", mode->describe(), error.what())
                    : std::string(error.what()));
        return false;
    }
}

}  // namespace drive
