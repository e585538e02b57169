// What the one-time gift and the survey share: an offer that each account takes once. The server
// remembers it, and so does a flag file on the device, which spares the question at the next start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "connection/cache/CachedLoad.h"
#include "foundation/common/Callback.h"
#include "shell/icon/AbstractIcon.h"

namespace survey {

class OneTimeOffer {
public:
    using Query = CachedLoad<bool, ForUser>::Send;
    /// Whether the reply to the query says that the account has taken part.
    using Parse = bool (*)(nxq::View reply);

    /// An offer with a number writes it between user name and flag, and a record with another
    /// number does not count.
    OneTimeOffer(std::string_view fileName, std::optional<int> offerId, Query query, Parse parse);

    /// Answers at once from what this run knows of the logged-in account, or from the flag file;
    /// else asks the server. Every caller that asks before the first reply sends the query again.
    void hasJoined(Callback<bool> callback);
    /// Known to have been taken by the logged-in account.
    bool isTaken() const;
    /// After the server has confirmed it: remembers it for the logged-in account and rewrites the
    /// flag file. A file that cannot be written is only logged.
    void remember();

    /// Once taken, or refused, the icon loses its badge and leaves the HUD.
    static void leaveHud(const IconHandle& icon);

private:
    /// One record of the flag file: the user name, the offer's number where it has one, the flag.
    struct Record {
        std::string userName;
        std::optional<int> offerId;
        bool taken = false;
    };

    /// The last record of the flag file, if it is whole.
    std::optional<Record> readFlag() const;
    bool fileSaysTaken() const;

    std::string _fileName;
    std::optional<int> _offerId;
    CachedLoad<bool, ForUser> _joined;
};

}  // namespace survey
