// The folder of downloaded assets, which goes from one version to the next as a whole.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Files.h"
#include "engine/update/Manifest.h"

namespace engine {

/// Throws `std::filesystem::filesystem_error` when the folder cannot be changed.
class AssetStore {
public:
    explicit AssetStore(Path folder) : _folder(std::move(folder)) {}

    /// Finishes or discards an interrupted update, deletes what the shipped version has caught up
    /// with or what is damaged, and gives the manifest that then holds.
    Manifest open(Manifest shipped) const;

    /// Keeps a file out of sight until `commit`. The path must be an asset path.
    void stage(std::string_view path, std::string_view content) const;
    void commit(std::string_view manifestText) const;

private:
    bool holdsAll(const Manifest& stored, const Manifest& shipped) const;
    void install(const Manifest& staged) const;
    void removeUnlisted(const Manifest& staged) const;

    Path _folder;
    Path _staging = _folder / "staging";
};

}  // namespace engine
