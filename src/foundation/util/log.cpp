/*
 * Builds a line from the level, the local time and the given values, and passes it on. Output
 * falls back in two stages: listeners on the log's lines displace `StdOut`, and listeners on
 * `StdOut` displace the real standard output. The level and both signals live in one shared state.
 */
#include "foundation/util/log.h"

#include <cstdio>

#include <fmt/chrono.h>

#include "engine/Clock.h"
#include "engine/Context.h"
#include "foundation/util/storage.h"

namespace util::log {
namespace {

struct State : engine::Singleton<State> {
    Level level = Level::DEBUG;
    engine::Signal<Level, std::string_view> lines;
    engine::Signal<std::string_view> printed;
};

std::string_view tagOf(Level level) {
    switch (level) {
        case Level::ERROR: return "ERROR";
        case Level::WARN: return "WARN";
        case Level::INFO: return "INFO";
        case Level::DEBUG: break;
    }
    return "DEBUG";
}

std::string localTime() {
    const auto now = engine::Clock::getInstance().wallTime();
    return fmt::format("{:%Y-%m-%d %H:%M:%S}",
                       fmt::localtime(std::chrono::system_clock::to_time_t(now)));
}

std::string describeCaller(const std::source_location& caller) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is kept.
    const std::string_view path = caller.file_name();
    return fmt::format(" [{} {}]", path.substr(path.rfind('/') + 1), caller.line());
}

}  // namespace

void setLogLevel(Level level) {
    State::getInstance().level = level;
}

engine::Signal<Level, std::string_view>& lines() {
    return State::getInstance().lines;
}

engine::Signal<std::string_view>& StdOut::lines() {
    return State::getInstance().printed;
}

void StdOut::write(std::string_view text) {
    if (auto& printed = lines(); !printed.empty()) return printed.emit(text);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

File::File() {
    // With no directory the stream stays closed and writes do nothing. The name is appended
    // directly, so the directory must end in a separator.
    if (const auto folder = storage::getAppDir()) _stream.open(*folder + "app.log", std::ios::app);
}

void File::write(std::string_view text) {
    _stream << text << std::flush;
}

Item::Text Item::describe(nxq::View value) {
    if (!value.present()) return std::nullopt;
    if (auto text = value.text()) return text;
    // Text is printed bare, anything else as compact JSON. `replace` keeps invalid UTF-8 from
    // throwing in the middle of a log call.
    return value.raw().dump(-1, ' ', false, nxq::Value::error_handler_t::replace);
}

void write(Level level, std::initializer_list<Item> items) {
    const State& state = State::getInstance();
    // At level INFO, 6, a DEBUG line, 7, is dropped and a WARN line, 4, passes.
    if (state.level < level) return;

    std::string line = fmt::format("[{}] [{}] ", tagOf(level), localTime());
    for (const Item& item : items) {
        if (!item.text) break;
        line += *item.text + ' ';
    }
    // Depends on the level that is set, not on the line's own. It needs at least one item, which
    // `debug`, `info`, `warn` and `error` ensure by their default first argument.
    if (state.level >= Level::DEBUG) line += describeCaller(items.begin()->caller);

    // Only `StdOut` gets the line ending; listeners receive the bare line.
    if (state.lines.empty()) StdOut::write(line + "\r\n");
    state.lines.emit(level, line);
}

}  // namespace util::log
