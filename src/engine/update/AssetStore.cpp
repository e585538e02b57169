#include "engine/update/AssetStore.h"

#include <vector>

#include "native/Crypto.h"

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
    // Whatever stands in the folder's place is no update of ours.
    if (fs::exists(_folder) && !fs::is_directory(_folder)) fs::remove(_folder);
    try {
        if (const auto staged = manifestIn(_staging)) install(*staged);
    } catch (const fs::filesystem_error&) {
        // The interrupted installation cannot be finished, and half of it is worth nothing.
        fs::remove_all(_folder / MANIFEST);
    }
    fs::remove_all(_staging);

    auto stored = manifestIn(_folder);
    if (stored && stored->isNewerThan(shipped) && holdsAll(*stored, shipped)) {
        return std::move(*stored);
    }
    // A damaged update is downloaded again; a folder may stand where a file should.
    fs::remove_all(_folder / MANIFEST);
    fs::remove_all(_folder / ASSETS);
    return shipped;
}

/// A file that an update wrote must still be whole. An archive is not kept, and a file that
/// the shipped manifest already lists alike was never downloaded.
bool AssetStore::holdsAll(const Manifest& stored, const Manifest& shipped) const {
    return std::ranges::all_of(stored.assets, [&](const auto& entry) {
        const auto& [path, asset] = entry;
        if (asset.compressed) return true;
        const Path file = _folder / path;
        std::error_code error;
        if (!fs::exists(file, error)) {
            const auto same = shipped.assets.find(path);
            return same != shipped.assets.end() && same->second == asset;
        }
        const auto content = readFile(file);
        return content && content->size() == asset.size && nxq::md5(*content) == asset.md5;
    });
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
