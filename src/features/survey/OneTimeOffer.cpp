/*
 * Tells whether an offer was taken from the cached answer, else from a local file, else from the
 * server's reply to the query. `remember` writes both the cache and the file, and `readFlag` must
 * read the fields in the order it writes them.
 */
#include "features/survey/OneTimeOffer.h"

#include "connection/session.h"
#include "foundation/util/file.h"

namespace survey {

OneTimeOffer::OneTimeOffer(std::string_view fileName, std::optional<int> offerId, Query query,
                           Parse parse)
    : _fileName(fileName), _offerId(offerId), _joined(std::move(query), [parse](nxq::View reply) {
          return std::optional<bool>(parse(reply));
      }) {}

void OneTimeOffer::hasJoined(Callback<bool> callback) {
    // A matching record fills the cache first, so that the call below can answer without a query.
    if (!_joined.peek() && fileSaysTaken()) _joined.put(true);
    _joined.get(std::move(callback));
}

bool OneTimeOffer::isTaken() const {
    // An answer not yet known counts as not taken, and nothing is loaded to find out.
    const bool* joined = _joined.peek();
    return joined && *joined;
}

void OneTimeOffer::remember() {
    _joined.put(true);
    ByteBuffer record;
    record.writeUTF(session().userName);
    if (_offerId) record.writeByte(*_offerId);
    record.writeBoolean(true);
    util::file::savef(_fileName, record);
}

std::optional<OneTimeOffer::Record> OneTimeOffer::readFlag() const {
    const auto records = util::file::readRecords(_fileName, [this](ByteBuffer& buffer) {
        Record record{.userName = buffer.readUTF()};
        if (_offerId) record.offerId = buffer.readByte();
        record.taken = buffer.readBoolean();
        return record;
    });
    if (records.empty()) return std::nullopt;
    // Only the last record is compared with the current user and offer.
    return records.back();
}

bool OneTimeOffer::fileSaysTaken() const {
    const auto record = readFlag();
    // Two absent ids compare equal, so an offer without an id matches its own record.
    return record && record->userName == session().userName && record->offerId == _offerId &&
           record->taken;
}

void OneTimeOffer::leaveHud(const IconHandle& icon) {
    icon.updateIcon(IconState::finish);
    icon.removeFromParent();
}

}  // namespace survey
