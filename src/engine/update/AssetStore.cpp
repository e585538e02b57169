#include "engine/update/AssetStore.h"

#include <vector>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view MANIFEST = "project.manifest";
constexpr std::string_view ASSETS = "res";

std::optional<Manifest> manifestIn(const Path& folder) {
    return Manifest::parse(readFile(folder / MANIFEST).value_or(""));
}

std::vector<Path> assetsIn(const Path& folder) {
    std::vector<Path> paths;
    if (!fs::exists(folder / ASSETS)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder / ASSETS)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    }
    return paths;
}

}  // namespace

Manifest AssetStore::open(Manifest shipped) const {
    if (const auto staged = manifestIn(_staging)) install(*staged);
    fs::remove_all(_staging);

    auto stored = manifestIn(_folder);
    if (stored && stored->isNewerThan(shipped)) return std::move(*stored);
    fs::remove(_folder / MANIFEST);
    fs::remove_all(_folder / ASSETS);
    return shipped;
}

void AssetStore::stage(std::string_view path, std::string_view content) const {
    const Path file = _staging / path;
    fs::create_directories(file.parent_path());
    if (!writeFile(file, content)) {
        throw fs::filesystem_error("cannot write", file, make_error_code(std::errc::io_error));
    }
}

void AssetStore::commit(std::string_view manifestText) const {
    stage(MANIFEST, manifestText);
    install(Manifest::parse(manifestText).value());
    fs::remove_all(_staging);
}

/// Safe to run again after an interruption at any point.
void AssetStore::install(const Manifest& staged) const {
    removeUnlisted(staged);
    for (const Path& path : assetsIn(_staging)) {
        fs::create_directories((_folder / path).parent_path());
        fs::rename(_staging / path, _folder / path);
    }
    fs::rename(_staging / MANIFEST, _folder / MANIFEST);
}

void AssetStore::removeUnlisted(const Manifest& staged) const {
    for (const auto& [path, asset] : manifestIn(_folder).value_or(Manifest{}).assets) {
        if (!staged.assets.contains(path)) fs::remove(_folder / path);
    }
    // A second run must not delete a file that has meanwhile come back out of an archive.
    fs::remove(_folder / MANIFEST);
}

}  // namespace engine
