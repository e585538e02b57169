// The order in which a record's units and rounds are played, on a field that only takes notes.
#include <gmock/gmock.h>

#include "features/battle/flow/BattleFlowManager.h"

namespace battle {
namespace {

// Adds helpers but no fields to BattleUnit, so all that a case sets up lives in the base part that
// the flow works with.
struct Unit : BattleUnit {
    /// Each letter is a round.
    Unit(int line, std::string_view rounds, std::string player = "") {
        battleLineIndex = line;
        aPlayerName = std::move(player);
        isReallyFight = !rounds.empty();
        for (const char name : rounds) roundResults.emplace_back().sourcePlayerName = name;
    }

    Unit& removing(std::string player) {
        shiftResult.deleteActions.push_back({0, std::move(player)});
        return *this;
    }

    Unit& moving(std::string player) {
        shiftResult.shiftActions.push_back({0, std::move(player)});
        return *this;
    }

    Unit& noRealFight() {
        isReallyFight = false;
        return *this;
    }
};

class Flow : public testing::Test, public Battlefield {
protected:
    /// Ends the rounds and moves one by one, and notes each end as ".".
    std::string play(const std::vector<Unit>& units) {
        BattleFlow flow{{units.begin(), units.end()}};
        // The callback captures the manager while it is still being constructed, which works as
        // long as it is not called before startBattleFlow().
        BattleFlowManager manager(flow, *this, [&] {
            manager.dispose();
            _notes += "!";
        });
        manager.startBattleFlow();
        // Each callback runs before it is popped. It may add to the queue meanwhile, and push_back
        // on a deque keeps references to its elements valid. A move that outlasts the flow is
        // ended here after dispose(), while manager is still in scope.
        for (; !_waiting.empty(); _waiting.pop_front()) {
            _notes += ".";
            _waiting.front()();
        }
        EXPECT_TRUE(flow.battleUnits.empty());
        return std::exchange(_notes, {});
    }

private:
    void playRound(const RoundPtr& round, const Callback<>& onEnd) override {
        // Ends inside the call itself, with neither a note nor a place in the queue.
        if (round->sourcePlayerName == "_") return onEnd();
        _notes += round->sourcePlayerName;
        _waiting.push_back(onEnd);
    }

    bool shiftPlayer(const ShiftAction& move, const Callback<>& onEnd) override {
        // False means that onEnd will not be called, so the manager must not wait for this move.
        if (move.playerName == "?") return false;
        _notes += ">" + move.playerName;
        _waiting.push_back(onEnd);
        return true;
    }

    void deletePlayer(const std::string& name) override { _notes += "-" + name; }

    std::string _notes;
    std::deque<Callback<>> _waiting;
};

TEST_F(Flow, PlaysUnitsInOrderAndLinesInStep) {
    const struct {
        const char* what;
        std::vector<Unit> units;
        const char* notes;
    } cases[] = {
        {"no rounds", {Unit(0, ""), Unit(1, "")}, "!"},
        {"a duel", {Unit(0, "ab", "P"), Unit(1, ""), Unit(0, "").removing("P")}, "a.b.-P!"},
        {"a tick waits for all its rounds",
         {Unit(1, "xyz"), Unit(0, "a"), Unit(0, "b")},
         "ax..by..z.!"},
        {"a waiting unit holds back an idle line",
         {Unit(0, "ab"), Unit(0, "c"), Unit(1, "x")},
         "a.b.cx..!"},
        {"a removal waits for every line of its player",
         {Unit(0, "a", "P"), Unit(1, "xy", "P"), Unit(2, "").removing("P")},
         "ax..y.-P!"},
        {"the moves of one feed add up",
         {Unit(0, "a").moving("P"), Unit(1, "").moving("Q"), Unit(2, "")},
         ">P>Q..a.!"},
        {"an unknown player's move holds nothing", {Unit(0, "a").moving("?")}, "a.!"},
        {"a move may outlast the flow", {Unit(0, "").moving("P")}, ">P!."},
        {"one round that is no real fight", {Unit(0, "a").noRealFight(), Unit(0, "b")}, "a.b.!"},
    };
    for (const auto& [what, units, notes] : cases) EXPECT_EQ(play(units), notes) << what;
}

TEST_F(Flow, RoundsThatEndAtOnceDoNotDeepenTheStack) {
    // These 30,000 rounds end inside playRound. If each end started the next round by a nested
    // call, the stack would grow with each of them.
    std::vector units(10'000, Unit(0, "___"));
    units.emplace_back(0, "a");
    EXPECT_EQ(play(units), "a.!");
}

}  // namespace
}  // namespace battle
