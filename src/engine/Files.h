// Finds the app's resources along search paths, and reads and writes files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Context.h"

namespace engine {

using Path = std::filesystem::path;

class Files : public Singleton<Files> {
public:
    /// The folder that holds the shipped `res/`: the one above the running program's.
    const Path& getBundlePath() const { return _bundle; }
    void setBundlePath(Path folder) {
        std::ranges::replace(_searchPaths, _bundle, folder);
        _bundle = std::move(folder);
        forgetFound();
    }

    /// The user's data folder unless another was set. It may not exist yet.
    const Path& getWritablePath() const { return _writable; }
    void setWritablePath(Path folder) { _writable = std::move(folder); }

    /// Searched in order. At first the list holds the platform's own path, the bundle itself. A
    /// relative one lies in the bundle.
    const std::vector<Path>& getSearchPaths() const { return _searchPaths; }
    void setSearchPaths(std::vector<Path> folders) {
        _searchPaths = std::move(folders);
        forgetFound();
    }
    void addSearchPath(Path folder) {
        _searchPaths.push_back(std::move(folder));
        forgetFound();
    }

    /// The file that a resource name stands for. Two names of one file give the same path. A file
    /// that a name was found as is looked at first the next time, until the search paths change or
    /// `writeFile` writes a file, which may come earlier along them.
    std::optional<Path> resolve(std::string_view name) const;
    /// Has each name looked for afresh.
    void forgetFound() { _found.clear(); }

    std::optional<std::string> readResource(std::string_view name) const;

private:
    static Path defaultBundlePath();
    static Path defaultWritablePath();

    Path _bundle = defaultBundlePath();
    Path _writable = defaultWritablePath();
    std::vector<Path> _searchPaths{_bundle};
    /// Each name's file as last found. A screen names hundreds, and each miss along the search
    /// paths costs a look at the disk.
    mutable std::unordered_map<std::string, Path> _found;
};

std::optional<std::string> readFile(const Path& file);

/// Replaces the file as a whole or not at all. Only its owner may read it.
[[nodiscard]] bool writeFile(const Path& file, std::string_view content);

/// Deletes the drafts of the named files that `writeFile` left in the folder when it was killed
/// midway. Nothing else goes, since the folder need not be the app's alone.
void removeDrafts(const Path& folder, std::span<const std::string_view> files);

/// True when the folder exists afterwards.
[[nodiscard]] bool createDirectory(const Path& folder);

}  // namespace engine
