// Shows one avatar's buffs: words that rise and vanish, and art that stays until it is removed.
#pragma once

#include <memory>
#include <vector>

#include "features/battle/cache/MovieLease.h"
#include "features/battle/config/BuffEffectConfig.h"
#include "foundation/common/Callback.h"

namespace battle {

class BattleAvatar;

/// One art on an avatar, which stays there for as long as this lives.
class BuffArtPlayBase {
public:
    BuffArtPlayBase(BattleCache& cache, const buff::ArtMovie& art)
        : _art(art), _movie(cache, buffMoviePath(art.id)) {}
    virtual ~BuffArtPlayBase() = default;

    void play(const BattleAvatar& avatar);

private:
    virtual void run(MovieLease& movie, int p1) = 0;

    buff::ArtMovie _art;
    MovieLease _movie;
};

class BuffManager {
public:
    explicit BuffManager(BattleAvatar& avatar) : _avatar(avatar) {}

    /// `onShown` comes at once, unless the buff is art alone: then a moment later.
    void addBuff(int buffId, const Callback<>& onShown);
    /// Takes down the oldest art of that buff.
    void removeBuff(int buffId);
    /// Gives the arts' movies back.
    void dispose() { _arts.clear(); }

private:
    struct Art {
        int buffId;
        std::unique_ptr<BuffArtPlayBase> shown;
    };

    void showWords(const buff::BufferEffect& words);
    void showArt(const buff::BufferEffect& entry);

    BattleAvatar& _avatar;
    std::vector<Art> _arts;
    int _risingWords = 0;
};

}  // namespace battle
