// All that one battle draws: pictures loaded before the first round, and a pool of movies.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Subscription.h"
#include "engine/layout/Layout.h"
#include "features/battle/record/RecordTypes.h"
#include "foundation/common/Callback.h"

namespace battle {

/// "battle/battle_effect/NAME/NAME.csb"
std::string effectMoviePath(std::string_view name);
std::string buffMoviePath(int artId);

/// One pooled instance of a layout. Whoever will give it back takes it through a `MovieLease`.
class BattleMovieCache {
public:
    /// A missing file is reported and gives an empty movie, so that the battle goes on without it.
    explicit BattleMovieCache(std::string path);

    /// Marks it in use. The layout is the node and carries the timeline.
    engine::LayoutPtr getAvatarAndTimeLine();
    /// Stops it, takes it off its parent and marks it free.
    void recycle();
    bool isUsing() const { return _using; }
    /// Stops it, so that its user hears no more of it, and lets go of the layout.
    void dispose();

private:
    std::string _path;
    engine::LayoutPtr _movie;
    bool _using = false;
};

class BattleCache {
public:
    BattleCache() = default;
    BattleCache(const BattleCache&) = delete;
    BattleCache& operator=(const BattleCache&) = delete;
    ~BattleCache();

    /// The lists may hold repeats. `onLoaded` never comes after `dispose`.
    void initCache(const IdList& buffArtIds, const IdList& skillIds, const IdList& raceIds,
                   const Callback<>& onLoaded);

    /// The oldest free movie of that path, or else a new one.
    std::shared_ptr<BattleMovieCache> getCsbCache(std::string_view path);
    /// Loads nothing: it only has `dispose` release that picture too.
    void addCache(std::string imagePath);
    /// The same for the picture that the card of that race shows.
    void addPetPicture(int raceId);
    void dispose();

private:
    /// Makes one movie of each kind that the battle plays, a few in each frame so that no frame
    /// makes them all, then calls back.
    void fillPool(const IdList& buffArtIds, const IdList& skillIds, Callback<> onFilled);

    /// A load of the pictures, which the loader's callback shares, since it may outlast the cache.
    struct ImageLoad {
        enum class Owner { WAITING, DISPOSED, GONE };
        Owner owner = Owner::WAITING;
        /// How many of the list it loads, from its start, and how many of those have come.
        std::size_t listed = 0;
        std::size_t arrived = 0;
    };

    std::shared_ptr<ImageLoad> _load;
    std::vector<std::string> _images;
    std::map<std::string, std::vector<std::shared_ptr<BattleMovieCache>>, std::less<>> _pool;
    /// The timer that fills the pool.
    engine::Subscription _filling;
};

}  // namespace battle
