// Checks and claims gift bags. What the server answered is kept for the connection and the local
// day, so that a claimed bag is not asked about again until tomorrow.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "connection/cache/caches.h"
#include "engine/Context.h"
#include "foundation/common/Callback.h"
#include "foundation/common/Guard.h"
#include "native/Value.h"

namespace giftbag {

/// The `res` of a claim, and the codes of a check.
struct GiftBagResult {
    /// A check: it can be claimed. A claim: it has been.
    static constexpr int SUCCESS = 1;
    static constexpr int HAS_GAINED = 10;
    static constexpr int OVER_LIMIT = 17;
    static constexpr int PET_NOT_IN_PACK = 18;

    /// Empty for a code that has no message.
    static std::string_view messageOf(int code);
};

/// From gift-bag id to result code.
using ResultMap = std::map<int, int>;

struct GainRequest {
    int id;
    int materialKey;
    /// The week bag's choice, from 0.
    std::optional<int> choiceIndex;
    /// The pet that the month bag feeds.
    std::optional<int> petId;
    bool showPetChange = false;
};

class GiftBagService : public engine::Singleton<GiftBagService>, Guarded {
public:
    /// Answers with the codes of all the ids, at once when every one is known.
    void checkBatchGiftBag(const std::vector<int>& ids, Callback<const ResultMap&> callback);
    /// A bag known to be claimed is answered at once with {"res": 10}, and shows no message.
    void gainGiftBag(const GainRequest& request, Reply callback);

    static std::optional<int> resultOf(nxq::View reply) { return reply["res"].integer(); }

private:
    /// Year, month and day on the device.
    using Date = std::tuple<int, int, int>;

    struct Split {
        ResultMap known;
        std::vector<int> asked;
    };

    static Date today();
    Split split(const std::vector<int>& ids);
    /// The cached map, or a new one stamped with today.
    ResultMap takeResults();

    Online<ResultMap> _results;
    Date _dayStamp{};
};

}  // namespace giftbag
