// Bakes a folder of asset sources into the files that the client loads. See docs/assets.md.
#pragma once

#include "tools/bake/Jobs.h"

namespace bake {

struct Options {
    Path assets;
    Path output;
    /// The file that remembers, between runs, what each output was made from.
    Path stamps;
    /// Stands for the baker's own code and the programs and fonts that it uses: when it changes,
    /// everything is made again.
    Hash version = 0;
};

/// Throws an Error at the first mistake in the sources.
Report bakeAssets(const Options& options);

}  // namespace bake
