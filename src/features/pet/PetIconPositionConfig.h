// Which picture a race is drawn with and where it lies, from "data/pet_positions.tsv".
#pragma once

#include <string>
#include <unordered_map>

#include "engine/Context.h"

namespace pet {

/// In pixels from the pet's reference point, with y downward.
struct PositionDefine {
    /// Names the picture file.
    int id = 1;
    /// The picture's top left corner.
    float x = 0;
    float y = 0;
    /// The centre of the crop.
    float iconX = 0;
    float iconY = 0;

    std::string getImagePath() const;
};

class PetIconPositionConfig : public engine::Singleton<PetIconPositionConfig> {
public:
    PetIconPositionConfig();

    /// The race's own row, or else the row that it is converted to, or else row 1.
    static const PositionDefine& getDefine(int raceId);

    const std::unordered_map<int, PositionDefine>& config() const { return _config; }

private:
    std::unordered_map<int, PositionDefine> _config;
};

}  // namespace pet
