// What a run of luopo-bench measures, and the figures that it finds.
#pragma once

#include <string>

#include "native/Value.h"

namespace bench {

struct Plan {
    /// Fewer iterations and repetitions, for a check that the figures come out at all.
    bool quick = false;
    /// The journey that the tour plays.
    std::string tour;
};

/// Registers the benchmarks of each NAMEBench.cpp, by its `addNAMEBench(Plan&)`.
void addBenchmarks(Plan& plan);

/// The figures that the summary and `--json` give, by key, besides the benchmarks' counters.
nxq::Value& figures();

}  // namespace bench
