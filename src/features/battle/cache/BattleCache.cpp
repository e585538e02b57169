/*
 * Prepares the pictures and movies of a battle and releases them afterwards. `initCache` lists the
 * image paths and loads them in the background; when the load reports its end, `fillPool` makes
 * the movies a few at a time and then calls back. From then on `getCsbCache` hands out free movies
 * and makes more on demand. The load's callback can outlive the cache, so the two share a small
 * state that says who still owns the pictures and how many have come.
 */
#include "features/battle/cache/BattleCache.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/Scheduler.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "features/battle/cache/UniqueSkillMovieConfig.h"
#include "features/pet/PetIconPositionConfig.h"
#include "foundation/resource/manager.h"
#include "foundation/util/log.h"

namespace battle {
namespace {

constexpr std::array BASE_IMAGES{"battle/battleui.png", "battle/battlecard.png",
                                 "battle/fightui/fightui.png", "battle/result/battleresult.png",
                                 "battle/battle_bg/default.png"};
constexpr std::array SHEETS{"battle/battleui.plist", "battle/battlecard.plist"};
/// Each takes a fraction of a millisecond to make; a battle has some forty.
constexpr std::size_t MOVIES_PER_FRAME = 6;

struct EffectImages {
    std::string_view name;
    /// NAME.png, NAME2.png and so on.
    int count;
};

/// In the order of loading, after the buffs' pictures.
constexpr auto EFFECT_IMAGES = std::to_array<EffectImages>({
    {"avatar_remote_attack", 2},
    {"avatar_uniqueskill_effect_back", 2},
    {"avatar_uniqueskill_effect_front", 1},
    {"battle_bebighit", 5},
    {"battle_behit", 2},
    {"battle_block", 1},
    {"battle_immunity", 1},
    {"battle_miss", 1},
    {"remote_attacked_effect", 5},
    {"avatar_remote_attack_front", 2},
    {"avatar_change_effect", 1},
    {"battle_summon", 1},
    {"battle_magiced", 1},
    {"battle_heal", 1},
    {"battle_counter", 1},
});
/// Loaded once more after the effects, and so released twice.
constexpr std::array PANEL_IMAGES{"battle/fightui/fightui.png", "battle/result/battleresult.png"};

/// One movie of each is made before the first round, in this order.
constexpr std::array MOVIES{
    "battle/battle_effect/avatar_remote_attack/avatar_remote_attack.csb",
    "battle/battle_effect/avatar_uniqueskill_effect_back/avatar_uniqueskill_effect_back.csb",
    "battle/battle_effect/avatar_uniqueskill_effect_front/avatar_uniqueskill_effect_front.csb",
    "battle/battle_effect/battle_bebighit/battle_bebighit.csb",
    "battle/battle_effect/battle_behit/battle_behit.csb",
    "battle/battle_effect/battle_block/battle_block.csb",
    "battle/battle_effect/battle_immunity/battle_immunity.csb",
    "battle/battle_effect/battle_miss/battle_miss.csb",
    "battle/battle_effect/remote_attacked_effect/remote_attacked_effect.csb",
    "battle/battle_effect/avatar_remote_attack_front/avatar_remote_attack_front.csb",
    "battle/battle_effect/avatar_close_attack/avatar_close_attack.csb",
    "battle/battle_effect/battle_behit_remote/battle_behit_remote.csb",
    "battle/fightui/fightui_mid.csb",
    "battle/fightui/fightui_left.csb",
    "battle/fightui/fightui_right.csb",
    "battle/result/battlewin.csb",
    "battle/result/battlelose.csb",
    "battle/battle_effect/avatar_change_effect/avatar_change_effect.csb",
    "battle/battle_effect/avatar_use_magic/avatar_use_magic.csb",
    "battle/battle_effect/battle_summon/battle_summon.csb",
    "battle/battle_effect/battle_magiced/battle_magiced.csb",
    "battle/battle_effect/battle_heal/battle_heal.csb",
    "battle/battle_effect/battle_counter/battle_counter.csb",
};

// The first picture has no number: "battle_behit" gives battle_behit.png for 1 and
// battle_behit2.png for 2, both in the folder battle_behit.
std::string effectImagePath(std::string_view name, int number) {
    return fmt::format("battle/battle_effect/{0}/{0}{1}.png", name,
                       number > 1 ? std::to_string(number) : "");
}

}  // namespace

std::string effectMoviePath(std::string_view name) {
    return fmt::format("battle/battle_effect/{0}/{0}.csb", name);
}

std::string buffMoviePath(int artId) {
    return fmt::format("battle/buff/buff_{0}/buff_{0}.csb", artId);
}

BattleMovieCache::BattleMovieCache(std::string path)
    : _path(std::move(path)), _movie(engine::Layout::load(_path)) {
    // If the file yields no layout, an empty one takes its place, so the users of the pool still
    // get a node.
    if (!_movie) _movie = engine::create<engine::Layout>(_path);
    util::log::StdOut::write("BattleMovieCache add " + _path);
}

// Only this call marks the movie as used. Until then `getCsbCache` would give the same movie to
// the next one who asks.
engine::LayoutPtr BattleMovieCache::getAvatarAndTimeLine() {
    _using = true;
    return _movie;
}

void BattleMovieCache::recycle() {
    _using = false;
    // After `dispose` there is no movie left, so a user who gives it back late does no harm.
    if (!_movie) return;
    engine::Timeline& timeline = _movie->getTimeline();
    timeline.stop();
    // The callbacks may refer to an avatar or an action that is about to go, so they must not stay
    // on a movie that waits in the pool for its next user.
    timeline.setFrameEventCallback(nullptr);
    timeline.setLastFrameCallback(nullptr);
    _movie->removeFromParent();
}

void BattleMovieCache::dispose() {
    // Detaches the movie from the scene and from its callbacks before the pool lets go of it.
    recycle();
    _movie.reset();
    util::log::StdOut::write("BattleMovieCache remove " + _path);
}

void BattleCache::initCache(const IdList& buffArtIds, const IdList& skillIds, const IdList& raceIds,
                            const Callback<>& onLoaded) {
    // The order of the list matters: `dispose` takes the first `arrived` entries for those that
    // have been loaded. Repeated paths are kept, because each entry stands for one release.
    for (const char* image : BASE_IMAGES) addCache(image);
    for (const int id : buffArtIds) {
        util::log::StdOut::write(fmt::format("initBuffPngs  {}", id));
        addCache(fmt::format("battle/buff/buff_{0}/buff_{0}.png", id));
    }
    for (const auto& [name, count] : EFFECT_IMAGES) {
        for (int number = 1; number <= count; ++number) addCache(effectImagePath(name, number));
    }
    for (const char* image : PANEL_IMAGES) addCache(image);
    for (const int id : skillIds) {
        const int sheets = UniqueSkillMovieConfig::skillMoviePngNum(id);
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            addCache(UniqueSkillMovieConfig::sheetPath(id, sheet));
        }
    }
    for (const int id : raceIds) addPetPicture(id);

