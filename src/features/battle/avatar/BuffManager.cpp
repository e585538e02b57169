/*
 * Turns a buff's definition into what the player sees on an avatar. Each entry of the definition
 * becomes either a row of word pictures, which rises and removes itself, or a movie borrowed from
 * the battle's pool, which is kept in a list until the buff is removed. The count of rising words
 * is shared by all buffs of the avatar, so that words shown in quick succession do not cover each
 * other.
 */
#include "features/battle/avatar/BuffManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "features/battle/avatar/BattleAvatar.h"
#include "features/battle/config/BattleConfig.h"
#include "foundation/util/blend/BlendDecorator.h"

namespace battle {

using namespace std::chrono_literals;

namespace {

constexpr auto ART_SHOWN_AFTER = 0.3s;
constexpr float WORD_GAP = 10;
constexpr float WORD_RISE = 30;
/// How much higher a word rises for each one that is still rising.
constexpr float WORD_STACKING = 50;

/// The words and their arrows side by side, hanging from the row's top edge.
engine::NodePtr makeWordRow(std::string_view text) {
    auto row = engine::create<engine::Node>();
    engine::Size size;
    const auto append = [&](std::string_view family, int number) {
        const std::string frame = fmt::format("{}_{}.png", family, number);
        auto& picture = row->add<engine::Sprite>(frame);
        picture.setName(frame);
        picture.setAnchorPoint({0, 1});
        picture.setPositionX(size.width);
        size.width += picture.getContentSize().width;
        // The first picture alone sets the height of the row.
        if (size.height == 0) size.height = picture.getContentSize().height;
    };
    for (const auto& [word, sign] : buff::findWordPictures(text)) {
        // The gap separates one entry from the next; a word and its own sign stay close together.
        if (size.width > 0) size.width += WORD_GAP;
        if (word) append("buffword", *word);
        if (sign) append("buffwordsign", *sign);
    }
    // Centres the row sideways on its holder: a row 100 wide starts at -50, so the holder's
    // scaling widens it evenly to both sides.
    row->setPosition(-size.center());
    return row;
}

/// Loops, or plays once and takes itself down.
class BuffArtPlay_Default : public BuffArtPlayBase {
    using BuffArtPlayBase::BuffArtPlayBase;

    void run(MovieLease& movie, int loops) override {
        loops != 0 ? movie.timeline().play(true) : movie.playOnce(nullptr);
    }
};

/// Plays its opening once, then loops the rest.
class BuffArtPlay_OnceLoop : public BuffArtPlayBase {
    using BuffArtPlayBase::BuffArtPlayBase;

    void run(MovieLease& movie, int loopStart) override {
        engine::Timeline& timeline = movie.timeline();
        // With nothing left to loop, the movie plays through once and is not taken down here.
        if (loopStart == timeline.getDuration()) return timeline.play(false);
        // With loopStart 20 and a duration of 50, frames 0 to 19 play once, and their end event
        // starts the loop from 20 to 50.
        timeline.setFrameEventCallback([&timeline, loopStart](std::string_view event) {
            if (event == END_EVENT) timeline.play(loopStart, timeline.getDuration(), true);
        });
        timeline.play(0, loopStart - 1, false);
    }
};

// The class also decides what `p1` means: whether to loop for the one, the first frame of the loop
// for the other.
std::unique_ptr<BuffArtPlayBase> makePlay(BattleCache& cache, const buff::ArtMovie& art) {
    if (art.cls == buff::ArtClass::Default)
        return std::make_unique<BuffArtPlay_Default>(cache, art);
    return std::make_unique<BuffArtPlay_OnceLoop>(cache, art);
}

}  // namespace

void BuffArtPlayBase::play(const BattleAvatar& avatar) {
    BlendDecorator::setBlendMode(_movie.node());
    _movie.show(avatar.buffLayer());
    run(_movie, _art.p1);
    if (!avatar.needFlip()) return;
    // Art without `scale` keeps its direction on a flipped avatar, yet its words still change
    // sides.
    if (_art.scale) updateScale();
    updateWord();
}

void BuffWordPlay_Default::play(Callback<> onDone) {
    using namespace engine::action;
    auto& holder = _avatar.buffWordsLayer().add<engine::Node>();
    holder.addChild(makeWordRow(_entry.eff));
    holder.setPosition(_avatar.getAvatarPos(AvatarPosTypes::TOP));

    // The first word rises 30, a second one 80 and a third 130. `onDone` comes after 0.5 s and the
    // removal after 0.7 s.
    const float rise = WORD_RISE + WORD_STACKING * static_cast<float>(_stack - 1);
    holder.runAction(sequence(parallel(moveBy(0.4s, {0, rise}), scaleTo(0.4s, 1.1F)), delay(0.1s),
                              call(std::move(onDone)), delay(0.2s), removeSelf()));
}

void BuffManager::addBuff(int buffId, const Callback<>& onShown) {
    const auto entries = buff::splitEffects(BattleConfig::getBufferDefineById(buffId));
    for (const buff::BufferEffect& entry : entries) {
        entry.type == buff::BuffTypes::WORD ? showWords(entry) : showArt(entry);
    }
    // The first entry decides. The pause runs as an action of the avatar, so disposing of the
    // avatar also ends it and calls `onShown`.
    const bool artAlone = !entries.empty() && entries.front().type == buff::BuffTypes::ART;
    artAlone ? _avatar.wait(ART_SHOWN_AFTER, onShown) : onShown();
}

void BuffManager::removeBuff(int buffId) {
    const auto oldest = std::ranges::find(_arts, buffId, &Art::buffId);
    if (oldest == _arts.end()) return;
    oldest->shown->remove();
    _arts.erase(oldest);
}

void BuffManager::showWords(const buff::BufferEffect& words) {
    // The play object is gone after this statement, while its row lives on in the layer; the
    // callback therefore holds the manager and not the play.
    BuffWordPlay_Default(_avatar, words, ++_risingWords).play([this] { --_risingWords; });
}

void BuffManager::showArt(const buff::BufferEffect& entry) {
    const buff::ArtMovie* art = buff::findArtMovie(entry.eff);
    // Unknown art leaves no entry in the list, so a later `removeBuff` has nothing to take down
    // for it.
    if (!art) return;
    _arts.push_back({entry.id, makePlay(_avatar.battleCache(), *art)});
    _arts.back().shown->play(_avatar);
}

}  // namespace battle
