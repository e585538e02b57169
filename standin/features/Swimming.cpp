// The follow pet swims the day's seconds away, and gains exp with every lap.

#include "standin/Routes.h"
#include "standin/features/Goods.h"
#include "standin/features/Pets.h"
#include "standin/features/PlayTime.h"

namespace standin {

namespace {

using std::chrono::seconds;

// The longest a lap runs. The last one is cut to the time left, so 12 seconds make laps of 5, 5
// and 2.
constexpr seconds LAP = 5s;
constexpr int RESULT_TIRED = 3;

// A full lap brings 20 exp at 4 a second and 60 at 12.
struct Suit {
    Good price;
    int expPerSecond;
};

constexpr std::array<Suit, 4> SUITS{{
    {gold(100), 4},
    {gold(100), 4},
    {diamonds(5), 12},
    {diamonds(5), 12},
}};

struct Swimming {
    static constexpr auto SCENARIO = "swimming";

    explicit Swimming(View start)
        : left(start["left"].integer().value()),
          total(start["total"].integer().value()),
          owned(start["suits"].integer().value()) {}

    seconds left;
    seconds total;
    /// A bit for each suit.
    int owned;
    /// Set while a pet swims.
    Timer lap;
    // The world's clock in milliseconds when the present lap began; it has a meaning only while
    // `lap` is set.
    std::int64_t lapStart = 0;
};

/// From 0. Throws for a suit that does not exist.
std::size_t suitIndex(View params) {
    // Requests number the suits from 1, while SUITS and the bits of `owned` start at 0.
    const int suit = params["sc"].integer().value();
    if (suit < 1 || suit > std::ssize(SUITS)) throw std::out_of_range("no such swimsuit");
    return static_cast<std::size_t>(suit - 1);
}

/// Takes the lap so far off the day's time.
seconds endLap(Account& me) {
    auto& pool = me.state<Swimming>();
    // Emptying `lap` marks the swim as over, so a second call takes no time and returns 0.
    if (!std::exchange(pool.lap, nullptr)) return 0s;
    // Whole seconds only: 3.9 seconds count as 3. The cap keeps `left` from going below zero.
    const auto swum =
        std::min(pool.left, std::chrono::floor<seconds>(Millis(me.world().now() - pool.lapStart)));
    pool.left -= swum;
    return swum;
}

// The callback refers to the pet and the suit without copying them, so both must stay in place
// until the lap ends. The suit is an entry of SUITS, which always does.
void startLap(Account& me, Pet& pet, const Suit& suit) {
    auto& pool = me.state<Swimming>();
    pool.lapStart = me.world().now();
    pool.lap = me.world().startTimer(std::min(LAP, pool.left), [&] {
        // Ending the lap first brings `left` up to date for the push and empties `lap` before the
        // next one is set.
        const std::int64_t exp = endLap(me).count() * suit.expPerSecond;
        me.state<Pets>().addExp(pet, exp);
        me.push("31_9", {{"at", pool.left.count()}, {"ge", exp}});
        if (pool.left > 0s) startLap(me, pet, suit);
    });
}

Value describe(Account& me, View) {
    const auto& pool = me.state<Swimming>();
    return {{"at", pool.left.count()},
            {"dtcst", pool.total.count()},
            {"asc", pool.owned},
            {"de", false},
            {"cbt", 0}};
}

Value buySuit(Account& me, View params) {
    auto& pool = me.state<Swimming>();
    const std::size_t suit = suitIndex(params);
    // An owned suit is refused before any charge. Suit 3 has index 2 and so the bit 4.
    if (pool.owned & (1 << suit)) return {{"r", 0}};
    if (!charge(me, {SUITS.at(suit).price})) return notEnough();
    pool.owned |= 1 << suit;
    return {{"r", 1}};
}

Value join(Account& me, View params) {
    // Any lap still running ends here, so the test of `left` below sees the true time. Its seconds
    // are spent but bring no exp, and a refused join ends it as well.
    endLap(me);
    const auto& pool = me.state<Swimming>();
    const auto& pets = me.state<Pets>();
    const std::size_t suit = suitIndex(params);
    Pet* pet = pets.findInPack(pets.followId());
    // Lack of play time is reported ahead of the other refusals, which share the answer 0.
    if (me.state<PlayTime>().minutesLeft() <= 0) return {{"r", RESULT_TIRED}};
    if (!pet || pool.left <= 0s || !(pool.owned & (1 << suit))) return {{"r", 0}};
    startLap(me, *pet, SUITS.at(suit));
    return {{"r", 1}};
}

Value leave(Account& me, View) {
    // The seconds since the last full lap come off the day's time without exp; the reply then
    // gives what remains.
    endLap(me);
    return {{"r", 1}, {"at", me.state<Swimming>().left.count()}};
}

}  // namespace

void addSwimming(Routes& routes) {
    routes.on("31_1", describe);
    routes.on("31_2", buySuit);
    routes.on("31_5", join);
    routes.on("31_6", leave);
    // Closes a running lap as `leave` does, so no callback is left to start another.
    routes.onLogout(endLap);
}

}  // namespace standin
