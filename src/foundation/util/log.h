// The developer log. It never formats: `log::warn("no such pet", id)` prints its values, each
// followed by a blank, up to the first absent one.
#pragma once

#include <fstream>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/Signal.h"
#include "native/Value.h"

namespace util::log {

/// A higher number is more talkative.
enum class Level { ERROR = 3, WARN = 4, INFO = 6, DEBUG = 7 };

void setLogLevel(Level level);

/// Each finished line. While anyone listens here, nothing goes to `StdOut`.
engine::Signal<Level, std::string_view>& lines();

/// What the app prints for whoever reads its standard output.
struct StdOut {
    static void write(std::string_view text);
    /// Each text written. While anyone listens here, nothing goes to standard output.
    static engine::Signal<std::string_view>& lines();
};

/// Appends to "app.log" in the writable directory.
class File {
public:
    File();
    void write(std::string_view text);

private:
    std::ofstream _stream;
};

/// One value of a line. It also notes where it was written, which a variadic function cannot.
struct Item {
    using Text = std::optional<std::string>;

    Item(std::source_location caller = std::source_location::current()) : caller(caller) {}

    template <class T>
    Item(const T& value, std::source_location caller = std::source_location::current())
        : text(describe(value)), caller(caller) {}

    Text text;
    std::source_location caller;

private:
    static Text describe(nxq::View value);
    static Text describe(const nxq::Value& value) { return describe(nxq::View(value)); }
    static Text describe(std::nullopt_t) { return std::nullopt; }

    template <class T>
    static Text describe(const std::optional<T>& value) {
        return value ? describe(*value) : std::nullopt;
    }

    template <class T>
    static Text describe([[maybe_unused]] const T& value) {
        if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<long long>(value));
        else if constexpr (std::is_floating_point_v<T>)
            return nxq::formatNumber(value);
        else if constexpr (fmt::is_formattable<T>::value)
            return fmt::to_string(value);
        else
            return "object";
    }
};

void write(Level level, std::initializer_list<Item> items);

template <class... Rest>
void debug(const Item& first = {}, const Rest&... rest) {
    write(Level::DEBUG, {first, rest...});
}

template <class... Rest>
void info(const Item& first = {}, const Rest&... rest) {
    write(Level::INFO, {first, rest...});
}

template <class... Rest>
void warn(const Item& first = {}, const Rest&... rest) {
    write(Level::WARN, {first, rest...});
}

template <class... Rest>
void error(const Item& first = {}, const Rest&... rest) {
    write(Level::ERROR, {first, rest...});
}

}  // namespace util::log
