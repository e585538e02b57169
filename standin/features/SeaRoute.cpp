// The sea route: one boat at a time for each account, and robs that are fought out as battles. A
// scripted player whose entry names a boat is always at sea with it.
#include <array>

#include "standin/Routes.h"
#include "standin/battle/RecordGenerator.h"
#include "standin/features/Formation.h"
#include "standin/features/Goods.h"

namespace standin {
namespace {

// Sent to the client as "r". A plain enum, so that the values turn into numbers by themselves.
enum Result {
    OK = 1,
    TOO_LITTLE_GOLD = 1011,
    STILL_AT_SEA = 1012,
    NO_TRIPS_LEFT = 1013,
    NO_TEAM = 1022,
    NO_ROBS_LEFT = 1024,
    NO_BOAT = 1040,
    NOT_ARRIVED = 1041,
    TOO_FEW_DIAMONDS = 1051,
    TARGET_GONE = 2003,
    TARGET_PLUNDERED = 2005,
};

struct BoatKind {
    Good price;
    int cargo;
    /// What one rob takes; 0 for a boat that cannot be robbed.
    int loot;
};

// The client's number for the first entry of KINDS, so types 5, 6 and 7 are its three boats.
constexpr int FIRST_TYPE = 5;
constexpr std::array<BoatKind, 3> KINDS{{
    {gold(400), 1000, 50},
    {gold(800), 1600, 200},
    {diamonds(15), 3200, 0},
}};
// The extra gold for a box, by the box's number from 0 to 2.
constexpr std::array BOX_GOLD{0, 200, 500};
constexpr int PIRATE_BOUNTY = 300;
constexpr int MOST_ROBS = 2;

// Throws for an unknown type. One below 5 gives a negative difference, which the cast makes huge,
// so at() catches that too.
const BoatKind& kindOf(int type) {
    return KINDS.at(static_cast<std::size_t>(type - FIRST_TYPE));
}

// A trip under way or waiting to be collected. Both times are on the world's clock, in
// milliseconds.
struct Boat {
    Value record() const { return {{"s", type}, {"at", arrival}, {"ip", pirate}}; }

    int type;
    bool pirate;
    std::int64_t departure;
    std::int64_t arrival;
    int timesRobbed;
};

struct Captain {
    static constexpr auto SCENARIO = "searoute";

    explicit Captain(View start)
        : trips(start["trips"].integer().value()),
          robs(start["robs"].integer().value()),
          tripTime(std::chrono::seconds(start["tripSeconds"].integer().value())),
          piratePercent(start["piratePercent"].integer().value()),
          robbedPerTrip(start["robbedPerTrip"].integer().value()),
          box(start["box"].integer().value()),
          alwaysSails(start["alwaysSails"].integer()),
          idsAsBytes(start["idsAsBytes"].truthy()) {}

    // Replaces whatever boat is there, so sail() must check first. The robs that the scenario sets
    // are entered at departure, which lets a trip show losses without another player.
    void setOut(World& world, int type) {
        const bool robbable = kindOf(type).loot > 0;
        boat = Boat{.type = type,
                    .pirate = robbable && world.between(1, 100) <= piratePercent,
                    .departure = world.now(),
                    .arrival = world.now() + tripTime.count(),
                    .timesRobbed = robbable ? robbedPerTrip : 0};
    }

    // False from the very moment of arrival, though the boat itself stays until it is collected.
    bool isAtSea(const World& world) const { return boat && boat->arrival > world.now(); }

