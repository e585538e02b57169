// The on-screen body of one fighter: its card and bars, the layers for its effects, buffs and
// numbers, and the animations that the attack steps ask of it. It decides no rule of the game.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/LoadingBar.h"
#include "features/battle/avatar/BattleAvatarCard.h"
#include "features/battle/avatar/BattleEffectEvent.h"
#include "features/battle/avatar/BuffManager.h"
#include "features/battle/cache/BattleCache.h"
#include "features/battle/record/BattleInfo.h"
#include "features/battle/record/RoundResult.h"
#include "foundation/common/Callback.h"
#include "foundation/common/MyEventDispatcher.h"

namespace battle {

class ActionBase;

/// 1 to 9 lie over the card like the keys of a numeric keypad; the front faces the enemy.
enum class AvatarPosTypes {
    BOTTOM_BACK = 1,
    BOTTOM,
    BOTTOM_FRONT,
    BACK,
    CENTER,
    FRONT,
    TOP_BACK,
    TOP,
    TOP_FRONT,
    REGISTER_POINT,
    FULL_SCREEN_BACK,
    FULL_SCREEN_FRONT,
};

/// All that an avatar needs of the battle around it.
struct AvatarStage {
    std::shared_ptr<BattleCache> cache;
    /// Above all fighters and in their coordinates. Not an ancestor of the avatar.
    engine::NodePtr movieLayerAbove;
};

/// Every `onEnd` is called once, when the animation is over or the avatar is disposed. An avatar
/// that merely goes with its scene calls nothing.
class BattleAvatar : public engine::Node {
public:
    /// `needFlip` is true for the right team.
    BattleAvatar(FighterInfo info, AvatarStage stage, bool needFlip);

    /// The fighter as it was when the avatar was made.
    const FighterInfo& info() const { return _info; }
    bool needFlip() const { return _needFlip; }
    MyEventDispatcher& dispatcher() { return _dispatcher; }
    BattleCache& battleCache() const { return *_stage.cache; }
    engine::Node& movieLayerAbove() const { return *_stage.movieLayerAbove; }
    engine::Node& effectBackLayer() const { return *_effectBackLayer; }
    engine::Node& effectFrontLayer() const { return *_effectFrontLayer; }
    engine::Node& buffLayer() const { return *_buffLayer; }
    engine::Node& buffWordsLayer() const { return *_buffWordsLayer; }
    /// In the avatar's own coordinates. Only TOP, TOP_BACK and BOTTOM_FRONT leave the origin.
    engine::Vec2 getAvatarPos(AvatarPosTypes type) const;

    // Actions

    void jumpTo(engine::Vec2 target, Callback<> onEnd);
    void BackTo(engine::Vec2 target, Callback<> onEnd);
    void uniqueSkillEffectAction(Callback<> onEnd);
    void counterEffect(Callback<> onEnd);
    /// Only lets the time pass.
    void wait(engine::Seconds duration, Callback<> onEnd);

    // These dispatch ATTACK_EFFECT_START once, before they end.

    void closeAttack(Callback<> onEnd);
    void remoteAttackAction(const IdList& raceTypeIds, Callback<> onEnd);
    void useMagic(Callback<> onEnd);

    // These dispatch ATTACKED_SHOW_BUBBLE once, before they end.

    void attackedEffectAction(const IdList& attackerRaceTypeIds, bool close,
                              const SkillResult& result, Callback<> onEnd);
    void changeAvatarEffectAction(Callback<> onEnd);
    void magicedEffect(Callback<> onEnd);
    void healEffect(Callback<> onEnd);
    void summonAppear(Callback<> onEnd = nullptr);

    // Look

    /// Hides a fighter that a summon will bring in.
    void summonDisappear();
    /// The bars draw no less than 0 and no more than 100.
    void setBlood(float percent) { _picture.blood->setPercent(percent); }
    void setEnergy(float percent) { _picture.energy->setPercent(percent); }
    float getBlood() const { return _picture.blood->getPercent(); }
    float getEnergy() const { return _picture.energy->getPercent(); }
    /// The dead look.
    void fadeOut();
    /// The living look.
    void showUp();
    bool isFadedOut() const { return !_picture.energy->isVisible(); }

    /// A floating HP number, coloured by the restraint coefficient. There is nothing to wait for.
    void showBubble(Amount value, double coefficient = 1, bool critical = false,
                    int buffId = NO_ID);
    void showPowerBubble(Amount value, int buffId);

    void addBuff(int buffId, const Callback<>& onShown = nullptr);
    void removeBuff(int buffId) { _buffs.removeBuff(buffId); }

    /// The after-image of a dodge. Each dodge has its own, and removes it from its parent.
    engine::NodePtr initCloneAvatar();

    /// Leaves the stage, gives its movies back, and then dispatches and calls whatever is still
    /// awaited: put its successor in place first. Later actions end at once.
    void dispose();

protected:
    void init() override;

private:
    friend class ActionBase;

    struct PictureGroup {
        engine::NodePtr root;
        BattleAvatarCard* card = nullptr;
        engine::LoadingBar* blood = nullptr;
        engine::LoadingBar* energy = nullptr;
    };

    PictureGroup makePictureGroup() const;
    void flip();
    void floatNumber(const engine::NodePtr& number, float rise);
    template <class Action, class... Args>
    void play(Callback<> onEnd, Args&&... args);

    FighterInfo _info;
    AvatarStage _stage;
    bool _needFlip;
    bool _disposed = false;
    MyEventDispatcher _dispatcher;
    BuffManager _buffs{*this};
    std::vector<std::shared_ptr<ActionBase>> _running;
    PictureGroup _picture;

    engine::Node* _effectBackLayer = nullptr;
    engine::Node* _cloneLayer = nullptr;
    engine::Node* _avatarLayer = nullptr;
    engine::Node* _buffLayer = nullptr;
    engine::Node* _effectFrontLayer = nullptr;
    engine::Node* _buffWordsLayer = nullptr;
    engine::Node* _bubbleLayer = nullptr;
};

}  // namespace battle
