// luopo-bench: the benchmarks, and the client whose start one of them times.

#include <benchmark/benchmark.h>

#include "tools/bench/FirstFrame.h"

int main(int argc, char** argv) {
    if (const auto exitCode = engine::runMeasuredClient(argc, argv)) return *exitCode;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
