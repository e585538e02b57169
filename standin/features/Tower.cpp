// The warrior tower's automatic run: it is paid once, wins a floor every few seconds, and pauses
// when its player leaves or changes the team.
#include "standin/Routes.h"
#include "standin/features/Formation.h"
#include "standin/features/Goods.h"
#include "standin/features/Pets.h"

namespace standin {
namespace {

constexpr int SUCCESS = 1;
constexpr int REFUSED = 0;
constexpr int CANNOT_PAY = -9;
constexpr int TEAM_CHANGED = 2;

// Indexed by `runsUsed`, so the third run costs 20 diamonds. The length of the list is also the
// limit on runs.
constexpr Good PRICES[] = {gold(500), diamonds(10), diamonds(20)};
constexpr Good DROPS[] = {item(5, 2), item(10), item(1, 3), item(16), item(6), item(28), item(31)};

struct Tower {
    static constexpr auto SCENARIO = "tower";

    explicit Tower(View start)
        : runsUsed(start["tft"].integer().value()),
          lastFloor(start["mf"].integer().value()),
          floorsDone(start["at"].integer().value()),
          floorTime(start["floorMillis"].integer().value()) {}

    /// Counted at a run's end, or the last run could not be resumed.
    int runsUsed;
    int lastFloor;
    // 0 between runs. Any other value means a run that is already paid for and can go on from the
    // next floor.
    int floorsDone;
    Millis floorTime;
    // The pets' ids when the run was started or resumed, against which each floor checks the
    // current team.
    std::vector<int> team;
    Timer nextFloor;
};

// Floors count from 1. Floor 3 gives each pet 160 exp, and the player 80 gold and the third drop;
// floor 8 starts the list of drops again.
Value winFloor(Account& me, int floor) {
    auto& pets = me.state<Pets>();
    const int gained = 100 + 20 * floor;
    Value exp = Value::array();
    for (const int id : currentPetIds(me)) {
        Pet& pet = *pets.findInPack(id);
        pets.addExp(pet, gained);
        exp.push_back({{"id", id}, {"n", pet.name}, {"ge", gained}, {"lv", pet.level}});
    }
    const Good prize = gold(50 + 10 * floor);
    const Good drop = DROPS[(floor - 1) % std::ssize(DROPS)];
    grant(me, {prize, drop});
    return {
        {"res", SUCCESS}, {"exp", exp}, {"cb", goodsText({prize})}, {"drop", goodsText({drop})}};
}

// Each call waits for one floor, and the callback calls it again until the last.
void climb(Account& me) {
    auto& tower = me.state<Tower>();
    tower.nextFloor = me.world().startTimer(tower.floorTime, [&me, &tower] {
        // A changed team wins nothing and ends the chain of timers. `floorsDone` stays as it is,
        // so `startRun` can resume.
        if (currentPetIds(me) != tower.team) return me.push("19_10", {{"re", TEAM_CHANGED}});

        // Raised before the prizes are worked out: with four floors done, this pays for floor 5.
        const int floor = ++tower.floorsDone;
        const Value results = Value::array({winFloor(me, floor)});
        me.push("19_9", {{"data", {{"ef", {{"res", SUCCESS}, {"f", floor}}}, {"fl", results}}}});
        if (floor < tower.lastFloor) return climb(me);
        // Reached only after the last floor. A pause therefore neither uses up a run nor moves on
        // to the next price.
        tower.floorsDone = 0;
        ++tower.runsUsed;
    });
}

Value towerInfo(Account& me, View) {
    const auto& tower = me.state<Tower>();
    return {{"tft", tower.runsUsed}, {"mf", tower.lastFloor}, {"at", tower.floorsDone}};
}

Value startRun(Account& me, View) {
    auto& tower = me.state<Tower>();
    if (tower.runsUsed >= std::ssize(PRICES) || tower.lastFloor <= 0) return {{"res", REFUSED}};
    // The charge is skipped when floors are already done: a run paused after floor 4 resumes at 5
    // for free. A failed charge starts nothing.
    if (tower.floorsDone == 0 && !charge(me, {PRICES[tower.runsUsed]})) {
        return {{"res", CANNOT_PAY}};
    }
    // Taken again on each start, so a run that stopped over a changed team goes on with the new
    // one.
    tower.team = currentPetIds(me);
    climb(me);
    return {{"res", SUCCESS}};
}

}  // namespace

void addTower(Routes& routes) {
    routes.on("19_1", towerInfo);
    routes.on("19_8", startRun);
    // Dropping the timer pauses the run, and the floors done are kept.
    routes.onLogout([](Account& me) { me.state<Tower>().nextFloor.reset(); });
}

}  // namespace standin
