// A journey's text as a list of steps, and the reading of one step's words.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "native/Value.h"

namespace drive {

/// Ends the journey.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The rest of a line, read from the left. Whatever is missing or malformed throws a `Failure`.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) { skipBlanks(); }

    bool empty() const { return _rest.empty(); }
    bool nextIsText() const { return _rest.starts_with('"'); }
    bool nextIsNumber() const;

    /// Takes the given words if they come next.
    bool accept(std::string_view phrase);

    /// A bare word, or a text in double quotes with JSON's escapes.
    std::string word();
    double number();
    int integer() { return static_cast<int>(number()); }
    /// "0.5s", or "2m".
    engine::Seconds duration();
    /// All that is left; an empty object when nothing is.
    nxq::Value json();

    /// Fails if anything is left.
    void finish() const;

private:
    std::size_t wordLength() const;
    void skipBlanks();

    std::string_view _rest;
};

struct Step {
    /// "file:line"
    std::string place;
    std::string text;
};

/// Drops comments and blank lines, and replaces `include FILE` by that file's steps.
std::vector<Step> loadJourney(const engine::Path& file);

}  // namespace drive
