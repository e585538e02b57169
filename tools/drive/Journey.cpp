/*
 * Turns a journey's text into steps and takes a step's text apart. loadJourney() flattens a file
 * and its includes into one list, using Words to recognise comments and includes; verbs then read
 * their arguments through Words. Words owns no text: it shortens a view from the left, so the line
 * must outlive it. Taking a word also drops the blanks behind it, so the view is empty or starts
 * at a word.
 */
#include "tools/drive/Journey.h"

#include <sstream>

#include <fmt/format.h>

namespace drive {

void Words::skipBlanks() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
}

std::size_t Words::wordLength() const {
    if (!nextIsText()) return std::min(_rest.find(' '), _rest.size());
    // Steps over an escaped character together with its backslash, so the inner quote of "a\"b"
    // does not end the text. The length, 6 here, includes both quotes.
    for (std::size_t i = 1; i < _rest.size(); i += _rest[i] == '\\' ? 2 : 1) {
        if (_rest[i] == '"') return i + 1;
    }
    throw Failure("a quote is not closed");
}

bool Words::nextIsNumber() const {
    return nxq::parseNumber(_rest.substr(0, wordLength())).has_value();
}

bool Words::accept(std::string_view phrase) {
    if (!_rest.starts_with(phrase)) return false;
    // The phrase must end at a blank or the line's end: "tap" does not match "tapes".
    if (_rest.size() > phrase.size() && _rest[phrase.size()] != ' ') return false;
    _rest.remove_prefix(phrase.size());
    skipBlanks();
    return true;
}

std::string Words::word() {
    if (empty()) throw Failure("a word is missing");
    const std::string_view word = _rest.substr(0, wordLength());
    _rest.remove_prefix(word.size());
    skipBlanks();
    return word.starts_with('"') ? Words(word).json().get<std::string>() : std::string(word);
}

double Words::number() {
    const std::string text = word();
    const auto number = nxq::parseNumber(text);
    if (!number) throw Failure(fmt::format("\"{}\" is not a number", text));
    return *number;
}

engine::Seconds Words::duration() {
    const std::string text = word();
    const auto amount = nxq::parseNumber(text.substr(0, text.size() - 1));
    if (amount && text.ends_with('s')) return *amount * 1s;
    if (amount && text.ends_with('m')) return *amount * 1min;
    throw Failure(fmt::format("\"{}\" is not a time such as 0.5s or 2m", text));
}

nxq::Value Words::json() {
    if (empty()) return nxq::Value::object();
    // Parsing without exceptions yields a discarded value, which becomes a Failure like other bad
    // input.
    auto value = nxq::Value::parse(_rest, nullptr, false);
    if (value.is_discarded()) throw Failure(fmt::format("{} is not JSON", _rest));
    _rest = {};
    return value;
}

void Words::finish() const {
    if (!empty()) throw Failure(fmt::format("\"{}\" is left over", _rest));
}

std::vector<Step> loadJourney(const engine::Path& file) {
    const auto content = engine::readFile(file);
    if (!content) throw Failure(fmt::format("cannot read {}", file.string()));

    std::vector<Step> steps;
    std::istringstream lines(*content);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts skipped lines too, so that a step's place matches the file.
        ++number;
        Words words(line);
        if (words.empty() || words.accept("#")) continue;
        if (words.accept("include")) {
            // The path is relative to the including file's folder.
            std::ranges::move(loadJourney(file.parent_path() / words.word()),
                              std::back_inserter(steps));
        } else {
            steps.push_back({fmt::format("{}:{}", file.string(), number), line});
        }
    }
    return steps;
}

}  // namespace drive
