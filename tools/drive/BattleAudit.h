// Follows a battle as it plays, for journeys and tests alike.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Clock.h"
#include "features/battle/BattleEvent.h"
#include "features/battle/entity/BattleBase.h"
#include "features/battle/entity/BattleFighter.h"

namespace drive {

/// Complains unless each round leaves its fighters, and their bars, at the record's final values.
class BattleAudit : private Guarded {
public:
    using Complaint = std::function<void(std::string)>;

    // The handlers capture this, so the audit must stay at one address while its subscriptions
    // live. Spectator therefore builds it in place inside an optional.
    BattleAudit(battle::BattleBase& fight, Complaint complain)
        : _battle(fight), _complain(std::move(complain)) {
        using battle::BattleSyncEvent;
        keep(fight.roundStarted.connect([this](const auto&) { noteRound(); }));
        keep(fight.roundEnded.connect([this](const auto& round) { check(round); }));
        keep(fight.addEventListener(BattleSyncEvent::PLAYER_SHIFT, [this] { note("move"); }));
        keep(fight.addEventListener(BattleSyncEvent::PLAYER_DELETE, [this] { note("leave"); }));
    }

    int roundsStarted() const { return _rounds; }

    /// What has happened, frame by frame: "xxx xxx leave+move xx", where each x starts a round.
    const std::string& story() const { return _story; }

private:
    void noteRound() {
        ++_rounds;
        note("x");
    }

    // Appends one event and picks its separator from the time of the last one. Two rounds starting
    // in one frame give "xx", in two frames "x x"; a move in the same frame as a leave gives
    // "leave+move". An empty story gets no separator, whatever the clock says.
    void note(std::string_view what) {
        const auto now = engine::Clock::getInstance().now();
        // exchange() stores the new time and hands back the old one, so this must run once for
        // each note.
        const bool sameFrame = std::exchange(_lastNote, now) == now;
        const bool sameTick = sameFrame && what == "x" && _story.ends_with('x');
        if (!_story.empty() && !sameTick) _story += sameFrame ? '+' : ' ';
        _story += what;
    }

    void check(const battle::RoundResult& round) const {
        check(round.sourcePlayerName, round.sourceCharacterId, round.sourceSkillNumResult);
        for (const battle::SkillResult& target : round.targetSkillResults) {
            check(target.targetPlayerName, target.targetCharacterId, target.numResult);
        }
    }

    void check(const std::string& player, int id,
               const std::optional<battle::SkillNumResult>& numbers) const {
        const battle::BattleFighter* fighter = _battle.findFighter(player, id);
        // A fighter that is no longer found, or that the record gives no numbers for, has nothing
        // to be compared with.
        if (!fighter || !numbers) return;
        // A final value that the record leaves out is replaced by the fighter's own, so that only
        // the bar can then disagree.
        const auto hp = numbers->finalHp.value_or(fighter->curHp());
        const auto power = numbers->finalPower.value_or(fighter->curPower());
        const battle::BattleAvatar& avatar = fighter->avatar();
        if (fighter->curHp() == hp && fighter->curPower() == power &&
            shows(avatar.getBlood(), hp, fighter->info().maxHp()) &&
            shows(avatar.getEnergy(), power, 100) && avatar.isFadedOut() == (hp == 0)) {
            return;
        }
        _complain(
            fmt::format("after round {}, fighter {} of {} has {} HP ({}%) and {} power ({}%), "
                        "not {} and {}, or the wrong look",
                        _rounds, id, player, fighter->curHp(), avatar.getBlood(),
                        fighter->curPower(), avatar.getEnergy(), hp, power));
    }

    // Compares a bar's percentage with part of whole: 30 of 120 must show 25. The share is
    // clamped, so power 130 of 100 must show 100, and a whole of 0 counts as an empty bar. The
    // tolerance absorbs rounding.
    static bool shows(double percent, battle::Amount part, battle::Amount whole) {
        const double share = whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0;
        return std::abs(percent - 100 * std::clamp(share, 0.0, 1.0)) < 0.01;
    }

    // Followed only in check(), which the battle's own roundEnded signal calls. Spectator keeps
    // the audit for its count and story after the battle is over, so roundsStarted() and story()
    // must not touch this.
    battle::BattleBase& _battle;
    Complaint _complain;
    int _rounds = 0;
    std::string _story;
    std::chrono::nanoseconds _lastNote{};
};

}  // namespace drive
