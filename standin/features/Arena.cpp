// The arena: one ladder for all zones, on which a winner takes the loser's rank. A rank that
// nobody holds is a dummy's.
#include <algorithm>

#include "standin/Packed.h"
#include "standin/Routes.h"
#include "standin/battle/RecordGenerator.h"
#include "standin/features/Formation.h"
#include "standin/features/PlayTime.h"
#include "standin/features/UserCard.h"
#include "standin/features/Vip.h"

namespace standin {
namespace {

enum class Result {
    SUCCESS = 1,
    TOO_TIRED = 3,
    NOT_JOINED = 1001,
    JOINED_ALREADY = 1003,
    NO_SUCH_ZONE = 1004,
    NOT_IN_PARENT = 1008,
    NOT_A_SIBLING = 1010,
    NO_CHALLENGES_HERE = 1013,
    NO_CHALLENGES_LEFT = 1020,
    COOLING_DOWN = 1021,
    ONESELF = 1023,
    NO_SUCH_PLAYER = 1024,
};

enum class Opponent { PLAYER = 0, DUMMY = 1, WITHOUT_PETS = 2 };

constexpr int NO_ZONE = 0;
constexpr int ELITE = 1;
constexpr int HERO = 2;
constexpr int LEGEND = 3;

constexpr int CHALLENGERS = 5;
/// The last rank of each group but the lowest.
constexpr std::array GROUP_ENDS{1, 3, 6, 9, 12};
constexpr int ELITE_GROUPS = 5;
constexpr int HONOUR_FOR_WIN = 20;
constexpr int HONOUR_FOR_LOSS = 5;

// The world's single table of ranks. A rank counts as a dummy's both when it has no entry and when
// its entry is null.
class Ladder {
public:
    // Two scenarios may name the same rank: the one read later moves down to the next free one.
    explicit Ladder(World& world) {
        const Value start = world.scenarios().read("arena", "ladder");
        for (const auto& [scenario, rank] : View(start)["ranks"].members()) {
            enter(world.account(scenario), rank.integer().value());
        }
    }

    /// Null for a dummy.
    Account* holder(int rank) const {
        // Looks up with `find`, since `[]` would add an entry for every rank that is merely asked
        // about.
        const auto found = _holders.find(rank);
        return found == _holders.end() ? nullptr : found->second;
    }

    /// A player who is not on the ladder yet enters at the first free rank from `entry` down.
    int enter(Account& player, int entry) {
        // A player already on the ladder keeps the rank held now and `entry` is ignored, so
        // calling this again is harmless.
        for (const auto& [rank, held] : _holders) {
            if (held == &player) return rank;
        }
        while (holder(entry)) ++entry;
        _holders[entry] = &player;
        return entry;
    }

    // `[]` adds a null entry for a dummy's rank. When the player on 8 beats the dummy on 5, 5 gets
    // the player and 8 gets null, which `holder` reports as a dummy again.
    void swapRanks(int one, int other) { std::swap(_holders[one], _holders[other]); }

private:
    std::map<int, Account*> _holders;
};

struct Contender {
    static constexpr auto SCENARIO = "arena";

    explicit Contender(View start)
        : zone(start["zone"].integer().value()),
          entryRank(start["rank"].integer().value()),
          challengesLeft(start["challenges"].integer().value()),
          coolDown(start["coolDownSeconds"].integer().value() * 1s) {}

