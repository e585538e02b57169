/*
 * Turns resource names into files along the search paths, remembering each hit, and reads and
 * writes whole files. A write goes to a draft beside its target, is flushed, and is then renamed
 * over it, so a reader meets the old content or the new, not a mixture. A finished write also
 * clears the remembered hits, if there is a current Files. Drafts left by a killed write are told
 * by their names and swept separately.
 */
#include "engine/Files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {

/// A draft is named after its file, with an ending that no file of the app's has, so that a sweep
/// can tell it from anything else: mkstemp replaces the X's by letters and digits.
constexpr std::string_view DRAFT_MARK = ".draft-";
constexpr std::string_view DRAFT_LETTERS = "XXXXXX";

/// Whether the name is `file`'s own draft: the file's name, the mark, and what mkstemp put there.
bool isDraftOf(std::string_view name, std::string_view file) {
    // For `save` a draft has 4 + 7 + 6 = 17 characters, as in `save.draft-a1B2c3`. With the length
    // settled first, the slices below stay in range.
    if (name.size() != file.size() + DRAFT_MARK.size() + DRAFT_LETTERS.size()) return false;
    if (!name.starts_with(file) || name.substr(file.size(), DRAFT_MARK.size()) != DRAFT_MARK)
        return false;
    const auto isLetterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    return std::ranges::all_of(name.substr(name.size() - DRAFT_LETTERS.size()), isLetterOrDigit);
}

bool isFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // One call may take only part of the content, so the loop goes on with the rest.
        const auto written = ::write(descriptor, content.data(), content.size());
        if (written < 0) return false;
        content.remove_prefix(written);
    }
    // Flushed before the caller renames it, or a power cut could leave the new name on content
    // that never reached the disk.
    return ::fsync(descriptor) == 0;
}

/// Makes a rename in the folder outlast a power cut too.
void syncFolder(const Path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

Path Files::defaultBundlePath() {
    // For a program at `/opt/app/bin/run` this gives `/opt/app`.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

Path Files::defaultWritablePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return Path(data) / "luopo";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/luopo";
}

std::optional<Path> Files::resolve(std::string_view name) const {
    std::string key(name);
    // A file that has gone since is looked for again.
    if (const auto found = _found.find(key); found != _found.end() && isFile(found->second)) {
        return found->second;
    }
    const auto remember = [&](const Path& file) {
        // The normal form makes `a/../b.png` and `b.png` one path, and the assignment overwrites
        // an entry whose file has gone.
        return std::optional(
            _found.insert_or_assign(std::move(key), file.lexically_normal()).first->second);
    };
    for (const Path& folder : _searchPaths) {
        // Joining an absolute folder drops the bundle in front of it, so such a search path stands
        // by itself.
        if (const Path file = _bundle / folder / name; isFile(file)) return remember(file);
    }
    return std::nullopt;
}

std::optional<std::string> Files::readResource(std::string_view name) const {
    const auto file = resolve(name);
    return file ? readFile(*file) : std::nullopt;
}

std::optional<std::string> readFile(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank after it was measured gives nothing rather than a padded string; an empty
    // file gives an empty string.
    if (!stream.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool writeFile(const Path& file, std::string_view content) {
    // The draft shares the target's folder because a rename cannot cross file systems.
    std::string draft = fmt::format("{}{}{}", file.string(), DRAFT_MARK, DRAFT_LETTERS);
    const int descriptor = ::mkstemp(draft.data());  // Creates it owner-only.
    if (descriptor < 0) return false;

    const bool written = writeAll(descriptor, content);
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(draft.c_str(), file.c_str()) == 0) {
        syncFolder(file.parent_path());
        if (Files* files = Context::find<Files>()) files->forgetFound();
        return true;
    }
    std::remove(draft.c_str());
    return false;
}

void removeDrafts(const Path& folder, std::span<const std::string_view> files) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        // The first test follows links, so a link to a regular file has to be ruled out by the
        // second.
        if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored)) continue;
        const std::string name = entry->path().filename().string();
        if (std::ranges::any_of(files,
                                [&](std::string_view file) { return isDraftOf(name, file); }))
            fs::remove(entry->path(), ignored);
    }
}

bool createDirectory(const Path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Asked afresh, because create_directories also returns false for a folder that was already
    // there.
    return fs::is_directory(folder, ignored);
}

}  // namespace engine
