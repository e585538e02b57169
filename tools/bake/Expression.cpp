/*
 * Replaces the braced expressions in a text by their results. `interpolate` cuts out each
 * expression and gives it to a fresh `Evaluator`, which parses and computes in one pass, eating
 * `_rest` from the front. Operands travel between the rules as `Value`, and names are looked up
 * through the chain of scopes. The `_live` flag is shared by all the rules: while it is off,
 * unusable values yield a dummy instead of an error, but syntax errors and unknown names still
 * throw.
 */
#include "tools/bake/Expression.h"

#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

/// A text until arithmetic touches it, so that an id such as "007" passes through unchanged.
class Value {
public:
    Value(double number) : _number(number) {}
    Value(std::string text) : _text(std::move(text)) {}

    std::optional<double> number() const { return _number ? _number : parseNumber(_text); }

    /// Rounded to hide the dust of binary fractions. Adding zero turns -0 into 0.
    std::string text() const {
        // With 0.1 + 0.2 the sum 0.30000000000000004 becomes 3000 and then 0.3. Since `==` and
        // `isTrue` work on this text, they see the rounded number too.
        return _number ? fmt::format("{}", std::round(*_number * 1e4) / 1e4 + 0.0) : _text;
    }

private:
    std::optional<double> _number;
    std::string _text;
};

constexpr double DEGREE = std::numbers::pi / 180;

// The result takes the sign of the period, unlike `std::fmod`: wrap(-1, 3) is -1 - 3 * -1 = 2. The
// period must not be zero.
double wrap(double value, double period) {
    return value - period * std::floor(value / period);
}

// The same seed gives the same number from 0 up to but not including 1, so a repeated bake does
// not change. Seeds are told apart by thousandths: 1 and 1.0001 both start the generator at 1000.
double noise(double seed) {
    std::mt19937 generator(std::llround(seed * 1000));
    return static_cast<double>(generator()) / 0x1p32;
}

// A function of one value ignores its second parameter; `call` then passes the same value twice.
struct Function {
    std::string_view name;
    std::size_t arity;
    double (*apply)(double, double);
};

constexpr Function FUNCTIONS[] = {
    {"floor", 1, [](double a, double) { return std::floor(a); }},
    {"round", 1, [](double a, double) { return std::round(a); }},
    {"abs", 1, [](double a, double) { return std::abs(a); }},
    {"sin", 1, [](double a, double) { return std::sin(a * DEGREE); }},
    {"cos", 1, [](double a, double) { return std::cos(a * DEGREE); }},
    {"noise", 1, [](double a, double) { return noise(a); }},
    {"min", 2, [](double a, double b) { return std::min(a, b); }},
    {"max", 2, [](double a, double b) { return std::max(a, b); }},
};

/// Bytes above ASCII count, so that a table's columns may have Chinese names.
bool isWordByte(unsigned char byte) {
    // The dot lets `1.5` or a dotted name be taken as one word.
    return std::isalnum(byte) || byte == '_' || byte == '.' || byte >= 0x80;
}

/// Evaluates while it parses, by recursive descent from the loosest operator to the tightest.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope, std::string_view place)
        : _source(source), _rest(source), _scope(scope), _place(place) {}

    // What is left over after a whole expression is an error, as the 2 in `1 2`.
    std::string run() {
        const auto value = choice();
        if (!trim(_rest).empty()) fail(fmt::format("unexpected '{}'", trim(_rest)));
        return value.text();
    }

