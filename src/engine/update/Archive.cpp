#include "engine/update/Archive.h"

#include <memory>

#include <zip.h>

#include "engine/update/Manifest.h"

namespace engine {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive openArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) zip_source_free(source);
    return archive;
}

std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;

    std::string content(entry.size, '\0');
    char excess = 0;  // The checksum is verified by the read that meets the end.
    const bool whole = zip_fread(file.get(), content.data(), entry.size) == std::ssize(content) &&
                       zip_fread(file.get(), &excess, 1) == 0;
    return whole ? std::optional(std::move(content)) : std::nullopt;
}

}  // namespace

std::optional<std::map<std::string, std::string>> unpackAssets(std::string_view zip) {
    const Archive archive = openArchive(zip);
    if (!archive) return std::nullopt;

    std::map<std::string, std::string> files;
    std::size_t room = Manifest::MAX_ASSET_SIZE;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) return std::nullopt;
        const std::string_view path = entry.name;
        if (path.ends_with('/')) continue;
        if (!isAssetPath(path) || entry.size > room) return std::nullopt;
        room -= entry.size;

        auto content = readEntry(archive.get(), entry);
        if (!content) return std::nullopt;
        files.emplace(path, std::move(*content));
    }
    return files;
}

}  // namespace engine
