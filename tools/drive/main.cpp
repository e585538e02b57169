// luopo-drive: plays a journey against the client, off screen.

#include <algorithm>
#include <cstdlib>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/TemporaryFolder.h"
#include "tools/drive/Play.h"

namespace {

/// The fields of the first game message of each command, in the order met.
using FirstFields = std::vector<std::pair<std::string, std::vector<std::string>>>;

/// The extension commands that were requested, the game messages that were sent, each once, and
/// the fields of each message that `--bad` may damage.
void listCommands(const standin::Server& server, const FirstFields& fields) {
    std::set<std::string> requests;
    for (const standin::Received& each : server.received()) {
        if (each.extension != 0 && requests.insert(each.command).second) {
            fmt::print("request {}\n", each.command);
        }
    }
    std::set<std::string> messages;
    for (const std::string& line : server.transcript()) {
        if (!line.starts_with("<- ")) continue;
        const std::string command = line.substr(3, line.find(' ', 3) - 3);
        if (command != "kick-out" && messages.insert(command).second) {
            fmt::print("message {}\n", command);
        }
    }
    for (const auto& [command, pointers] : fields) {
        for (const std::string& pointer : pointers) fmt::print("field {} {}\n", command, pointer);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A journey leaves nothing in the home folder, and the driver's thread that would write the
    // compiled shaders there can be caught mid-exit by the leak check, which then fails.
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);

    engine::Path journey;
    const engine::TemporaryFolder home;
    drive::StageOptions options{.shots = "shots", .home = home.path()};
    drive::ModeOptions trial;
    bool list = false;

    CLI::App arguments("Plays a journey against the client, off screen.");
    arguments.add_option("journey", journey, "The journey's file")->required();
    arguments.add_option("--shots", options.shots, "The folder for its pictures");
    arguments.add_option("--seed", options.seed, "The seed of all that is random");
    arguments.add_option("--home", options.home, "The client's writable directory, kept after it");
    arguments.add_option("--fault", trial.fault,
                         "drop, mute, kick or withhold at the command --at");
    arguments.add_option("--bad", trial.bad,
                         "Damages the first message --at: missing, type, empty, huge or negative");
    arguments.add_option("--at", trial.at, "The command of the fault or the damaged message");
    arguments.add_option("--field", trial.field, "The JSON pointer of the damage; else by seed");
    arguments.add_option("--monkey", trial.monkey, "Random touches once the town shows");
    arguments.add_option("--double-taps", trial.doubleTaps,
                         "Taps each tap twice, quickly, from the journey's Nth tap on");
    arguments.add_flag("--list", list, "Prints the commands and fields that a plain run meets");
    CLI11_PARSE(arguments, argc, argv);
    trial.seed = options.seed;
    // The monkey's touches come on top of the journey: a few milliseconds each, under the
    // sanitizers and on a busy machine.
    options.realTimeLimit += std::chrono::seconds(trial.monkey / 50);

    try {
        const auto mode = drive::makeMode(trial);
        drive::Stage stage(options);
        FirstFields fields;
        if (list) {
            stage.server().bend([&fields](const std::string& command, const nxq::Value& message) {
                if (command == "kick-out" ||
                    std::ranges::count(fields, command, &FirstFields::value_type::first) > 0)
                    return;
                fields.emplace_back(command, drive::damageableFields(message));
            });
        }
        if (drive::play(drive::loadJourney(journey), stage, mode.get())) {
            if (list) listCommands(stage.server(), fields);
            return EXIT_SUCCESS;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "luopo-drive: {}\n", error.what());
    }
    fmt::print("--- repeat\n{}\n", fmt::join(std::vector<std::string>(argv, argv + argc), " "));
    return EXIT_FAILURE;
}
