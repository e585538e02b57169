/*
 * Checks the expressions in braces that attributes may hold, by comparing the text they expand to
 * or the error they raise. Each case is a pair of input and expected text, evaluated against the
 * small fixed scope in evaluate.
 */
#include <gmock/gmock.h>

#include "tools/bake/Expression.h"

namespace bake {
namespace {

using Case = std::pair<std::string_view, std::string_view>;

std::string evaluate(std::string_view text) {
    // Values are text: id keeps its zeros as 007 until arithmetic turns it into 7.
    const Scope scope{.values = {{"n", "7"}, {"id", "007"}, {"none", ""}, {"order", "2"}}};
    return interpolate(text, scope, "here");
}

// In the mix case, a quarter of the way from red to blue gives 255 * 0.75 = 191 (BF) and 255 *
// 0.25 = 64 (40), both rounded.
TEST(Expression, WorksOutValues) {
    for (const auto& [text, value] : std::initializer_list<Case>{
             {"a{n}b{{n}", "a7b{n}"},
             {"{id} {id + 0}", "007 7"},
             {"{1 + n * 2 - 4 - 1} {(1 + n) / 4 / 2} {-n % 3}", "10 1 2"},
             {"{0.1 + 0.2} {1 / 3 * 3} {-0} {1000 * 1000}", "0.3 1 0 1000000"},
             {"{n >= 7 and not n > 7} {none or 'other'} {0 or order}", "1 other 2"},
             {"{n == 1 ? 'a' : n == 7 ? 'b' : 'c'}", "b"},
             {"{none != '' ? 10 / none : 5} {none and none * 2}|", "5 |"},
             {"{floor(n / 2)} {max(n, 9)} {cos(90)} {pad(n, 3)}", "3 9 0 007"},
             {"{pick(n, 'a', 'b', 'c')} {pick(-1, 'a', 'b', 'c')}", "b c"},
             {"{mix('#FF0000', '#0000ff', 0.25)}", "#BF0040"},
             {"{noise(1) == noise(1)} {noise(1) == noise(2)}", "1 0"},
         }) {
        EXPECT_EQ(evaluate(text), value) << text;
    }
}

TEST(Expression, SaysWhatIsWrong) {
    for (const auto& [text, message] : std::initializer_list<Case>{
             {"{m}", "here: unknown name 'm' in {m}"},
             {"{n", "not closed"},
             {"{n +}", "a value is missing"},
             {"{n n}", "unexpected 'n'"},
             {"{'open}", "' is missing"},
             {"{none * 2}", "'' is not a number"},
             {"{n % 0}", "division by zero"},
             {"{min(n)}", "no function 'min' takes 1"},
         }) {
        // Copies the binding into a variable of the lambda's own, as structured bindings could not
        // be captured before C++20.
        EXPECT_THAT([source = text] { evaluate(source); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace bake
