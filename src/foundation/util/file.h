// The app's enciphered record files: hex text under a secret that each installation makes for
// itself. A relative path, such as "survey.bin", lies in the writable directory.
#pragma once

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/Files.h"
#include "foundation/ByteBuffer.h"

namespace util::file {

/// What enciphers the records, in the writable directory.
constexpr std::string_view SECRET_FILE = "secret.key";

/// None for a file that is missing or cannot be decoded.
std::optional<ByteBuffer> getf(const engine::Path& path);

/// Replaces the file with the buffer's unread bytes. A failure is logged and gives false.
bool savef(const engine::Path& path, const ByteBuffer& buffer);

/// The records that `read` takes from the file, one after the other. A file that is missing,
/// undecodable or cut off holds none.
template <class Read, class Record = std::invoke_result_t<Read, ByteBuffer&>>
std::vector<Record> readRecords(const engine::Path& path, Read read) {
    ByteBuffer buffer = getf(path).value_or(ByteBuffer());
    std::vector<Record> records;
    try {
        while (buffer.getPosition() < buffer.getLimit()) records.push_back(read(buffer));
    } catch (const std::out_of_range&) {
        return {};
    }
    if (buffer.isOverrun()) return {};
    return records;
}

}  // namespace util::file