    // Remembers how many entries belong to this load; paths listed later lie behind them and are
    // not counted as arriving.
    _load = std::make_shared<ImageLoad>(ImageLoad{.listed = _images.size()});
    resource::manager::loadImageAsync(
        _images, [=, this, load = _load](std::string_view path, bool last) {
            using enum ImageLoad::Owner;
            if (load->owner == DISPOSED && !last) {
                // `dispose` released only the pictures that had come by then.
                resource::manager::removeTextureAndSpriteFrames({{std::string(path)}});
            }
            if (load->owner != WAITING) return;
            // The call marked `last` is treated as a signal without a picture of its own: it is
            // neither counted here nor released above.
            if (!last) return void(++load->arrived);
            fillPool(buffArtIds, skillIds, onLoaded);
        });
}

// Without the change to GONE, a picture that comes later would lead the callback into a destroyed
// cache. DISPOSED has to stay as it is, for it tells the callback to release what still comes.
BattleCache::~BattleCache() {
    // After `dispose` the pictures still to come are released as they come, with or without us.
    if (_load && _load->owner == ImageLoad::Owner::WAITING) _load->owner = ImageLoad::Owner::GONE;
}

void BattleCache::fillPool(const IdList& buffArtIds, const IdList& skillIds, Callback<> onFilled) {
    for (const char* sheet : SHEETS) engine::SpriteFrameCache::getInstance().addSpriteFrames(sheet);
    std::vector<std::string> paths(MOVIES.begin(), MOVIES.end());
    for (const int id : buffArtIds) paths.push_back(buffMoviePath(id));
    for (const int id : skillIds) {
        // A skill without sheets has no movie to prepare.
        if (UniqueSkillMovieConfig::skillMoviePngNum(id) > 0) {
            paths.push_back(UniqueSkillMovieConfig::moviePath(id));
        }
    }

    // A path named twice gets one movie, as the pool hands out its free one. The first ones are
    // made in the next round of timers, which may be this frame's.
    auto fillSome = [this, paths = std::move(paths), next = std::size_t{0},
                     onFilled = std::move(onFilled)]() mutable {
        // With 23 fixed movies, 3 buffs and 2 skills there are 28 paths, made in five calls: four
        // times 6, then 4.
        const std::size_t end = std::min(paths.size(), next + MOVIES_PER_FRAME);
        for (; next < end; ++next) getCsbCache(paths[next]);
        if (next < paths.size()) return;
        // Clearing `_filling` cancels the timer and may destroy this very lambda with all it
        // holds. The callback is therefore moved to a local first, and nothing captured is touched
        // afterwards.
        const Callback<> filled = std::move(onFilled);
        _filling = {};
        filled();
    };
    // The scoped handle ties the timer to the cache: once the handle is cleared or destroyed, no
    // further movies are made.
    _filling = engine::Scheduler::scoped(
        engine::Scheduler::getInstance().schedule(std::move(fillSome), engine::Seconds{}));
}

