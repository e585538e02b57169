/*
 * Runs a child process and gathers what it writes to one pipe. The parent alternates between the
 * caller's callback and a look at the pipe, until the pipe ends or the time is up. It then kills
 * and reaps the child, whose exit status decides whether the text is given.
 */
#include "tools/bench/Spawn.h"

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/bench/StartReport.h"

namespace bench {

std::optional<std::string> runTelling(const engine::Path& program,
                                      std::vector<std::string> arguments,
                                      const std::function<void()>& meanwhile,
                                      engine::Seconds patience) {
    int report[2];
    // Both ends close in the child at exec; the copy that the dup2 action makes at `REPORT_FD`
    // lacks the flag and stays open.
    if (::pipe2(report, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], REPORT_FD);
    // Its log and the sound library's complaints would break up the table.
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&actions, output, "/dev/null", O_WRONLY, 0);
    }
    arguments.insert(arguments.begin(), program.filename());
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const bool spawned =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);

    std::string told;
    const auto limit = std::chrono::steady_clock::now() + patience;
    for (pollfd reading{report[0], POLLIN, 0};
         spawned && std::chrono::steady_clock::now() < limit;) {
        meanwhile();
        // The poll does not wait, so `meanwhile` sets the pace of the loop.
        if (::poll(&reading, 1, 0) > 0) {
            char bytes[256];
            const auto count = ::read(report[0], bytes, sizeof bytes);
            // Zero comes once no write end is open, which is why the parent closed its own.
            if (count <= 0) break;
            told.append(bytes, static_cast<std::size_t>(count));
        }
    }
    ::close(report[0]);
    if (!spawned) return std::nullopt;
    ::kill(child, SIGKILL);  // Harmless once it has ended by itself.
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed at the limit fails here, so its partial text is dropped.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return told;
}

}  // namespace bench
