/*
 * Reads and writes whole files, cuts and parses text, and spreads numbered tasks over threads.
 * File functions throw when they fail, while the parsers return nothing and leave the message to
 * the caller, who knows the place in the sources. `split` and `words` both build on `trim`, which
 * gives a view into its argument, but they return copies.
 */
#include "tools/bake/Support.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <thread>

namespace bake {
namespace {

constexpr std::string_view SPACE = " \t\r\n";

}  // namespace

std::string readFile(const Path& file) {
    std::string content(std::filesystem::file_size(file), '\0');
    // A file that yields fewer bytes than its size said counts as a failure too.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
        throw Error(file.string(), "cannot be read");
    }
    return content;
}

void writeFile(const Path& file, std::string_view content) {
    // Without the flush, an error in writing the buffered rest would surface only in the
    // destructor, which reports nothing.
    if (!std::ofstream(file, std::ios::binary).write(content.data(), std::ssize(content)).flush()) {
        throw Error(file.string(), "cannot be written");
    }
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) + 1 - first);
}

// There is at least one piece, even for empty text, so callers may read the first unasked. "a||b"
// cut at '|' gives "a", "" and "b".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const auto end = text.find(separator);
        pieces.emplace_back(trim(text.substr(0, end)));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    // After trimming, the text starts with a word, so each round removes at least one character
    // and the loop ends.
    while (!(text = trim(text)).empty()) {
        found.emplace_back(text.substr(0, text.find_first_of(SPACE)));
        text.remove_prefix(found.back().size());
    }
    return found;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The end check refuses "3px", and the last one refuses "inf" and "nan", which `from_chars`
    // accepts.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<unsigned> parseColor(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    unsigned color = 0;
    // Six hex digits cannot overflow, so the stopping point alone tells: "#12G456" stops at the G.
    if (std::from_chars(text.begin() + 1, text.end(), color, 16).ptr != text.end()) {
        return std::nullopt;
    }
    return color;
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& task) {
    // One slot for each index, written only by the thread that drew that index, so no lock is
    // needed.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (auto index = next++; index < count; index = next++) {
            try {
                task(index);
            } catch (...) {
                // An exception that left the thread would end the program. Kept here, it lets the
                // other tasks go on.
                failures[index] = std::current_exception();
            }
        }
    };
    // `hardware_concurrency` may give 0 when the number is unknown.
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> threads(std::min(count, cores));
    for (auto& thread : threads) thread = std::jthread(work);
    // Destroying the threads joins them, which must come before the failures are read.
    threads.clear();

    // Goes by index, not by time, so the same failures give the same error however the threads
    // ran.
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace bake