std::shared_ptr<BattleMovieCache> BattleCache::getCsbCache(std::string_view path) {
    auto& movies = _pool[std::string(path)];
    const auto free = std::ranges::find(movies, false, &BattleMovieCache::isUsing);
    if (free != movies.end()) return *free;
    // The pool grows when all movies of a path are in use, so its size follows the largest number
    // shown at the same time. Nothing shrinks it before `dispose`.
    return movies.emplace_back(std::make_shared<BattleMovieCache>(std::string(path)));
}

void BattleCache::addCache(std::string imagePath) {
    _images.push_back(std::move(imagePath));
}

void BattleCache::addPetPicture(int raceId) {
    addCache(pet::PetIconPositionConfig::getDefine(raceId).getImagePath());
}

void BattleCache::dispose() {
    // Stops the filling first, or it would go on putting movies into the emptied pool.
    _filling = {};
    // The pool is already empty while its movies are taken down. Calling `dispose` again finds no
    // movies and no pictures.
    for (const auto& [path, movies] : std::exchange(_pool, {})) {
        for (const auto& movie : movies) movie->dispose();
    }
    // Each listed picture is released once: those that the load has still to bring as they come.
    std::vector<std::string> images = std::exchange(_images, {});
    if (_load &&
        std::exchange(_load->owner, ImageLoad::Owner::DISPOSED) == ImageLoad::Owner::WAITING) {
        const std::size_t listed = std::min(images.size(), _load->listed);
        // With 100 listed, 40 arrived and 2 added later, entries 40 to 99 are dropped here. The
        // first 40 and the last 2 are released now, the other 60 by the callback. Once the load is
        // complete, `arrived` equals `listed` and nothing is dropped.
        images.erase(images.begin() + static_cast<std::ptrdiff_t>(std::min(_load->arrived, listed)),
                     images.begin() + static_cast<std::ptrdiff_t>(listed));
    }
    resource::manager::removeTextureAndSpriteFrames({std::move(images)});
}

}  // namespace battle
