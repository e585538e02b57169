// The ultimate skills that have a full-screen movie.
#pragma once

#include <string>

namespace battle {

struct UniqueSkillMovieConfig {
    /// The number of the movie's sprite sheets; -1 for a skill without a movie.
    static int skillMoviePngNum(int skillId);
    static std::string moviePath(int skillId);
    /// Sheets count from 1.
    static std::string sheetPath(int skillId, int sheet);
};

}  // namespace battle
