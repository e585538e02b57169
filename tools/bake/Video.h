// A <video> of the sources: pictures that move over each other, and a score.
#pragma once

#include "tools/bake/Definitions.h"
#include "tools/bake/Jobs.h"

namespace bake {

Job videoJob(Element video, const Folder& folder);

}  // namespace bake
