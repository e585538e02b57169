/*
 * Shows one fighter as a stack of layers, plays its animations and floats the numbers for HP and
 * power. `init` has to run before the other methods, since it creates the layers and the picture
 * that they use. The animation methods go through `play`, which builds an action that enters
 * `_running` and calls `onEnd` when it completes. `dispose` finishes whatever still runs, so that
 * callers waiting for an `onEnd` are not left hanging.
 */
#include "features/battle/avatar/BattleAvatar.h"

#include "engine/gfx/Sprite.h"
#include "features/battle/avatar/actions.h"
#include "features/battle/config/BattleConfig.h"
#include "features/battle/util/BattleNumberUtil.h"

namespace battle {

using namespace std::chrono_literals;
using engine::Node;
using engine::Vec2;

namespace {

// Top left corners.
constexpr Vec2 BAR_BACK_CORNER{-63.65, -3.4};
constexpr Vec2 BLOOD_CORNER{-61.45, -4.85};
constexpr Vec2 ENERGY_CORNER{-61.55, -15.65};

/// From the TOP_BACK point.
constexpr Vec2 NUMBER_OFFSET{-20, -10};
/// For itself, and again for each number that is still afloat.
constexpr float HP_RISE = 50;
// Power numbers rise by this fixed distance, however many others are afloat.
constexpr float POWER_RISE = 20;

// The anchor {0, 1} is the top left corner of the part, which lets the corner constants serve
// directly as positions.
template <class T, class... Args>
T& addByCorner(Node& parent, Vec2 corner, Args... args) {
    T& part = parent.add<T>(args...);
    part.setAnchorPoint({0, 1});
    part.setPosition(corner);
    return part;
}

// A gain is tested first and ignores the coefficient. A value of 0 counts as a loss, and both
// thresholds are inclusive.
std::string_view hpFamily(Amount value, double coefficient) {
    if (value > 0) return BattleNumberUtil::GAIN;
    if (coefficient <= BattleConfig::weakEffRestraintCoeff()) return BattleNumberUtil::WEAK_LOSS;
    if (coefficient >= BattleConfig::strongEffRestraintCoeff())
        return BattleNumberUtil::STRONG_LOSS;
    return BattleNumberUtil::LOSS;
}

}  // namespace

BattleAvatar::BattleAvatar(FighterInfo info, AvatarStage stage, bool needFlip)
    : _info(std::move(info)), _stage(std::move(stage)), _needFlip(needFlip) {}

// The layers are added from back to front, so a change of this order changes what covers what.
void BattleAvatar::init() {
    const auto addLayer = [this](std::string name) {
        Node& layer = add<Node>();
        layer.setName(std::move(name));
        return &layer;
    };
    _effectBackLayer = addLayer("effectBack");
    _cloneLayer = addLayer("clone");
    _avatarLayer = addLayer("avatar");
    _buffLayer = addLayer("buff");
    _effectFrontLayer = addLayer("effectFront");
    _buffWordsLayer = addLayer("buffWords");
    _bubbleLayer = addLayer("bubble");

    _picture = makePictureGroup();
    _avatarLayer->addChild(_picture.root);
    // A fighter who enters without HP is shown as defeated from the start.
    if (_info.curHp() <= 0) fadeOut();
    flip();
}

// The three raw pointers refer to children of `root` and are valid only as long as it lives.
BattleAvatar::PictureGroup BattleAvatar::makePictureGroup() const {
    using engine::LoadingBar;
    constexpr auto FROM_RIGHT = LoadingBar::Direction::FROM_RIGHT;
    const auto root = engine::create<Node>();
    auto& card = root->add<BattleAvatarCard>(_info.raceId());
    addByCorner<engine::Sprite>(*root, BAR_BACK_CORNER, "avatar_blood_back.png");
    auto& blood = addByCorner<LoadingBar>(*root, BLOOD_CORNER, "avatar_blood.png", FROM_RIGHT);
    auto& energy = addByCorner<LoadingBar>(*root, ENERGY_CORNER, "avatar_energy.png", FROM_RIGHT);
    return {root, &card, &blood, &energy};
}

// The cards are drawn for the right team, and the effects for the left.
void BattleAvatar::flip() {
    // With `_needFlip` the cards keep scale 1 and the effects get -1, and without it the signs
    // swap. The buff, word and bubble layers are left alone, so their contents are not mirrored
    // here. A clone needs no flip of its own, since its layer already has one.
    for (Node* layer : {_avatarLayer, _cloneLayer}) layer->setScaleX(_needFlip ? 1 : -1);
    for (Node* layer : {_effectBackLayer, _effectFrontLayer}) layer->setScaleX(_needFlip ? -1 : 1);
}

Vec2 BattleAvatar::getAvatarPos(AvatarPosTypes type) const {
    using Card = BattleAvatarCardSize;
    // The back is the side away from the opponent: half a card to the right with `_needFlip`, half
    // a card to the left without. The front is the same distance with the opposite sign.
    const float back = (_needFlip ? Card::WIDTH : -Card::WIDTH) / 2;
    switch (type) {
        case AvatarPosTypes::TOP: return {0, Card::TOP};
        case AvatarPosTypes::TOP_BACK: return {back, Card::TOP};
        case AvatarPosTypes::BOTTOM_FRONT: return {-back, Card::BOTTOM};
        default: return {0, 0};
    }
}

template <class Action, class... Args>
void BattleAvatar::play(Callback<> onEnd, Args&&... args) {
    // The pointer made here is temporary. `start` puts the action into `_running`, and that keeps
    // it alive until it finishes.
    std::make_shared<Action>(*this, std::forward<Args>(args)...)->start(std::move(onEnd));
}

void BattleAvatar::jumpTo(Vec2 target, Callback<> onEnd) {
    play<action::JumpTo>(std::move(onEnd), target);
}

void BattleAvatar::BackTo(Vec2 target, Callback<> onEnd) {
    play<action::JumpBack>(std::move(onEnd), target);
}

void BattleAvatar::uniqueSkillEffectAction(Callback<> onEnd) {
    play<action::UniqueSkillEffect>(std::move(onEnd));
}

void BattleAvatar::counterEffect(Callback<> onEnd) {
    play<action::CounterEffect>(std::move(onEnd));
}

// The pause is an action like the others, so `dispose` cuts it short and `onEnd` still runs.
void BattleAvatar::wait(engine::Seconds duration, Callback<> onEnd) {
    play<action::Move>(std::move(onEnd), engine::action::delay(duration));
}

void BattleAvatar::closeAttack(Callback<> onEnd) {
    play<action::CloseAttack>(std::move(onEnd));
}

void BattleAvatar::remoteAttackAction(const IdList& raceTypeIds, Callback<> onEnd) {
    play<action::RemoteAttack>(std::move(onEnd), raceTypeIds);
}

void BattleAvatar::useMagic(Callback<> onEnd) {
    play<action::UseMagic>(std::move(onEnd));
}

void BattleAvatar::attackedEffectAction(const IdList& attackerRaceTypeIds, bool close,
                                        const SkillResult& result, Callback<> onEnd) {
    play<action::AttackedEffect>(std::move(onEnd), attackerRaceTypeIds, close, result);
}

void BattleAvatar::changeAvatarEffectAction(Callback<> onEnd) {
    play<action::PlayAvatarEffect>(std::move(onEnd), "avatar_change_effect");
}

void BattleAvatar::magicedEffect(Callback<> onEnd) {
    play<action::PlayAvatarEffect>(std::move(onEnd), "battle_magiced");
}

void BattleAvatar::healEffect(Callback<> onEnd) {
    play<action::PlayAvatarEffect>(std::move(onEnd), "battle_heal");
}

void BattleAvatar::summonAppear(Callback<> onEnd) {
    // The layers become visible before `onEnd`, so the next step finds the whole avatar on show.
    const auto reveal = [this, onEnd = std::move(onEnd)] {
        for (const engine::NodePtr& layer : getChildren()) layer->setVisible(true);
        onEnd();
    };
    play<action::PlayAvatarEffect>(reveal, "battle_summon");
}

// The buff layer and the front effect layer stay visible. `summonAppear` later shows all the
// layers again.
void BattleAvatar::summonDisappear() {
    for (Node* layer :
         {_effectBackLayer, _cloneLayer, _avatarLayer, _buffWordsLayer, _bubbleLayer}) {
        layer->setVisible(false);
    }
}

// The blood bar stays as it is. `showUp` undoes both changes.
void BattleAvatar::fadeOut() {
    _picture.card->setSpriteGray();
    _picture.energy->setVisible(false);
}

void BattleAvatar::showUp() {
    _picture.card->revertSprite();
    _picture.energy->setVisible(true);
}

void BattleAvatar::showBubble(Amount value, double coefficient, bool critical, int buffId) {
    const BattleNumberUtil::Look look{.prefix = hpFamily(value, coefficient),
                                      .critical = critical,
                                      .harmSource = BufferEffect::buffHarmSource(
                                          BattleConfig::getBufferDefineById(buffId).source),
                                      .flip = _needFlip};
    // Counted before the new number joins the layer: the first rises by 50, and one that finds two
    // others afloat rises by 150. Power numbers share the layer and count too.
    const auto afloat = static_cast<float>(_bubbleLayer->getChildren().size());
    floatNumber(BattleNumberUtil::getInstance().genArtNum(value, look), HP_RISE * (afloat + 1));
}

void BattleAvatar::showPowerBubble(Amount value, int buffId) {
    // Buffs with this effect show no power number.
    if (BattleConfig::getBufferDefineById(buffId).effect == BufferEffect::noBuffPower) return;
    const BattleNumberUtil::Look look{.prefix = BattleNumberUtil::POWER,
                                      .harmSource = BattleNumberUtil::POWER_ICON,
                                      .flip = _needFlip};
    floatNumber(BattleNumberUtil::getInstance().genArtNum(value, look), POWER_RISE);
}

void BattleAvatar::floatNumber(const engine::NodePtr& number, float rise) {
    using namespace engine::action;
    _bubbleLayer->addChild(number);
    number->setPosition(getAvatarPos(AvatarPosTypes::TOP_BACK) + NUMBER_OFFSET);
    number->setScale(0.5F);
    // The number grows from 0.5 to 1.1 while it rises for 0.2 seconds, stays for another 0.2 and
    // then removes itself, which also lowers the count that `showBubble` takes.
    number->runAction(sequence(parallel(moveBy(0.2s, {0, rise}), scaleTo(0.2s, 1.1F)), delay(0.2s),
                               removeSelf()));
}

void BattleAvatar::addBuff(int buffId, const Callback<>& onShown) {
    // After disposal no buff is added, but the callback runs at once so that its caller can go on.
    _disposed ? onShown() : _buffs.addBuff(buffId, onShown);
}

// The copy is built anew from the fighter's info, so a gray card or a hidden energy bar is not
// carried over. It stays on the clone layer until it is removed.
engine::NodePtr BattleAvatar::initCloneAvatar() {
    auto clone = makePictureGroup().root;
    _cloneLayer->addChild(clone);
    return clone;
}

void BattleAvatar::dispose() {
    // Leaving the parent may drop the last other reference, so this one keeps the avatar alive to
    // the end of the method.
    const auto self = shared_from_this();
    // Set before the actions finish, because their callbacks may start new ones. Those then
    // complete at once instead of entering `_running`.
    _disposed = true;
    removeFromParent();
    _buffs.dispose();
    // `finish` erases the action from `_running`. Looping over the list taken out of it keeps the
    // loop valid and holds each action until its turn is over.
    for (const auto& action : std::exchange(_running, {})) action->finish();
}

}  // namespace battle
