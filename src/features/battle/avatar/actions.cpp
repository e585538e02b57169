/*
 * Each action combines movies from the pool with changes to the avatar's own position, rotation
 * and scale. Frame events in a movie either pose the avatar through a table or trigger the next
 * stage, while timed moves do the work where no movie leads. Actions that others wait for report
 * their moment through `dispatchMoment`, at the start or at a chosen point. Movies in the effect
 * layers take offsets from the avatar, but those in the layer above all fighters need the avatar's
 * position.
 */
#include "features/battle/avatar/actions.h"

#include <algorithm>
#include <array>
#include <span>

#include "features/battle/config/RaceTypeConfig.h"
#include "features/battle/util/BattleUtil.h"
#include "foundation/util/blend/BlendDecorator.h"
#include "foundation/util/log.h"

namespace battle::action {

using namespace std::chrono_literals;
using namespace engine::action;
using engine::Vec2;

namespace {

/// How a frame event poses the avatar; what is absent stays as it is.
struct Pose {
    std::string_view event;
    /// From where the avatar stood when the movie started.
    std::optional<Vec2> offset = std::nullopt;
    std::optional<float> rotation = std::nullopt;
    std::optional<Vec2> scale = std::nullopt;
};

// Leaves the scale alone, so such a pose can run beside one that only scales.
constexpr Pose placed(std::string_view event, Vec2 offset, float rotation) {
    return {event, offset, rotation};
}

constexpr Pose sized(std::string_view event, float scale) {
    return {.event = event, .scale = Vec2(scale)};
}

constexpr Pose lifted(std::string_view event, float height, Vec2 scale) {
    return {.event = event, .offset = Vec2(0, height), .scale = scale};
}

// `CloseAttack` applies this pose by hand, without waiting for a frame event.
constexpr std::string_view START = "start";
// Each offset counts from the starting place and not from the pose before it. The last pose is not
// the resting one: it leaves the avatar at (7.45, -5.8), turned by 5.8.
constexpr std::array STRIKE{
    placed(START, {23.85, 43.2}, -15.5F),    placed("action2", {28.5, 32.25}, 2.5F),
    placed("action3", {31.05, 29.1}, 20.7F), placed("action4", {17.05, 10.5}, 19.5F),
    placed("action5", {2.9, -8.2}, 18.5F),   placed(END_EVENT, {7.45, -5.8}, 5.8F),
};
// The leap is highest at "up4", 48 above the ground, and "down3" restores both height and scale.
constexpr std::array CAST{
    Pose{.event = "up1", .scale = Vec2(0.87, 1.06)},
    lifted("up2", 25, {0.71, 1.2}),
    lifted("up3", 44, {1.2, 1.2}),
    lifted("up4", 48, {1.14, 1.14}),
    lifted("down1", 32, {1.09, 1.09}),
    lifted("down2", 16, {1.04, 1.04}),
    lifted("down3", 0, {1, 1}),
};
constexpr std::array GLOW{sized("big1", 1.1F), sized("big2", 1.23F), sized(END_EVENT, 1)};
constexpr std::array BLOCK{sized("action1", 0.9F), sized("action2", 1.08F), sized("action3", 1)};
// Does nothing until the end of the movie, then puts the avatar back in place and upright.
constexpr std::array STAND_FIRM{placed(END_EVENT, {0, 0}, 0)};
constexpr std::array SHAKE{
    placed("action1", {-34.35, -3.8}, 9.7F),
    placed("action2", {-11.65, -2.6}, 4.8F),
    placed("action3", {10.65, -0.85}, 0),
    placed(END_EVENT, {0, 0}, 0),
};

// The lengths of the movies' ranges, in frames.
constexpr int CAST_FRAMES = 25;
constexpr int IMPACT_FRAMES = 14;
constexpr int BLOCK_FRAMES = 14;
constexpr int IMMUNITY_FRAMES = 13;
constexpr int MISS_FRAMES = 20;
constexpr int COUNTER_FRAMES = 20;

/// A listener of frame events that takes the avatar through the poses.
auto posing(engine::Node& avatar, std::span<const Pose> poses) {
    // The origin is read when the listener is made, so make it before anything moves the avatar.
    // The span does not own its poses: pass only tables that outlive the listener, such as the
    // constants above.
    return [&avatar, poses, origin = avatar.getPosition()](std::string_view event) {
        const auto pose = std::ranges::find(poses, event, &Pose::event);
        if (pose == poses.end()) return;
        if (pose->offset) avatar.setPosition(origin + *pose->offset);
        if (pose->rotation) avatar.setRotation(*pose->rotation);
        if (pose->scale) avatar.setScale(*pose->scale);
    };
}

// Both ends belong to the range: index 2 with 25 frames gives 50 to 74.
FrameRange nthRange(int index, int frames) {
    return {index * frames, (index + 1) * frames - 1};
}

/// The plain range comes first, then one for each god type.
FrameRange rangeByGodType(const IdList& raceTypeIds, int frames) {
    const int godType = BattleUtil::checkTableMatch(raceTypeIds, GOD_RACE_TYPES);
    // A negative index is raised to 0, so it plays the first range.
    return nthRange(std::max(0, BattleUtil::indexOf(godType, GOD_RACE_TYPES)), frames);
}

/// For the movies above the fighters, which are never mirrored.
FrameRange rangeByTeam(const BattleAvatar& avatar, int frames) {
    return nthRange(avatar.needFlip() ? 1 : 0, frames);
}

}  // namespace

// The avatar first snaps back and tilts, then leaps from there. The target is absolute, so the
// snap does not shift the landing. The tilt of -15 remains and leads into the -15.5 with which the
// close attack starts.
void JumpTo::play() {
    avatar.setPosition(avatar.getPosition() + Vec2(-21.85, 2.6));
    avatar.setRotation(15);
    runMove(parallel(moveTo(0.2s, _target), rotateTo(0.2s, -15)));
}

// Both moves have absolute ends, so they undo the last pose of the strike whatever it was. The
// scale is not touched.
JumpBack::JumpBack(BattleAvatar& owner, Vec2 home)
    : Move(owner, parallel(moveTo(0.1s, home), rotateTo(0.1s, 0))) {}

void CloseAttack::play() {
    const auto pose = posing(avatar, STRIKE);
    // The listener was made before the first pose is applied; made afterwards, it would add the
    // offsets to a place that is already shifted.
    playMovie({.name = "avatar_close_attack", .layer = avatar.effectFrontLayer(), .onEvent = pose});
    pose(START);
    dispatchMoment();
}

RemoteAttack::RemoteAttack(BattleAvatar& owner, const IdList& raceTypeIds)
    : ActionBase(owner, BattleEffectEvent::ATTACK_EFFECT_START),
      _range(rangeByGodType(raceTypeIds, CAST_FRAMES)) {}

void RemoteAttack::play() {
    // The moment comes after 0.3 s, when the avatar is at its largest. It then holds for 0.5 s and
    // shrinks for 0.3 s, 1.1 s in all.
    runMove(sequence(scaleTo(0.3s, 1.2F), call(whileRunning([this] { dispatchMoment(); })),
                     delay(0.5s), scaleTo(0.3s, 1.0F)));
    // Both movies play the same range, so the layers behind and before the card show the same
    // type.
    playMovie({"avatar_remote_attack", avatar.effectBackLayer(), {0, -10}, _range});
    playMovie({"avatar_remote_attack_front", avatar.effectFrontLayer(), {0, 0}, _range});
}

void UseMagic::play() {
    const auto onEvent = [this, pose = posing(avatar, CAST)](std::string_view event) {
        pose(event);
        // The targets' effects start at the top of the leap.
        if (event == "up4") dispatchMoment();
    };
    playMovie({.name = "avatar_use_magic", .layer = avatar.effectFrontLayer(), .onEvent = onEvent});
}

void UniqueSkillEffect::play() {
    // Only the front movie drives the scale, which its end event sets back to 1; the one behind
    // the card has no listener.
    playMovie({.name = "avatar_uniqueskill_effect_front",
               .layer = avatar.effectFrontLayer(),
               .onEvent = posing(avatar, GLOW)});
    playMovie({"avatar_uniqueskill_effect_back", avatar.effectBackLayer()});
}

void CounterEffect::play() {
    playMovie({"battle_counter", avatar.movieLayerAbove(), avatar.getPosition(),
               rangeByTeam(avatar, COUNTER_FRAMES)});
}

void PlayAvatarEffect::play() {
    BlendDecorator::setBlendMode(playMovie({_movie, avatar.effectFrontLayer()}));
    // The moment comes as soon as the movie has started, so the numbers appear along with it.
    dispatchMoment();
}

AttackedEffect::AttackedEffect(BattleAvatar& owner, const IdList& attackerRaceTypeIds, bool close,
                               const SkillResult& result)
    : ActionBase(owner, BattleEffectEvent::ATTACKED_SHOW_BUBBLE),
      _impact(rangeByGodType(attackerRaceTypeIds, IMPACT_FRAMES)),
      _close(close),
      _miss(result.miss),
      _immunity(result.immunity),
      _critical(result.critical),
      _block(result.block) {}

void AttackedEffect::play() {
    // A close blow is felt at once. From afar the impact movie plays first, and its "effect" event
    // calls `react`; a range without that event would show no reaction.
    if (_close) return react();
    util::log::info("受击 远程", avatar.info().name());
    const auto onEvent = [this](std::string_view event) {
        if (event == "effect") react();
    };
    playMovie({"remote_attacked_effect", avatar.effectFrontLayer(), {0, 50}, _impact, onEvent});
}

void AttackedEffect::react() {
    util::log::info("受击 近程", avatar.info().name());
    // A miss outranks an immunity, and both outrank the blow, so a critical or blocked flag has no
    // effect beside them.
    if (_miss) {
        playMiss();
    } else if (_immunity) {
        playImmunity();
    } else {
        playBlow();
        // `_block` has three states: true adds the block movie, false makes the avatar shake, and
        // an empty one gives a blow with neither.
        if (_block == true) playBlock();
    }
    dispatchMoment();
}

// Being critical changes the movie of a close blow only; a remote one looks the same either way.
void AttackedEffect::playBlow() {
    const char* closeBlow = _critical ? "battle_bebighit" : "battle_behit";
    playMovie({.name = _close ? closeBlow : "battle_behit_remote",
               .layer = avatar.effectFrontLayer(),
               .onEvent = _block == false ? posing(avatar, SHAKE) : posing(avatar, STAND_FIRM)});
}

// This movie's poses only scale, while the blow's poses beside it only move and turn, so the two
// listeners do not disturb each other.
void AttackedEffect::playBlock() {
    playMovie({"battle_block", avatar.movieLayerAbove(), avatar.getPosition(),
               rangeByTeam(avatar, BLOCK_FRAMES), posing(avatar, BLOCK)});
}

void AttackedEffect::playMiss() {
    playMovie({"battle_miss", avatar.movieLayerAbove(), avatar.getPosition(),
               rangeByTeam(avatar, MISS_FRAMES)});

    const float forward = avatar.needFlip() ? -1 : 1;
    const engine::NodePtr clone = avatar.initCloneAvatar();
    clone->setPositionX(-30);
    // The three steps add up to zero: the left team goes to -40, then +6, then 0, and the right
    // team mirrors this. The callbacks own the clone, so it still exists when it is removed after
    // 0.2 s.
    runMove(sequence(moveBy(0.1s, {-40 * forward, 0}), call([clone] { clone->setPositionX(30); }),
                     moveBy(0.1s, {46 * forward, 0}), call([clone] { clone->removeFromParent(); }),
                     moveBy(0.05s, {-6 * forward, 0})));
}

// The right team plays frames 0 to 12 and the left team 13 to 25.
void AttackedEffect::playImmunity() {
    // Unlike in the other movies, the right team's range comes first.
    playMovie({.name = "battle_immunity",
               .layer = avatar.effectFrontLayer(),
               .range = nthRange(avatar.needFlip() ? 0 : 1, IMMUNITY_FRAMES)});
}

}  // namespace battle::action
