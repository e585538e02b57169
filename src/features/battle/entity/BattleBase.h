// One battle while it plays: its record, its place on the screen and its players. Callers only
// listen on it, for the events of `BattleEvent`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Signal.h"
#include "features/battle/flow/Battlefield.h"
#include "features/battle/record/BattleResult.h"
#include "foundation/common/Guard.h"
#include "foundation/common/MyEventDispatcher.h"

class Command;

namespace battle {

class BattleContainer;
class BattleDepthManager;
class BattleFighter;
class BattlePlayer;

/// A step that takes something up leaves its undoing with the battle's guard (`keep`), which is
/// released when the battle is over, however it ends.
class BattleBase final : public MyEventDispatcher, public Guarded, public Battlefield {
public:
    using Players = std::map<std::string, BattlePlayer*, std::less<>>;

    explicit BattleBase(BattleResult result);
    ~BattleBase() override;

    const BattleResult& battleResult() const { return _result; }

    /// Only the first call acts. `onOver` follows ON_BATTLE_DISPOSE.
    void play(Callback<> onOver = nullptr);
    /// Lets go of everything at once and in silence. Popping the scene is left to the caller.
    void stop();
    /// The last thing that a battle does.
    void reportDisposed(bool isCurUserWiner);

    Params getFilledBattleContent();

    void registerPlayer(std::unique_ptr<BattlePlayer> player);
    /// His fighters stay on the stage.
    void removePlayer(const BattlePlayer& player);
    BattlePlayer* getPlayerByName(std::string_view name) const;
    const Players& getPlayerList() const { return _players; }
    /// Null when the player or the fighter is not there.
    BattleFighter* findFighter(std::string_view playerName, int id) const;
    void reorderAllPlayer();

    void playRound(const RoundPtr& round, const Callback<>& onEnd) override;
    bool shiftPlayer(const ShiftAction& move, const Callback<>& onEnd) override;
    void deletePlayer(const std::string& name) override;

    /// For whoever checks the playback against the record.
    engine::Signal<const RoundResult&> roundStarted;
    engine::Signal<const RoundResult&> roundEnded;

private:
    /// After a failure it still disposes of the battlefield, so that the caller hears the end.
    void executeCommand(const std::shared_ptr<Command>& command, const Params& content);

    BattleResult _result;
    std::unique_ptr<BattleContainer> _container;
    std::unique_ptr<BattleDepthManager> _depthManager;
    /// Everyone who was ever registered.
    std::vector<std::unique_ptr<BattlePlayer>> _roster;
    Players _players;
    bool _started = false;
    Callback<> _onOver;
};

}  // namespace battle
