/*
 * Serves a manifest and the files it lists, either one by one or packed into a single zip archive.
 * Both the manifest and a download call downloads(), which builds its result anew each time, so
 * the digests agree only because packing the same files gives the same bytes. The conditions can
 * spoil the answers in several ways.
 */
#include "standin/http/UpdateSite.h"

#include <zip.h>

#include "native/Crypto.h"

namespace standin {
namespace {

constexpr auto ARCHIVE = "res/patch.zip";
/// Fixed, so that the archive has the same digest each time that it is made.
constexpr std::time_t ARCHIVE_TIME = 1'700'000'000;

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make the archive");
}

void writeArchive(zip_source_t* buffer, const std::map<std::string, std::string>& files) {
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr), zip_discard);
    check(archive != nullptr);
    // The archive takes over one reference to the buffer and drops it on closing; this second one
    // lets pack() read the result afterwards.
    zip_source_keep(buffer);
    for (const auto& [path, content] : files) {
        // The content is not copied, and is read only in zip_close, so the files must live until
        // then.
        zip_source_t* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), source, 0);
        check(index >= 0 && zip_file_set_mtime(archive.get(), index, ARCHIVE_TIME, 0) == 0);
    }
    // A successful zip_close frees the archive, hence the release; on an earlier exception the
    // pointer discards it.
    check(zip_close(archive.release()) == 0);
}

std::string pack(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    writeArchive(buffer.get(), files);

    zip_stat_t stat{};
    check(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(stat.size, '\0');
    check(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

}  // namespace

HttpResponse UpdateSite::respond(const HttpRequest& request) const {
    if (_conditions.unreachable) return {.status = 503};
    // The path must begin with ROOT: "/update/res/patch.zip" becomes "res/patch.zip".
    const std::string path = request.path.substr(ROOT.size());
    if (path == MANIFEST) return {.type = "application/json", .body = manifest()};

    auto download = downloads().extract(path);
    if (!download) return {.status = 404};
    std::string& bytes = download.mapped();
    // Flips one bit after the manifest has taken its digest from the intact bytes, so the size
    // still agrees and the digest does not.
    if (_conditions.badMd5) bytes.at(0) ^= 1;
    return {.type = "application/octet-stream", .body = std::move(bytes)};
}

std::map<std::string, std::string> UpdateSite::downloads() const {
    if (!isArchived()) return _conditions.files;
    // The manifest gives the broken archive its true digest and size, so the damage shows only on
    // unpacking.
    return {{ARCHIVE, _conditions.brokenArchive ? "not an archive" : pack(_conditions.files)}};
}

std::string UpdateSite::manifest() const {
    // Without a version, the manifest is the one in the resources folder.
    if (_conditions.version.empty()) return readFile(_res / "version" / MANIFEST);
    Value assets = Value::object();
    for (const auto& [path, bytes] : downloads()) {
        assets[path] = {
            {"md5", nxq::md5(bytes)}, {"size", bytes.size()}, {"compressed", isArchived()}};
    }
    return Value{{"version", _conditions.version}, {"assets", assets}}.dump();
}

}  // namespace standin
