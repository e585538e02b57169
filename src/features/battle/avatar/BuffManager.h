// Shows one avatar's buffs: words that rise and vanish, and art that stays until it is removed.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "features/battle/cache/MovieLease.h"
#include "features/battle/config/BuffEffectConfig.h"
#include "foundation/common/Callback.h"

namespace battle {

class BattleAvatar;

/// One art on an avatar, which stays there until it is removed or this is destroyed.
class BuffArtPlayBase {
public:
    BuffArtPlayBase(BattleCache& cache, const buff::ArtMovie& art)
        : _art(art), _movie(cache, buffMoviePath(art.id)) {}
    virtual ~BuffArtPlayBase() = default;

    void play(const BattleAvatar& avatar);
    /// Takes the movie down and gives it back. Harmless once it has taken itself down.
    void remove() { _movie.giveBack(); }
    /// Mirrors the movie; the pool gets it back unmirrored.
    void updateScale() { _movie.mirror(); }
    /// Moves the words to the other side of a mirrored avatar.
    void updateWord() { _movie.moveWordsAcross(); }

private:
    virtual void run(MovieLease& movie, int p1) = 0;

    buff::ArtMovie _art;
    MovieLease _movie;
};

/// Words that rise over an avatar and vanish by themselves.
class BuffWordPlayBase {
public:
    BuffWordPlayBase(const BattleAvatar& avatar, buff::BufferEffect entry)
        : _avatar(avatar), _entry(std::move(entry)) {}
    virtual ~BuffWordPlayBase() = default;

    /// `onDone` comes while the words still show.
    virtual void play(Callback<> onDone) = 0;

protected:
    const BattleAvatar& _avatar;
    buff::BufferEffect _entry;
};

/// Rises the higher, the more words are still rising: `stack` counts them, this one included.
class BuffWordPlay_Default : public BuffWordPlayBase {
public:
    BuffWordPlay_Default(const BattleAvatar& avatar, buff::BufferEffect entry, int stack)
        : BuffWordPlayBase(avatar, std::move(entry)), _stack(stack) {}

    void play(Callback<> onDone) override;

private:
    int _stack;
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
