// luopo-bench [--json] [--quick] [--tour JOURNEY] [Google Benchmark's flags]: the benchmarks, then
// the summary of their figures against their aims; with `--json` only that summary, as one JSON
// object. It is also the player of the tour that one of them watches.

#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "tools/bench/Plan.h"
#include "tools/bench/Tour.h"

namespace bench {

nxq::Value& figures() {
    static nxq::Value found = nxq::Value::object();
    return found;
}

namespace {

/// Shows the benchmarks as the console reporter does, and keeps the figures of each.
class Keeping : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            auto& kept = _kept[run.run_name.function_name];
            kept["ms"] = run.GetAdjustedRealTime();
            for (const auto& [name, counter] : run.counters) kept[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// NaN when that benchmark did not run.
    double operator()(const std::string& benchmark, const std::string& figure) const {
        const auto run = _kept.find(benchmark);
        if (run == _kept.end()) return std::numeric_limits<double>::quiet_NaN();
        const auto value = run->second.find(figure);
        return value == run->second.end() ? std::numeric_limits<double>::quiet_NaN()
                                          : value->second;
    }

private:
    std::map<std::string, std::map<std::string, double>> _kept;
};

double found(const std::string& key) {
    const nxq::Value& value = figures().value(key, nxq::Value());
    return value.is_number() ? value.get<double>() : std::numeric_limits<double>::quiet_NaN();
}

/// The six figures, each with the parts that it is made of. A figure that could not be measured
/// is null.
void summarise(const Keeping& kept) {
    nxq::Value& all = figures();
    for (const std::string part :
         {"bare_s", "bare_drawing_s", "bare_MiB", "first_frame_s", "login_s", "login_drawing_s",
          "login_MiB", "start_ratio", "start_ratio_whole"}) {
        all[part] = kept("startUp", part);
    }
    all["battle_ms_p99"] = kept("battleOfEighteen", "p99Ms");
    all["battle_draw_calls_max"] = kept("battleOfEighteen", "mostDrawCalls");
    all["storage_ms_p99"] = kept("storageScrolls", "p99Ms");
    all["storage_open_ms"] = kept("storageOpens", "ms");
    all["frame_ms_p99"] =
        std::max({found("town_ms_p99"), found("battle_ms_p99"), found("storage_ms_p99")});
    all["memory_over_bare_mib"] = found("tour_MiB") - found("bare_MiB");
    // JSON has no NaN; nlohmann writes it as null.
}

struct Aim {
    std::string key;
    double most;
    std::string what;
    /// The parts that have aims of their own.
    std::vector<std::pair<std::string, double>> parts;
    /// What names the worst case.
    std::string where;
};

void printSummary() {
    const std::vector<Aim> aims{
        {"start_ratio",
         1.6,
         "start to the login screen, over a bare window's first frame, drawing aside",
         {{"start_ratio_whole", 1.6}}},
        {"frame_ms_p99",
         2,
         "the worst 99th percentile of a frame",
         {{"town_ms_p99", 1}, {"battle_ms_p99", 1}, {"storage_ms_p99", 2}}},
        {"open_ms_max",
         16.7,
         "the longest frame while a panel of the tour opens",
         {{"storage_open_ms", 33}},
         "open_worst_panel"},
        {"draw_calls_max",
         100,
         "the most draw calls in a frame of the tour",
         {},
         "draw_calls_screen"},
        {"memory_over_bare_mib", 100, "the tour's peak over the bare window's"},
        {"growth_mib", 2, "more in use after the battles and openings again"},
    };
    const auto line = [](const std::string& key, double value, double most,
                         const std::string& what) {
        const std::string verdict = std::isnan(value) ? "not measured"
                                    : value <= most   ? "within its aim"
                                                      : "MISSES its aim";
        fmt::print("{:<22} {:>9.3f}  at most {:<6} {:<15} {}\n", key, value, most, verdict, what);
    };
    fmt::print("\n");
    for (const Aim& aim : aims) {
        const std::string where = aim.where.empty() ? "" : figures().value(aim.where, "");
        line(aim.key, found(aim.key), aim.most, where.empty() ? aim.what : aim.what + ": " + where);
        for (const auto& [part, most] : aim.parts) line("  " + part, found(part), most, "");
    }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    if (const auto exitCode = bench::runMeasuredTour(argc, argv)) return *exitCode;

    bench::Plan plan{.tour = LUOPO_TOUR_JOURNEY};
    bool json = false;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--json") {
            json = true;
        } else if (argument == "--quick") {
            plan.quick = true;
        } else if (argument == "--tour" && i + 1 < argc) {
            plan.tour = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    bench::addBenchmarks(plan);

    bench::Keeping reporter;
    // The JSON stands alone on the standard output, so what the reporter and the client print on
    // the way, and the processes that they start, go to the error output.
    const int output = json ? dup(STDOUT_FILENO) : -1;
    if (json) {
        reporter.SetOutputStream(&std::cerr);
        reporter.SetErrorStream(&std::cerr);
        dup2(STDERR_FILENO, STDOUT_FILENO);
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench::summarise(reporter);
    if (json) {
        std::fflush(stdout);
        dup2(output, STDOUT_FILENO);
        close(output);
        fmt::print("{}\n", bench::figures().dump(2));
    } else {
        bench::printSummary();
    }
    return 0;
}
