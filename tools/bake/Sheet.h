// Many small pictures packed into one, with the list of where each lies.
#pragma once

#include <array>

#include "tools/bake/Jobs.h"
#include "tools/bake/Picture.h"

namespace bake {

struct Sheet {
    std::string place;
    ByName<Picture> frames;
};

/// The jobs for the list at `path` and for the picture beside it. They refer to the sheet.
std::array<Job, 2> packSheet(const std::string& path, const Sheet& sheet);

}  // namespace bake
