// An account's pets, wherever they are: `me.state<Pets>()`. To change one, edit it and push it:
//
//     Pet* pet = pets.findInPack(id);
//     pet->guardStone = stoneId;
//     pets.pushChange(*pet);
#pragma once

#include "standin/features/pet/Pet.h"

namespace standin {

class Pets {
public:
    static constexpr auto SCENARIO = "pets";
    Pets(View start, Account& owner);

    /// In pack order. A pet keeps its address for good.
    const std::vector<Pet*>& pack() const { return _pack; }
    int capacity() const { return _capacity; }
    /// In any place; null for an unknown id.
    Pet* find(int id);
    /// Only a pack pet, or one that a pack pet has summoned.
    Pet* findInPack(int id) const;
    std::vector<Pet*> in(Pet::Place place);

    /// 0 for none.
    int followId() const { return _followId; }
    /// Ignores an id that is neither 0 nor in the pack.
    void follow(int id);

    /// Tells the client the pet's present values.
    void pushChange(const Pet& pet) const;
    /// Pushes the change, and gives the record that the level pop-up shows.
    Value addExp(Pet& pet, std::int64_t amount) const;
    /// A new pet, put where there is room and pushed.
    Pet& grant(int raceId, int level = 1);

    /// The pack while it has room, and else the storage.
    Pet::Place freePlace() const;
    /// Moves a pet, and pushes what that does to the pack and the storage.
    void move(Pet& pet, Pet::Place place);
    /// Makes these the pack and stores the others, without a push.
    void setPack(std::vector<Pet*> pets);
    /// For what must agree with the pack, as formations must. It runs before the reply.
    void onPackChanged(std::function<void()> hook) { _hooks.push_back(std::move(hook)); }

    /// "11#12#13"
    std::string packOrder() const;

private:
    Pet& add(Pet pet, Pet::Place place);
    void addFillers(int count, Pet::Place place, bool elite);
    void packChanged();
    void pushArrival(const Pet& pet) const;

    Account& _owner;
    std::map<int, Pet> _pets;
    std::vector<Pet*> _pack;
    int _capacity;
    int _followId;
    /// Above the ids that scenarios give.
    int _nextId = 1001;
    std::vector<std::function<void()>> _hooks;
};

}  // namespace standin
