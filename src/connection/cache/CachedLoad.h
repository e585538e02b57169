// Data that is asked for once, kept in a cache, and handed to every caller that waited for it:
//
//     CachedLoad<VipInfo> _myInfo{VipClient::getMyVipInfo, parseMyInfo};
//     void getMyVipInfo(Callback<const VipInfo&> callback) { _myInfo.get(std::move(callback)); }
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "connection/cache/caches.h"
#include "connection/message/helper.h"
#include "foundation/common/Callback.h"
#include "foundation/common/Guard.h"

/// The waiting callers belong to the requests under way: when none of those can be answered any
/// more, the callers are dropped with them.
template <class T, template <class> class Cache = Online>
class CachedLoad : Guarded {
public:
    using Caller = Callback<const T&>;
    /// Sends one request and hands it the reply function.
    using Send = std::function<void(Reply)>;
    /// May give none for an unusable reply: nothing is cached, and the callers get an empty `T`.
    using Parse = std::function<std::optional<T>(nxq::View reply)>;

    CachedLoad(Send send, Parse parse) : _send(std::move(send)), _parse(std::move(parse)) {}

    /// Answers at once from the cache, and else loads.
    void get(Caller caller) {
        if (const auto* cached = _cache.get()) return caller(*std::shared_ptr(*cached));
        load(std::move(caller));
    }

    /// Always sends a request. The first reply answers all who wait, in order; the replies to
    /// their other requests are ignored.
    void load(Caller caller = nullptr) {
        auto round = _round.lock();
        if (!round || round->answered) _round = round = std::make_shared<Round>();
        if (caller) round->callers.push_back(std::move(caller));
        _send(guarded([this, round](nxq::View reply) { answer(*round, reply); }));
    }

    /// The cached value, for a push or a reply to change. Null when the cache does not answer.
    T* peek() const {
        const auto* cached = _cache.get();
        return cached ? cached->get() : nullptr;
    }

    /// The value last stored, even when the cache has lapsed.
    T* last() const { return _last.get(); }

    void put(T value) {
        _last = std::make_shared<T>(std::move(value));
        _cache.put(_last);
    }

private:
    struct Round {
        std::vector<Caller> callers;
        bool answered = false;
    };

    void answer(Round& round, nxq::View reply) {
        if (round.answered) return;
        std::optional<T> value = _parse(reply);
        round.answered = true;
        if (value) {
            put(std::move(*value));
            tell(round, *std::shared_ptr(_last));
        } else if constexpr (std::default_initializable<T>) {
            tell(round, T());
        }
    }

    static void tell(Round& round, const T& value) {
        for (const Caller& caller : std::exchange(round.callers, {})) {
            message::helper::callHandler([&] { caller(value); });
        }
    }

    Send _send;
    Parse _parse;
    /// Shared, so that a value stays whole for a caller that replaces it.
    Cache<std::shared_ptr<T>> _cache;
    std::shared_ptr<T> _last;
    std::weak_ptr<Round> _round;
};
