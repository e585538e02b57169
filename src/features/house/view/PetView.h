// One place of the training ground: a pet in training, or the ways to fetch one.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/scene/Node.h"
#include "features/pet/PetTrainingSimpleInfo.h"

namespace house {

class PetView : public engine::Node {
public:
    /// None for an empty place.
    using Trainee = std::optional<pet::PetTrainingSimpleInfo>;
    using TakeBack = std::function<void(int petId)>;

    PetView(Trainee pet, TakeBack callback)
        : _pet(std::move(pet)), _callback(std::move(callback)) {}

    const Trainee& getPet() const { return _pet; }
    /// Does nothing when the place already shows that pet.
    void setPet(Trainee pet);

private:
    void init() override;
    engine::Node& loadLook(std::string_view path);
    void showPet(const pet::PetTrainingSimpleInfo& pet);
    void showEmpty();
    static void onPack();
    static void onStorage();

    Trainee _pet;
    TakeBack _callback;
};

}  // namespace house