    int trips;
    int robs;
    Millis tripTime;
    int piratePercent;
    int robbedPerTrip;
    int box;
    std::optional<int> alwaysSails;
    /// Lists the boat's ids as byte arrays, as a server may, which the client must send back so.
    bool idsAsBytes;
    // Empty before the first trip and again after collect().
    std::optional<Boat> boat;
};

Value asBytes(const std::string& text) {
    return Value::binary(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Lists the boats at sea that left a second or more after the given time: for 5000, one that left
// at 5999 is passed over and one at 6000 is listed. Those without a boat are skipped.
Value boatsSince(World& world, std::int64_t since) {
    Value boats = Value::array();
    for (Account& owner : world.accounts()) {
        auto& captain = owner.state<Captain>();
        // A boat that is always at sea is renewed here, when a list is asked for, and not by a
        // timer. It simply replaces the one that arrived, with nothing collected.
        if (captain.alwaysSails && !captain.isAtSea(world))
            captain.setOut(world, *captain.alwaysSails);
        // The client's clock moves in whole seconds, so it may name a time up to one too early.
        if (!captain.isAtSea(world) || captain.boat->departure < since + 1000) continue;

        Value record = captain.boat->record();
        record.update({{"n", owner.nickName()},
                       {"u", owner.identity().userId},
                       {"c", 0},
                       {"l", captain.boat->timesRobbed},
                       {"z", combatPower(owner)}});
        if (captain.idsAsBytes) {
            // Replaces the id entered above by the user name in bytes, which rob() can read back.
            record["u"] = asBytes(owner.identity().userName);
            // Built by count, since a string made from the literal "\0" would be empty.
            record["c"] = asBytes(std::string(1, '\0'));
        }
        boats.push_back(std::move(record));
    }
    return boats;
}

Value infos(Account& me, View params) {
    const auto& captain = me.state<Captain>();
    Value day{{"r", 1}, {"a", captain.trips}, {"b", captain.robs}, {"f", 0}};
    // Also given for a boat that has arrived, as it still waits to be collected.
    if (captain.boat) day["n"] = captain.boat->record();
    return {{"r", OK}, {"u", day}, {"sl", boatsSince(me.world(), params["l"].int64().value())}};
}

Value sail(Account& me, View params) {
    auto& captain = me.state<Captain>();
    const int type = params["s"].integer().value();
    // Looked up before anything is charged, so an unknown type throws without a loss.
    const Good price = kindOf(type).price;
    // A boat that has arrived but was not collected blocks the next trip too.
    if (captain.boat) return {{"r", STILL_AT_SEA}};
    if (captain.trips == 0) return {{"r", NO_TRIPS_LEFT}};
    // The last check, so that a refusal for another reason costs nothing. Gold and diamonds share
    // a type, so the reply tells them apart by id.
    if (!charge(me, {price}))
        return {{"r", price.id == gold(0).id ? TOO_LITTLE_GOLD : TOO_FEW_DIAMONDS}};

    --captain.trips;
    captain.setOut(me.world(), type);
    return {{"r", OK}, {"n", captain.boat->record()}};
}

Value rob(Account& me, View params) {
    World& world = me.world();
    auto& robber = me.state<Captain>();
    const View target = params["tuid"];
    // The name comes back as bytes or as text, depending on how the boat was listed.
    Account* victim = world.findByUserName(target.bytes().value_or(target.text().value_or("")));
    if (robber.robs == 0) return {{"r", NO_ROBS_LEFT}};
    // Being at sea implies having a boat, which the next line relies on.
    if (!victim || !victim->state<Captain>().isAtSea(world)) return {{"r", TARGET_GONE}};
    Boat& boat = *victim->state<Captain>().boat;
    if (boat.timesRobbed >= MOST_ROBS) return {{"r", TARGET_PLUNDERED}};
    const LineUp team = currentLineUp(me);
    if (team.pets.empty()) return {{"r", NO_TEAM}};

    // Spent before the battle, so a lost one uses up a rob as well.
    --robber.robs;
    const Value record = generateBattleRecord(world.state<BattleRules>(), team,
                                              currentLineUp(*victim), world.random()());
    // The robber's team is passed first, and 0 means that it won.
    if (record["win"] == 0) {
        ++boat.timesRobbed;
        // A pirate boat of type 6 brings 200 + 300 = 500 gold. The bounty is extra and not taken
        // from the owner, whose loss collect() works out from the loot alone.
        grant(me, {gold(kindOf(boat.type).loot + (boat.pirate ? PIRATE_BOUNTY : 0))}, params["c"]);
    }
    return {{"r", OK}, {"ip", boat.pirate}, {"br", record}};
}

Value collect(Account& me, View params) {
    auto& captain = me.state<Captain>();
    if (!captain.boat) return {{"r", NO_BOAT}};
    if (captain.isAtSea(me.world())) return {{"r", NOT_ARRIVED}};

    // Takes the boat out before paying, so that a second request finds none.
    const Boat boat = *std::exchange(captain.boat, std::nullopt);
    const BoatKind& kind = kindOf(boat.type);
    // For type 6 with box 1, robbed twice, this is 1600 + 200 = 1800. The loss is 2 * 200 = 400,
    // so 1400 gold is granted, while the reply names 1800 as "8:1:1800" and the loss as "8:1:400".
    const int carried = kind.cargo + BOX_GOLD.at(static_cast<std::size_t>(captain.box));
    const int lost = kind.loot * boat.timesRobbed;
    grant(me, {gold(carried - lost)}, params["c"]);
    return {{"r", OK},
            {"s", boat.type},
            {"l", boat.timesRobbed},
            {"tl", lost > 0 ? goodsText({gold(lost)}) : ""},
            {"ti", goodsText({gold(carried)})},
            {"tbid", captain.box}};
}

}  // namespace

void addSeaRoute(Routes& routes) {
    routes.on("57_A", infos);
    routes.on("57_B", sail);
    routes.on("57_C", rob);
    routes.on("57_E", collect);
}

}  // namespace standin
