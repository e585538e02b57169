/*
 * Owns an account's pets in one map by id and keeps the pack as an ordered list of pointers into
 * it. Pets enter through add(); after that, move() and setPack() keep each pet's place and the
 * pack list in step. When the pack has changed, packChanged() runs last, so that its hooks see the
 * finished pack. The requests at the end look pets up by id and answer with records or storage
 * entries.
 */
#include "standin/features/Pets.h"

#include "standin/Packed.h"
#include "standin/Routes.h"

namespace standin {

using Place = Pet::Place;

namespace {

// Compares addresses, so the null that find() gives for an unknown id counts as not held.
bool holds(const std::vector<Pet*>& pets, const Pet* pet) {
    return std::ranges::find(pets, pet) != pets.end();
}

// The caller picks the shape: Pet::record for the pack, Pet::storageEntry for the storage.
Value listOf(const std::vector<Pet*>& pets, Value (Pet::*shape)() const) {
    Value list = Value::array();
    for (const Pet* pet : pets) list.push_back((pet->*shape)());
    return list;
}

}  // namespace

// The pets that the scenario spells out come first, since the fillers take their starting point
// from the number of pets already there.
Pets::Pets(View start, Account& owner)
    : _owner(owner),
      _capacity(start["capacity"].integer().value()),
      _followId(start["follow"].integer().value_or(0)) {
    for (const auto& [key, place] : {std::pair{"pack", Place::PACK},
                                     {"storage", Place::STORAGE},
                                     {"training", Place::TRAINING}}) {
        for (const View entry : start[key].items()) add(Pet(owner.world(), entry), place);
    }
    const auto more = [&](const char* key) { return start["more"][key].integer().value_or(0); };
    addFillers(more("elite"), Place::STORAGE, true);
    addFillers(more("normal"), Place::STORAGE, false);
    addFillers(more("released"), Place::RELEASED, false);
}

// The one way into the map. The pet needs its final id before it is stored, because the id is the
// key and its summoned pet refers to it.
Pet& Pets::add(Pet pet, Place place) {
    if (pet.id == 0) pet.id = _nextId++;
    // A scenario may leave out either id; the summoned pet was made before its summoner had one.
    if (pet.summoned) {
        pet.summoned->summonerId = pet.id;
        if (pet.summoned->id == 0) pet.summoned->id = _nextId++;
    }
    pet.place = place;
    // A std::map never moves its elements, so the pack can hold pointers to them. Ids must be
    // unique, for emplace keeps the pet that is already there.
    Pet& added = _pets.emplace(pet.id, pet).first->second;
    if (place == Place::PACK) _pack.push_back(&added);
    return added;
}

/// Goes round the roster in strides, so that neighbours differ; elite pets are the rarer kinds.
void Pets::addFillers(int count, Place place, bool elite) {
    constexpr int ELITE_RARITY = 3;
    // A prime, so that the strides reach each of the kinds that head the file.
    constexpr std::size_t KINDS = 97;
    const auto& kinds = _owner.world().state<Roster>().kinds();
    // Starting from the number of pets makes a later call go on elsewhere in the roster. The loop
    // ends only when enough kinds have matched, so the kinds within reach must include both elite
    // and ordinary ones.
    for (std::size_t step = _pets.size(); count > 0; ++step) {
        // Step 19 gives 95 and step 20 gives 100, which wraps to 3.
        const PetKind& kind = kinds.at(step * 5 % KINDS);
        if ((kind.rarity >= ELITE_RARITY) != elite) continue;
        // The level varies with the coming id, from 10 below to 12 above twelve times the rarity.
        // For rarity 3 and id 1001 it is 36 + 15 - 10 = 41.
        Pet pet(_owner.world(), kind.raceId, kind.rarity * 12 + _nextId * 7 % 23 - 10);
        pet.elite = elite;
        pet.gift = _nextId % (Pet::MAX_GIFT + 1);
        add(pet, place);
        --count;
    }
}

// A summoned pet has no entry in the map, so it is found only through a summoner in the pack.
Pet* Pets::find(int id) {
    const auto found = _pets.find(id);
    return found == _pets.end() ? findInPack(id) : &found->second;
}

Pet* Pets::findInPack(int id) const {
    for (Pet* pet : _pack) {
        if (pet->id == id) return pet;
        if (pet->summoned && pet->summoned->id == id) return pet->summoned.get();
    }
    return nullptr;
}

// In order of id, even for the pack, whose own order is in _pack.
std::vector<Pet*> Pets::in(Place place) {
    std::vector<Pet*> pets;
    for (auto& [id, pet] : _pets) {
        if (pet.place == place) pets.push_back(&pet);
    }
    return pets;
}

void Pets::follow(int id) {
    // A summoned pet can be found but is not itself in the pack list, so it can't follow.
    if (id == 0 || holds(_pack, find(id))) _followId = id;
}

void Pets::pushChange(const Pet& pet) const {
    // A summoned pet is shown by way of its summoner, whose record goes out instead.
    const Pet& listed = pet.summonerId > 0 ? _pets.at(pet.summonerId) : pet;
    _owner.push("2_1_1", {{"pl", Value::array({listed.record()})}});
}

Value Pets::addExp(Pet& pet, std::int64_t amount) const {
    Value change = pet.addExp(amount);
    pushChange(pet);
    return change;
}

Pet& Pets::grant(int raceId, int level) {
    // The place is chosen before the pet is added, so that it doesn't count itself when the room
    // is measured.
    Pet& pet = add(Pet(_owner.world(), raceId, level), freePlace());
    pushArrival(pet);
    if (pet.place == Place::PACK) packChanged();
    return pet;
}

Place Pets::freePlace() const {
    return std::ssize(_pack) < _capacity ? Place::PACK : Place::STORAGE;
}

// Leaving is pushed before arriving, and each push reads the pack as it is at that moment. A pet
// moved from the pack to the pack ends up last.
void Pets::move(Pet& pet, Place place) {
    const Place from = std::exchange(pet.place, place);
    // Must come before the push below, whose order may no longer name the pet.
    std::erase(_pack, &pet);
    if (from == Place::PACK) _owner.push("2_1_2", {{"pps", packOrder()}, {"pl", Value::array()}});
    if (from == Place::STORAGE) {
        const Value gone{{"pi", pet.id}, {"pr", pet.rank()}};
        _owner.push("2_1_25", {{"pl", Value::array()}, {"plo", Value::array({gone})}});
    }
    // Must come before pushArrival(), whose order has to name the pet.
    if (place == Place::PACK) _pack.push_back(&pet);
    pushArrival(pet);
    if (from == Place::PACK || place == Place::PACK) packChanged();
}

// Only the pack and the storage have such a push; for another place nothing is sent.
void Pets::pushArrival(const Pet& pet) const {
    if (pet.place == Place::PACK)
        _owner.push("2_1_2", {{"pps", packOrder()}, {"pl", Value::array({pet.record()})}});
    if (pet.place == Place::STORAGE)
        _owner.push("2_1_25",
                    {{"pl", Value::array({pet.storageEntry()})}, {"plo", Value::array()}});
}

// The pets must belong to this account, be named once each and fit the capacity, which
// reorderPack() sees to.
void Pets::setPack(std::vector<Pet*> pets) {
    // Storing the old pack first lets a pet that is in both packs end up in the pack.
    for (Pet* pet : _pack) pet->place = Place::STORAGE;
    _pack = std::move(pets);
    for (Pet* pet : _pack) pet->place = Place::PACK;
    packChanged();
}

void Pets::packChanged() {
    // Done before the hooks, so that they don't see a follower that has left.
    if (!findInPack(_followId)) _followId = 0;
    for (const auto& hook : _hooks) hook();
}

std::string Pets::packOrder() const {
    std::vector<int> ids;
    ids.reserve(_pack.size());
    for (const Pet* pet : _pack) ids.push_back(pet->id);
    return packed(ids);
}

namespace {

std::vector<Pet*> without(std::vector<Pet*> pets, const std::vector<Pet*>& others) {
    std::erase_if(pets, [&](const Pet* pet) { return holds(others, pet); });
    return pets;
}

Value loadPack(Account& me, View) {
    const auto& pets = me.state<Pets>();
    return {{"fpid", pets.followId()},
            {"pps", pets.packOrder()},
            {"ppc", pets.capacity()},
            {"pl", listOf(pets.pack(), &Pet::record)}};
}

Value loadStorage(Account& me, View) {
    auto& pets = me.state<Pets>();
    Value tabs{{"es", Value::array()},
               {"ns", Value::array()},
               {"rb", listOf(pets.in(Place::RELEASED), &Pet::storageEntry)}};
    // A pet in training appears in none of the three tabs.
    for (const Pet* pet : pets.in(Place::STORAGE))
        tabs[pet->elite ? "es" : "ns"].push_back(pet->storageEntry());
    return tabs;
}

// Checks the whole list before changing anything, so a refused order leaves the pack as it was.
Value reorderPack(Account& me, View params) {
    auto& pets = me.state<Pets>();
    std::vector<Pet*> wanted;
    for (const int id : numbersIn(params["pps"].text().value(), '#')) {
        Pet* pet = pets.find(id);
        // Pets of the pack and the storage may be chosen; one in training or released may not.
        const bool atHand = pet && (holds(pets.pack(), pet) || pet->place == Place::STORAGE);
        if (!atHand || holds(wanted, pet)) return {{"r", 0}};
        wanted.push_back(pet);
    }
    if (wanted.empty() || std::ssize(wanted) > pets.capacity()) return {{"r", 0}};

    // Must be built before setPack(), as both lists compare with the old pack. From 11#12#13 to
    // 12#14, "pl" names 14 and "plo" names 11 and 13.
    Value reply{{"r", 1},
                {"pl", listOf(without(wanted, pets.pack()), &Pet::record)},
                {"plo", listOf(without(pets.pack(), wanted), &Pet::storageEntry)}};
    pets.setPack(wanted);
    return reply;
}

Value setFollow(Account& me, View params) {
    auto& pets = me.state<Pets>();
    pets.follow(params["id"].integer().value());
    // The id now in force, which is the old one if the wish was ignored.
    return {{"fpid", pets.followId()}};
}

Value viewPet(Account& me, View params) {
    const Pet* pet = me.state<Pets>().find(params["pi"].integer().value());
    if (!pet) return {{"r", 0}};
    return {{"r", 1}, {"p", pet->record()}};
}

}  // namespace

void addPets(Routes& routes) {
    routes.on("2_1_10", loadPack);
    routes.on("2_1_11", reorderPack);
    routes.on("2_1_12", setFollow);
    routes.on("2_1_R", viewPet);
    routes.on("2_1_S", loadStorage);
}

}  // namespace standin
