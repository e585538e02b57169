// Pets in training gain exp by the clock, for a day at most.

#include "standin/Packed.h"
#include "standin/Routes.h"
#include "standin/features/Pets.h"

namespace standin {

namespace {

using Place = Pet::Place;

constexpr Millis DURATION = 24h;
// A full day has 1440 minutes and so brings 28,800.
constexpr int EXP_PER_MINUTE = 20;
constexpr int RESULT_FULL = 40;

struct Training {
    static constexpr auto SCENARIO = "training";

    // Asks for the owner's Pets, since the pets already in training need a start time here.
    // `since` must hold each of them before `timeTrained` is called.
    Training(View start, Account& owner)
        : places(start["places"].text().value()), hasFormation(start["formation"].truthy()) {
        // One age serves all of them: with `hoursPast` at 3, each began three hours before now.
        const Millis past = start["hoursPast"].integer().value() * 1h;
        for (const Pet* pet : owner.state<Pets>().in(Place::TRAINING))
            since[pet->id] = owner.world().now() - past.count();
    }

    // A place of -1 is closed and any other number is open. "0#0#-1" has two open places, so it is
    // full with two pets in `since`.
    bool isFull() const {
        const auto open = [](int place) { return place != -1; };
        return std::ssize(since) >= std::ranges::count_if(numbersIn(places, '#'), open);
    }

    std::string places;
    bool hasFormation;
    /// When each pet began, by its id.
    std::map<int, std::int64_t> since;
};

// Throws for a pet without an entry in `since`. Past 24 hours the result no longer grows.
Millis timeTrained(Account& me, const Pet& pet) {
    return std::min(DURATION, Millis(me.world().now() - me.state<Training>().since.at(pet.id)));
}

// The division comes first and drops the part of a minute: 90 seconds bring 20 exp, not 30.
std::int64_t expTrained(Account& me, const Pet& pet) {
    return timeTrained(me, pet) / 1min * EXP_PER_MINUTE;
}

Value entry(Account& me, const Pet& pet) {
    // Rounded up, so 24 shows until a full hour has passed, and 0 only when the day is over.
    const auto left = std::chrono::ceil<std::chrono::hours>(DURATION - timeTrained(me, pet));
    return {{"id", pet.id},
            {"r", pet.kind->raceId},
            {"fr", pet.kind->raceId},
            {"n", pet.name},
            {"lv", pet.level},
            {"gt", pet.gift},
            {"lt", left.count()},
            {"cte", expTrained(me, pet)},
            {"te", DURATION / 1min * EXP_PER_MINUTE}};
}

Value view(Account& me, View) {
    const auto& training = me.state<Training>();
    Value reply{{"pl", Value::array()}};
    // The places are sent only with a formation, while the pets are listed either way.
    if (training.hasFormation) reply["tps"] = training.places;
    for (const Pet* pet : me.state<Pets>().in(Place::TRAINING))
        reply["pl"].push_back(entry(me, *pet));
    return reply;
}

Value setFormation(Account& me, View) {
    auto& training = me.state<Training>();
    training.hasFormation = true;
    return {{"tps", training.places}};
}

// `from` is bound when the route is added, so one function serves both the pack and storage.
Value begin(Place from, Account& me, View params) {
    auto& pets = me.state<Pets>();
    auto& training = me.state<Training>();
    Pet* pet = pets.find(params["pi"].integer().value());
    // The pet must be where the route expects it. A summoned pet cannot train on its own.
    if (!pet || pet->place != from || pet->summonerId > 0) return {{"r", 0}};
    // The last pet in the pack has to stay; storage may be emptied.
    if (from == Place::PACK && pets.pack().size() == 1) return {{"r", 0}};
    // Tested last, so RESULT_FULL means that the pet itself could have trained.
    if (training.isFull()) return {{"r", RESULT_FULL}};

    // The house lists no pets while it lacks a formation.
    training.hasFormation = true;
    // Must come before `entry`, which looks up this time and would throw without it.
    training.since[pet->id] = me.world().now();
    pets.move(*pet, Place::TRAINING);
    return {{"r", 1}, {"pl", Value::array({entry(me, *pet)})}};
}

Value takeBack(Account& me, View params) {
    auto& pets = me.state<Pets>();
    Pet* pet = pets.find(params["pi"].integer().value());
    if (!pet || pet->place != Place::TRAINING) return {{"r", 0}};

    // Must come before the erase, since the exp is worked out from the start time. Parts of a
    // minute are lost.
    const Value change = pet->addExp(expTrained(me, *pet));
    me.state<Training>().since.erase(pet->id);
    pets.move(*pet, pets.freePlace());
    return {{"r", 1}, {"p", change}};
}

}  // namespace

void addTraining(Routes& routes) {
    routes.on("2_5_A", std::bind_front(begin, Place::PACK));
    routes.on("2_5_B", std::bind_front(begin, Place::STORAGE));
    routes.on("2_5_D", takeBack);
    routes.on("2_5_E", setFormation);
    routes.on("2_5_G", view);
}

}  // namespace standin
