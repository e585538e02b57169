// The gift that an account claims once, and the survey that it answers once.

#include <set>

#include "standin/Packed.h"
#include "standin/Routes.h"
#include "standin/features/Goods.h"

namespace standin {

namespace {

constexpr int GIFT_ACTIVITY = 180;
constexpr int SURVEY_ID = 1;

/// The number of answers of each question, and whether several may be ticked.
struct Question {
    int answers;
    bool multiple = false;
};

constexpr std::array<Question, 11> QUESTIONS{
    {{2}, {8}, {4}, {4}, {4}, {5}, {4}, {4}, {5}, {8, true}, {8, true}}};

const Goods GIFT{gold(10000), diamonds(100), item(7, 3)};
const Goods SURVEY_REWARD{diamonds(50), item(6, 2)};

struct Offers {
    static constexpr auto SCENARIO = "offers";

    explicit Offers(View start)
        : giftTaken(start["gift"].truthy()), surveyDone(start["survey"].truthy()) {}

    bool giftTaken;
    bool surveyDone;
};

Value gift(Account& me, View params) {
    constexpr int QUERY = 0;
    constexpr int CLAIM = 1;
    bool& taken = me.state<Offers>().giftTaken;
    switch (params["ai"].integer().value()) {
        case QUERY: return {{"hg", taken ? "1" : "0"}};
        case CLAIM:
            if (std::exchange(taken, true)) return {{"r", 0}};
            grant(me, GIFT, params["ci"]);
            return {{"r", 1}};
        default: return Value::object();
    }
}

/// "2#1#3,1": a position for each single choice, the ticked ones for a multiple choice. Throws
/// for a position that is not a number.
bool answersFit(const std::string& text) {
    const auto entries = piecesOf(text, '#');
    if (entries.size() != QUESTIONS.size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto positions = numbersIn(entries[i], ',');
        const std::set<int> ticked(positions.begin(), positions.end());
        const bool inRange =
            !ticked.empty() && *ticked.begin() >= 1 && *ticked.rbegin() <= QUESTIONS[i].answers;
        if (!inRange || ticked.size() != positions.size()) return false;
        if (positions.size() > 1 && !QUESTIONS[i].multiple) return false;
    }
    return true;
}

Value finish(Account& me, View params) {
    bool& done = me.state<Offers>().surveyDone;
    if (done || params["si"].integer() != SURVEY_ID || !answersFit(params["p"].text().value()))
        return {{"r", 0}};
    done = true;
    grant(me, SURVEY_REWARD, params["ci"]);
    return {{"r", 1}};
}

}  // namespace

void addOffers(Routes& routes) {
    routes.onActivity(GIFT_ACTIVITY, gift);
    routes.on("90_199_0", [](Account& me, View) {
        return Value{{"hs", me.state<Offers>().surveyDone}};
    });
    routes.on("90_199_1", finish);
}

}  // namespace standin