private:
    using Rule = Value (Evaluator::*)();

    // Both arms must be parsed to find where the expression ends, but only the chosen one is live.
    // The second arm is again a `choice`, so conditions can be chained: `a ? b : c ? d : e`.
    Value choice() {
        auto value = either();
        if (!accept("?")) return value;
        const bool holds = isTrue(value.text());
        const auto first = branch(holds, &Evaluator::choice);
        expect(":");
        const auto second = branch(!holds, &Evaluator::choice);
        return holds ? first : second;
    }

    Value either() { return logic("or", false, &Evaluator::both); }
    Value both() { return logic("and", true, &Evaluator::negation); }

    /// Gives the operand that decides, so `a or b` also supplies a default.
    Value logic(std::string_view word, bool goesOnWhen, Rule operand) {
        auto value = (this->*operand)();
        while (accept(word)) {
            // In `0 or 5` the 0 is not true, so `or` goes on and gives 5. In `7 or 5` the 7
            // decides, and the right side is parsed without being live.
            const bool goesOn = isTrue(value.text()) == goesOnWhen;
            auto right = branch(goesOn, operand);
            if (goesOn) value = std::move(right);
        }
        return value;
    }

    // `not` binds more loosely than a comparison, so `not a == b` negates the whole comparison.
    Value negation() { return accept("not") ? Value(!isTrue(negation().text())) : comparison(); }

    Value comparison() {
        auto left = sum();
        // Equality compares texts, so '007' and 7 differ; the orderings below need numbers. The
        // two-character signs must be tried before `<` and `>`, which would otherwise take their
        // first character. Only one comparison is read, so `1 < 2 < 3` ends in an error.
        if (accept("==")) return left.text() == sum().text();
        if (accept("!=")) return left.text() != sum().text();
        if (accept("<=")) return number(left) <= number(sum());
        if (accept(">=")) return number(left) >= number(sum());
        if (accept("<")) return number(left) < number(sum());
        if (accept(">")) return number(left) > number(sum());
        return left;
    }

    Value sum() {
        // Looping rather than recursing groups from the left: 7 - 2 - 1 is 4. An operand without
        // an operator is returned untouched, which keeps its text as written.
        for (auto value = product();;) {
            if (accept("+")) {
                value = number(value) + number(product());
            } else if (accept("-")) {
                value = number(value) - number(product());
            } else {
                return value;
            }
        }
    }

    Value product() {
        for (auto value = atom();;) {
            if (accept("*")) {
                value = number(value) * number(atom());
            } else if (accept("/")) {
                value = number(value) / divisor();
            } else if (accept("%")) {
                // A remainder is never negative for a positive divisor: -7 % 3 gives 2.
                value = wrap(number(value), divisor());
            } else {
                return value;
            }
        }
    }

    Value atom() {
        if (accept("-")) return -number(atom());
        if (accept("(")) {
            auto value = choice();
            expect(")");
            return value;
        }
        // The text runs to the next quote, with no escapes, and keeps its inner blanks. If that
        // quote is missing, `take` swallows the rest and `expect` reports it.
        if (accept("'")) {
            std::string text(take(_rest.find('\'')));
            expect("'");
            return text;
        }
        // The failed `accept` calls above have already trimmed `_rest`, so the word starts at its
        // first byte. A number wins over a name, and a parenthesis makes the word a function even
        // if the scope has a value of that name.
        const auto word = take(std::ranges::find_if_not(_rest, isWordByte) - _rest.begin());
        if (word.empty()) fail("a value is missing");
        if (const auto literal = parseNumber(word)) return *literal;
        if (accept("(")) return call(word, arguments());
        if (const auto* value = _scope.find(word)) return *value;
        fail(fmt::format("unknown name '{}'", word));
    }

    std::vector<Value> arguments() {
        // At least one value is required, so `call` may use `front` and `back` without checking.
        std::vector<Value> values{choice()};
        while (accept(",")) values.push_back(choice());
        expect(")");
        return values;
    }

    Value call(std::string_view name, const std::vector<Value>& args) const {
        for (const auto& function : FUNCTIONS) {
            if (function.name != name || function.arity != args.size()) continue;
            return function.apply(number(args.front()), number(args.back()));
        }
        if (name == "pad" && args.size() == 2) {
            // pad(7, 3) gives 007, and a longer text is not cut. The absolute value keeps the
            // width from being negative, which the formatter would reject.
            return fmt::format("{:0>{}}", args[0].text(), std::lround(std::abs(number(args[1]))));
        }
        if (name == "pick" && args.size() > 1) {
            const auto count = static_cast<double>(args.size() - 1);
            // The index counts from 0 and wraps round: with three options, index 4 gives the
            // second and -1 the last. Unlike with `?`, all the options have been evaluated by now,
            // so an unusable one fails even if it is not picked.
            return args[1 + static_cast<std::size_t>(wrap(std::floor(number(args[0])), count))];
        }
        if (name == "mix" && args.size() == 3) return mix(args[0], args[1], number(args[2]));
        fail(fmt::format("no function '{}' takes {} values", name, args.size()));
    }

    Value mix(const Value& from, const Value& to, double share) const {
        const auto first = parseColor(from.text());
        const auto second = parseColor(to.text());
        if (!first || !second) return unusable("mix needs two colours");
        // Each channel is blended by itself and rounded: halfway from #000000 to #FF8000 is 127.5,
        // 64 and 0, which gives #804000. A share outside 0 to 1 is clamped to the nearer end.
        const auto channel = [&](int shift) {
            const double start = (*first >> shift) & 0xFF;
            const double end = (*second >> shift) & 0xFF;
            return std::lround(std::lerp(start, end, std::clamp(share, 0.0, 1.0)));
        };
        return fmt::format("#{:02X}{:02X}{:02X}", channel(16), channel(8), channel(0));
    }

    /// A branch not taken is parsed all the same, but its values may be anything.
    Value branch(bool taken, Rule rule) {
        // Combining with the old state keeps a taken branch inside a dead one dead as well.
        const bool wasLive = std::exchange(_live, _live && taken);
        auto value = (this->*rule)();
        _live = wasLive;
        return value;
    }

    double number(const Value& value) const {
        const auto number = value.number();
        return number ? *number : unusable(fmt::format("'{}' is not a number", value.text()));
    }

    double divisor() {
        // With n = 0, `n != 0 ? 10 / n : 0` still parses the division; the dummy 1 stands in for
        // the divisor, and the result is dropped.
        const double value = number(atom());
        return value != 0 ? value : unusable("division by zero");
    }

    double unusable(std::string_view reason) const {
        if (_live) fail(reason);
        return 1;
    }

    std::string_view take(std::size_t length) {
        const auto taken = _rest.substr(0, length);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view token) {
        // The trimming stays even if the token does not match, and `atom` relies on that.
        _rest = trim(_rest);
        if (!_rest.starts_with(token)) return false;
        // A word token must end where the word ends, so `or` is not found in `order`. Signs such
        // as `-` may touch what follows.
        const bool wordGoesOn = _rest.size() > token.size() && isWordByte(token.back()) &&
                                isWordByte(_rest[token.size()]);
        if (!wordGoesOn) take(token.size());
        return !wordGoesOn;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail(fmt::format("{} is missing", token));
    }

    [[noreturn]] void fail(std::string_view reason) const {
        throw Error(_place, "{} in {{{}}}", reason, _source);
    }

    std::string_view _source;
    std::string_view _rest;
    const Scope& _scope;
    std::string_view _place;
    bool _live = true;
};

}  // namespace

const std::string* Scope::find(std::string_view name) const {
    // An inner value hides an outer one of the same name. The pointer belongs to the scope's map,
    // so it must not outlive the entry.
    if (const auto found = values.find(name); found != values.end()) return &found->second;
    return outer ? outer->find(name) : nullptr;
}

std::string interpolate(std::string_view text, const Scope& scope, std::string_view place) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        // A doubled brace stands for a single one and starts no expression: `a{{b}` becomes
        // `a{b}`, as a closing brace outside an expression is plain text.
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        // The first closing brace ends the expression, even within quotes. Results go straight to
        // the output and are not scanned again, so braces in a value stay as they are.
        const auto close = text.find('}');
        if (close == std::string_view::npos) throw Error(place, "a brace is not closed");
        result += Evaluator(text.substr(0, close), scope, place).run();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool isTrue(std::string_view value) {
    // The test is on the text: a computed 0.00001 is rounded to 0 and is false, while a text such
    // as `0.0` is true.
    return !value.empty() && value != "0" && value != "false";
}

}  // namespace bake
