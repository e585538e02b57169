// What every step of the baker shares: its error, whole-file access, splitting and threads.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace bake {

using Path = std::filesystem::path;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// The content of each file under the assets folder, by its path there.
using Sources = ByName<std::string>;

/// A mistake in the sources. Its message opens with the place, such as "shop/shop.xml:12".
class Error : public std::runtime_error {
public:
    template <class... Args>
    Error(std::string_view place, fmt::format_string<Args...> message, Args&&... args)
        : std::runtime_error(
              fmt::format("{}: {}", place, fmt::format(message, std::forward<Args>(args)...))) {}
};

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view content);

std::string_view trim(std::string_view text);

/// The trimmed pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words(std::string_view text);

/// The finite number that the whole text spells.
std::optional<double> parseNumber(std::string_view text);

/// "#RRGGBB" as 0xRRGGBB.
std::optional<unsigned> parseColor(std::string_view text);

/// Runs the task for each index below `count` on all cores, then rethrows the earliest failure.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& task);

}  // namespace bake
