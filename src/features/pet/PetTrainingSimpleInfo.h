// One pet in training.
#pragma once

#include <cstdint>
#include <string>

#include "native/Value.h"

namespace pet {

class PetTrainingSimpleInfo {
public:
    static PetTrainingSimpleInfo parse(nxq::View record);

    int getId() const { return _id; }
    int getFaceId() const { return _faceId; }
    const std::string& getName() const { return _name; }
    int getRaceId() const { return _raceId; }
    int getLevel() const { return _level; }
    /// The aptitude grade, 1 to 6.
    int getGift() const { return _gift; }
    /// In hours, perhaps with a fraction: show it through `nxq::formatNumber`.
    double getLeftTime() const { return _leftTime; }
    /// Gained in this training so far.
    std::int64_t getTrainingExp() const { return _trainingExp; }
    std::int64_t getTotalExp() const { return _totalExp; }

private:
    int _id = 0;
    int _faceId = 0;
    std::string _name;
    int _raceId = 0;
    int _level = 0;
    int _gift = 1;
    double _leftTime = 0;
    std::int64_t _trainingExp = 0;
    std::int64_t _totalExp = 0;
};

}  // namespace pet
