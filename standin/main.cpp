// Runs the stand-in until it is interrupted. Its first lines of output are "NAME=VALUE" pairs for a
// script to read, and end with "ready".
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "standin/Server.h"

namespace {

using namespace std::chrono_literals;

void announce(standin::Server& server) {
    const standin::Identity& demo = server.identity("demo");
    // The addresses by the names of the client's settings, so that a line may be pasted there.
    fmt::print("login-url={}\nmanifest-url={}\ngame-port={}\naccount={}\npassword={}\nready\n",
               server.loginUrl(), server.manifestUrl(), server.gamePort(), demo.userName,
               demo.password);
}

void printNew(const std::vector<std::string>& lines, std::size_t& printed) {
    while (printed < lines.size()) fmt::print(stderr, "{}\n", lines[printed++]);
}

[[noreturn]] void serve(standin::Server& server, bool verbose) {
    std::size_t faults = 0;
    std::size_t messages = 0;
    while (true) {
        server.poll();
        if (verbose) printNew(server.transcript(), messages);
        printNew(server.faults(), faults);
        server.wait(50ms);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    standin::Options options{.seed = std::random_device()()};
    standin::LoginConditions login;
    bool verbose = false;

    CLI::App app("The local stand-in for the login, game and update servers.");
    app.add_option("--res", options.res, "The client's baked resources");
    app.add_option("--scenarios", options.scenarios, "The accounts and their starting state");
    app.add_option("--http-port", options.httpPort, "Default: a free port");
    app.add_option("--game-port", options.gamePort, "Default: a free port");
    app.add_option("--seed", options.seed, "Makes chance repeatable");
    app.add_flag("--captcha{captcha}", login.captcha, "Ask for a captcha at the first login");
    app.add_flag("-v,--verbose", verbose, "Print every message");
    CLI11_PARSE(app, argc, argv);

    standin::Server server(options);
    server.login() = login;
    announce(server);
    std::fflush(stdout);
    serve(server, verbose);
} catch (const std::exception& error) {
    fmt::print(stderr, "luopo-standin: {}\n", error.what());
    return 1;
}
