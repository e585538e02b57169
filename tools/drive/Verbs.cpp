/*
 * Plays one line of a journey, which either performs an action or checks a condition, each looked
 * up by its opening words in a table filled beforehand. A check may be repeated, with a frame run
 * between attempts to move the client on. Failures leave as exceptions.
 */
#include "tools/drive/Verbs.h"

#include <fmt/format.h>

namespace drive {
namespace {

/// How long `await` waits, on the journey's clock.
constexpr auto PATIENCE = 5min;

const auto& take(const auto& table, Words& words) {
    for (const auto& [phrase, entry] : table) {
        if (words.accept(phrase)) return entry;
    }
    throw Failure(fmt::format("\"{}\" is not a known word", words.word()));
}

}  // namespace

void Verbs::action(std::string phrase, Action action) {
    // A phrase registered twice keeps its first entry, since `emplace` does not overwrite.
    _actions.emplace(std::move(phrase), std::move(action));
}

void Verbs::condition(std::string phrase, Condition condition) {
    _conditions.emplace(std::move(phrase), std::move(condition));
}

void Verbs::run(Stage& stage, std::string_view line) const {
    Words words(line);
    if (words.accept("expect")) return expect(stage, words, 0s);
    if (words.accept("await")) return expect(stage, words, PATIENCE);
    take(_actions, words)(stage, words);
    words.finish();
    // Delivers what the action set going, so that the next line meets its effects.
    stage.settle();
}

// `words` is a copy, so each attempt in `expect` reads the condition from its start.
Finding Verbs::test(Stage& stage, Words words) const {
    const bool negated = words.accept("no");
    Finding finding = take(_conditions, words)(stage, words);
    words.finish();
    finding.holds = finding.holds != negated;
    return finding;
}

void Verbs::expect(Stage& stage, const Words& words, engine::Seconds patience) const {
    for (auto waited = 0ns;; waited += engine::FRAME_TIME) {
        const Finding finding = test(stage, words);
        if (finding.holds) return;
        // With a patience of 0s the first miss throws before any frame runs.
        if (waited >= patience) throw Failure("that does not hold; seen: " + finding.seen);
        stage.frame();
    }
}

bool matches(const nxq::Value& actual, const nxq::Value& wanted) {
    if (wanted.is_array()) return actual.is_array() && std::ranges::equal(actual, wanted, matches);
    if (!wanted.is_object()) return actual == wanted;
    if (!actual.is_object()) return false;
    // A wanted null asks for the member to be absent.
    for (const auto& [key, value] : wanted.items()) {
        // An absent member reads as null, so a wanted {"a": null} matches {} but not {"a": 1}.
        if (!matches(actual.value(key, nxq::Value()), value)) return false;
    }
    return true;
}

}  // namespace drive
