/*
 * Answers checks and claims of gift bags from a cache of result codes, and asks the server for the
 * rest. Both paths begin with `split`, which also empties the cache when the local day has
 * changed. Replies are merged through `takeResults` and put back, so a successful claim is known
 * to the next check.
 */
#include "features/giftbag/GiftBagService.h"

#include <ctime>

#include "engine/Clock.h"
#include "features/giftbag/GiftBagClient.h"
#include "features/pet/PetService.h"
#include "foundation/ui/uihelper.h"

namespace giftbag {

std::string_view GiftBagResult::messageOf(int code) {
    switch (code) {
        case HAS_GAINED: return "已经领取过了";
        case OVER_LIMIT: return "超过领取限制";
        case PET_NOT_IN_PACK: return "宠物不在背包里";
        default: return {};
    }
}

GiftBagService::Date GiftBagService::today() {
    const auto now = std::chrono::system_clock::to_time_t(engine::Clock::getInstance().wallTime());
    std::tm local{};
    localtime_r(&now, &local);
    // Raw `tm` fields, with months from 0 and years from 1900, which suffices as dates are
    // compared only for equality.
    return {local.tm_year, local.tm_mon, local.tm_mday};
}

// With 53 cached as 10, the ids 53 and 58 give `known` {53: 10} and `asked` {58}.
GiftBagService::Split GiftBagService::split(const std::vector<int>& ids) {
    const ResultMap* cached = _results.get();
    // The month may have turned since the stamp, so the whole date counts.
    if (cached && _dayStamp != today()) {
        _results.put({});
        _dayStamp = today();
        // The pointer belongs to the map just replaced; null sends every id to `asked`.
        cached = nullptr;
    }
    Split split;
    for (const int id : ids) {
        if (cached) {
            if (const auto known = cached->find(id); known != cached->end()) {
                split.known.insert(*known);
                continue;
            }
        }
        split.asked.push_back(id);
    }
    return split;
}

// Returns a copy, so a caller must `put` it back for its changes to count.
ResultMap GiftBagService::takeResults() {
    if (const ResultMap* cached = _results.get()) return *cached;
    _dayStamp = today();
    return {};
}

void GiftBagService::checkBatchGiftBag(const std::vector<int>& ids,
                                       Callback<const ResultMap&> callback) {
    Split split = this->split(ids);
    // An empty list of ids also ends here, with an empty map.
    if (split.asked.empty()) return callback(split.known);

    GiftBagClient::checkBatchGiftBag(
        split.asked, guarded([this, known = std::move(split.known), callback](nxq::View reply) {
            // Read when the reply comes, not when the request leaves, so codes stored in between
            // are kept.
            ResultMap results = takeResults();
            ResultMap answer = known;
            const std::vector<nxq::View> ids = reply["ids"].items();
            const std::vector<nxq::View> codes = reply["r"].items();
            // A short list of codes leaves the last ids unanswered.
            for (std::size_t i = 0; i < ids.size() && i < codes.size(); ++i) {
                const auto id = ids[i].integer();
                const auto code = codes[i].integer();
                // An entry without a whole number on both sides is skipped. Its id is then absent
                // from the answer, and unless already cached it is asked about again next time.
                if (!id || !code) continue;
                results[*id] = *code;
                answer[*id] = *code;
            }
            _results.put(std::move(results));
            callback(answer);
        }));
}

void GiftBagService::gainGiftBag(const GainRequest& request, Reply callback) {
    const Split split = this->split({request.id});
    // A cached `SUCCESS` means claimable, so it still goes to the server.
    if (split.known.contains(request.id) &&
        split.known.at(request.id) == GiftBagResult::HAS_GAINED) {
        return callback(nxq::Value{{"res", GiftBagResult::HAS_GAINED}});
    }

    nxq::Value params{{"id", request.id}, {"ci", request.materialKey}};
    if (request.choiceIndex) params["bi"] = *request.choiceIndex;
    if (request.petId) params["pi"] = *request.petId;
    GiftBagClient::gainGiftBag(
        std::move(params), guarded([this, request, callback](nxq::View reply) {
            const auto code = resultOf(reply);
            if (code == GiftBagResult::SUCCESS) {
                ResultMap results = takeResults();
                // Stored as `HAS_GAINED`, not as the reply's 1, which a later check would read as
                // claimable.
                results[request.id] = GiftBagResult::HAS_GAINED;
                _results.put(std::move(results));
                const nxq::View change = reply["ao"];
                if (request.showPetChange && change.present())
                    pet::PetService::showPetChange(change);
            } else if (const auto message = GiftBagResult::messageOf(code.value_or(0));
                       !message.empty()) {
                // A reply without `res` counts as code 0, which has no message.
                uihelper::createMessageBox(message);
            }
            // Runs after success and failure alike, once the cache is up to date.
            callback(reply);
        }));
}

}  // namespace giftbag