    int zone;
    // Matters only until the player is on the ladder; from then on the ladder knows the rank.
    int entryRank;
    int challengesLeft;
    Millis coolDown;
    // A moment on the world's clock in milliseconds, not a remaining time. 0 means that no battle
    // has started a wait yet.
    std::int64_t readyAt = 0;
    int honour = 0;
    int streak = 0;
};

Value answer(Result result) {
    return {{"r", result}};
}

// An empty result also tells the callers that the player is where challenges are fought: in the
// elite zone or in a chosen sub-zone. Hero and legend are mere parents, and a player there must
// choose first.
std::vector<int> subZonesOf(int zone) {
    if (zone == HERO) return {11, 12, 13, 14};
    if (zone == LEGEND) return {21, 22, 23, 24, 25};
    return {};
}

// Not a pure query: the first call puts the player on the ladder.
int rankOf(Account& me) {
    return me.world().state<Ladder>().enter(me, me.state<Contender>().entryRank);
}

// Counts the group ends that lie before the rank. Rank 3 is itself an end, with one end before it,
// so it is in group 2; rank 7 has three before it and is in group 4. Rank 13 is past all five ends
// and gives 6, which the elite zone caps at 5.
int groupOf(int zone, int rank) {
    const int group = 1 + int(std::ranges::lower_bound(GROUP_ENDS, rank) - GROUP_ENDS.begin());
    return zone == ELITE ? std::min(group, ELITE_GROUPS) : group;
}

Value standing(Account& me) {
    const auto& self = me.state<Contender>();
    const int rank = rankOf(me);
    return {{"p", rank}, {"h", self.honour}, {"w", self.streak}, {"g", groupOf(self.zone, rank)}};
}

// Both forms have ten fields split by `|`, the fifth of them empty, so a change to one must be
// made to the other.
std::string challengerEntry(int rank, int group, Account* holder) {
    if (!holder) return fmt::format("{}|{}|0|替身木桩||0|0||0|0@", rank, group);
    const auto& card = holder->state<UserCard>();
    return fmt::format("{}|{}|{}|{}||{}|{}|{}|{}|{}", rank, group, holder->userName(),
                       holder->nickName(), holder->state<Vip>().level, card.familyId,
                       card.familyName, card.familyIcon, card.nickNameCard);
}

/// The ranks just above the player's; near the top, those below fill the list.
std::string challengers(Account& me) {
    const int own = rankOf(me);
    std::vector<std::string> entries;
    // From rank 8 this lists 3 to 7. From rank 3 it starts at 1, skips the player and gives 1, 2,
    // 4, 5 and 6. It always finds five, because ranks without a holder still yield a dummy.
    for (int rank = std::max(own - CHALLENGERS, 1); std::ssize(entries) < CHALLENGERS; ++rank) {
        if (rank == own) continue;
        entries.push_back(challengerEntry(rank, groupOf(me.state<Contender>().zone, rank),
                                          me.world().state<Ladder>().holder(rank)));
    }
    return packed(entries);
}

Value describe(Account& me, View) {
    const auto& self = me.state<Contender>();
    if (self.zone == NO_ZONE) return answer(Result::NOT_JOINED);

    Value reply{{"r", Result::SUCCESS}, {"z", self.zone}};
    for (const int subZone : subZonesOf(self.zone)) {
        // A made-up but steady head count from 200 to 899: for sub-zone 11, 1507 % 700 is 107,
        // which gives 307.
        const int members = 200 + subZone * 137 % 700;
        reply["p"] = true;
        reply["zl"].push_back({{"z", subZone}, {"u", members}});
    }
    // `p` is set only by the loop above, so it marks a parent zone. Such a reply ends here, before
    // `challengers` could put the player on the ladder.
    if (reply.contains("p")) return reply;

    reply["dp"] = challengers(me);
    reply["os"] = {{"z", combatPower(me)}};
    reply["fi"] = standing(me);
    reply["cl"] = {{"c", self.readyAt}, {"l", self.challengesLeft}};
    return reply;
}

Value join(Account& me, View params) {
    auto& self = me.state<Contender>();
    const int zone = params["z"].integer().value();
    if (self.zone != NO_ZONE) return answer(Result::JOINED_ALREADY);
    // Sub-zones such as 11 are refused here; they are reached only through `chooseSubZone`, from
    // their parent.
    if (zone < ELITE || zone > LEGEND) return answer(Result::NO_SUCH_ZONE);
    self.zone = zone;
    return answer(Result::SUCCESS);
}

Value chooseSubZone(Account& me, View params) {
    auto& self = me.state<Contender>();
    const int zone = params["z"].integer().value();
    // The choice is final: once the zone is a sub-zone this list is empty, and another attempt
    // gets `NOT_IN_PARENT`.
    const auto choices = subZonesOf(self.zone);
    if (choices.empty()) return answer(Result::NOT_IN_PARENT);
    if (std::ranges::count(choices, zone) == 0) return answer(Result::NOT_A_SIBLING);
    self.zone = zone;
    return answer(Result::SUCCESS);
}

// The first reason that applies wins. The rank is compared last, and since `rankOf` may enter the
// player, someone refused for an earlier reason does not join the ladder here.
std::optional<Result> refusal(Account& me, int rank) {
    const auto& self = me.state<Contender>();
    if (self.zone == NO_ZONE) return Result::NOT_JOINED;
    if (!subZonesOf(self.zone).empty()) return Result::NO_CHALLENGES_HERE;
    if (me.state<PlayTime>().minutesLeft() <= 0) return Result::TOO_TIRED;
    if (self.challengesLeft == 0) return Result::NO_CHALLENGES_LEFT;
    if (me.world().now() < self.readyAt) return Result::COOLING_DOWN;
    if (rank == rankOf(me)) return Result::ONESELF;
    return std::nullopt;
}

/// Gives `a`, and after a battle `bt`.
Value fight(Account& me, Account* rival) {
    // A dummy and a rival without pets both return before the cool-down is set, so only a real
    // battle makes the player wait.
    if (!rival) return {{"a", Opponent::DUMMY}};
    const LineUp theirs = currentLineUp(*rival);
    if (theirs.pets.empty()) return {{"a", Opponent::WITHOUT_PETS}};

    World& world = me.world();
    auto& self = me.state<Contender>();
    self.readyAt = world.now() + self.coolDown.count();
    return {{"a", Opponent::PLAYER},
            {"bt", generateBattleRecord(world.state<BattleRules>(), currentLineUp(me), theirs,
                                        world.random()())}};
}

Value challenge(Account& me, View params) {
    const int rank = params["p"].integer().value();
    if (const auto result = refusal(me, rank)) return answer(*result);

    auto& ladder = me.world().state<Ladder>();
    Value reply = fight(me, ladder.holder(rank));
    // Without a battle the challenger wins by default. In a battle the challenger is the first
    // line-up, and a `win` of 0 counts as that side's victory.
    const bool won = !reply.contains("bt") || reply["bt"]["win"] == 0;
    // A smaller number is a better rank. Beating rank 4 from rank 9 exchanges the two; beating
    // rank 9 from rank 4 moves nobody.
    if (won && rank < rankOf(me)) ladder.swapRanks(rank, rankOf(me));

    auto& self = me.state<Contender>();
    // Every challenge that is not refused uses one up, even against a dummy, and a loss still
    // earns some honour.
    --self.challengesLeft;
    self.honour += won ? HONOUR_FOR_WIN : HONOUR_FOR_LOSS;
    self.streak = won ? self.streak + 1 : 0;
    // Built last, so that `standing` reports the new rank, honour and streak.
    reply.update({{"r", Result::SUCCESS}, {"z", self.zone}, {"fi", standing(me)}});
    return reply;
}

Value viewRival(Account& me, View params) {
    Account* rival = me.world().findByUserName(params["n"].text().value());
    if (!rival) return answer(Result::NO_SUCH_PLAYER);
    return {{"r", Result::SUCCESS}, {"p", battleInfo(*rival)}};
}

}  // namespace

void addArena(Routes& routes) {
    routes.on("16_1_A", describe);
    routes.on("16_1_C", join);
    routes.on("16_1_D", chooseSubZone);
    routes.on("16_1_F", challenge);
    routes.on("16_1_13", viewRival);
}

}  // namespace standin
