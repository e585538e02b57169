/*
 * Keeps the tower's whole flow in one long-lived object. A call to show presents spoils waiting
 * for this user, reopens the current run, or loads pictures, pets and tower info in turn and hands
 * them to decide. From there the way leads through the price panel or straight to the formation
 * check, then to startRun, and the controller reports its end to endRun. The open guard is taken
 * in show and cleared in decide or by the callback of the reopened run or spoils panel, so a
 * second tap in between does nothing.
 */
#include "features/warrior/view/dialog.h"

#include "connection/session.h"
#include "features/pet/PetService.h"
#include "features/tactic/helper/data.h"
#include "features/warrior/helper/data.h"
#include "features/warrior/view/RunController.h"
#include "features/warrior/view/SpoilsPanel.h"
#include "features/warrior/view/StartPanel.h"
#include "foundation/dialog/OpenGuard.h"
#include "foundation/ui/uihelper.h"

namespace warrior::dialog {
namespace {

using Ending = RunController::Ending;

/// Who entered the tower. A run, and even more its spoils, may outlast the player's login.
struct Visitor {
    std::string userName;
    pet::PetList pets;
};

// The pets travel with the spoils, so SpoilsPanel gets the list that was loaded when the run was
// offered.
struct Outcome {
    Visitor visitor;
    Spoils spoils;
};

void showNoFloorHint() {
    const auto hint = engine::Layout::require("warrior/HintLayer2.csb");
    // The dialog opens here, while the listener's capture is being built, so that the button has
    // something to close.
    uihelper::addNodeClickEventListener(hint->child("Button_1"),
                                        [dialog = modal::create(hint)] { dialog.close(); });
}

class Tower : public engine::Singleton<Tower> {
public:
    void show(Callback<> onStopped) {
        if (!_openGuard.tryOpen()) return;
        // Replaces the callback of the last accepted call, even by an empty one. A call that the
        // guard turns away leaves it as it was.
        _onStopped = std::move(onStopped);

        // Another user's spoils stay in the slot, and the call goes on to the run or a new offer.
        // The exchange empties the slot first, so spoils are shown only once.
        if (_pending && _pending->visitor.userName == session().userName)
            showSpoils(*std::exchange(_pending, std::nullopt));
        else if (_run)
            _run->reopen([this] { _openGuard.clear(); });
        else
            load();
    }

    const std::vector<int>& getJoinedPetIds() const { return _joinedPetIds; }

    void shutdown() { _run.reset(); }

private:
    void load() {
        // Each step carries the indicator's count on, and releases it by being dropped.
        const auto enter = modal::opening().guarded(
            modal::holdLoading(), [this](const pet::PetList& pets, nxq::View reply) {
                decide(TowerInfo::parse(reply), {session().userName, pets});
            });
        const auto askInfo = [enter](const pet::PetList& pets) {
            helper::data::getTowerInfo([enter, pets](nxq::View reply) { enter(pets, reply); });
        };
        resource::manager::loadImageAsync(SHEETS, modal::opening().guarded([askInfo] {
            pet::PetService::getInstance().getMyPets(askInfo);
        }));
    }

    void decide(const TowerInfo& info, const Visitor& visitor) {
        _openGuard.clear();
        const auto price = info.price();
        // Copies info and visitor, since StartPanel may call this after both references have
        // ended.
        const auto start = [=, this] { checkFormation(info, visitor); };
        // An empty price must be ruled out first, because the last branch dereferences it.
        if (!price)
            uihelper::createMessageBox("自动挑战次数已经用完啦！");
        else if (info.mf <= 0)
            showNoFloorHint();
        else if (info.at > 0)
            start();
        else
            modal::create(engine::create<StartPanel>(info.mf, *price, start),
                          {.showCloseButton = true});
    }

    /// No indicator shows, but touches wait until the run is asked for: another tap on the tower
    /// meanwhile could buy a second one.
    void checkFormation(const TowerInfo& info, const Visitor& visitor) {
        // The first callback below takes a copy of begin, so the busy hold spans both requests and
        // ends when the last copy is dropped.
        const auto begin =
            Guarded::holding(modal::holdBusy(), [=, this](const tactic::FormationData& formations) {
                // The check has just found it, from the same data.
                if (const tactic::FormationRecord* current = formations.current()) {
                    startRun(info, visitor, *current);
                }
            });
        tactic::helper::data::checkCanBattle(
            [begin] { tactic::helper::data::getFormationData(begin); },
            [] { uihelper::createMessageBox("你的阵型中没有精灵哦！\n赶紧布置战术吧！"); });
    }

    void startRun(const TowerInfo& info, const Visitor& visitor,
                  const tactic::FormationRecord& formation) {
        for (const int id : tactic::parsePositions(formation.ps)) {
            if (id > 0) _joinedPetIds.push_back(id);
        }
        _run = std::make_unique<RunController>(
            info, [this, visitor](Ending ending) { endRun(ending, visitor); });
        // Started only once it is stored: endRun reads _run, and an ending reported from inside
        // start would otherwise find it null.
        _run->start();
    }

    void endRun(Ending ending, const Visitor& visitor) {
        // Everything needed is taken from the controller before the reset. The visitor is copied
        // too, because the reference leads into the callback given to the controller and may die
        // with it.
        const bool watched = _run->isShowing();
        Outcome outcome{visitor, _run->getSpoils()};
        _run.reset();
        _joinedPetIds.clear();
        // Sent after the run and the pet list are gone, so a listener that calls getJoinedPetIds
        // gets an empty list.
        bus().dispatchEvent(WarriorStopEvent(WarriorStopEvent::STOP));

        // Other endings leave the spoils of an earlier run waiting.
        if (ending == Ending::STOPPED) {
            _pending.reset();
            if (watched)
                showSpoils(std::move(outcome));
            else
                _pending = std::move(outcome);
        }
        // Comes after the slot is filled, so a callback that calls show can find the spoils.
        if (!watched && ending != Ending::REFUSED) _onStopped();
        releaseSheets();
    }

    void showSpoils(Outcome outcome) {
        modal::create(engine::create<SpoilsPanel>(std::move(outcome.spoils),
                                                  std::move(outcome.visitor.pets),
                                                  [this] { _openGuard.clear(); }));
    }

    OpenGuard _openGuard;
    Callback<> _onStopped;
    std::unique_ptr<RunController> _run;
    std::vector<int> _joinedPetIds;
    std::optional<Outcome> _pending;
    // Drops only the callback: the run goes on, and waiting spoils are kept for their user.
    engine::Subscription _kickOut = message::helper::addSocketEventHandler(
        message::helper::ONLINE_STATE_CHANGED_KICKOUT, [this] { _onStopped = nullptr; });
};

}  // namespace

void show(Callback<> onStopped) {
    Tower::getInstance().show(std::move(onStopped));
}

// Returns a copy, so the caller's list stays intact when endRun clears the original.
std::vector<int> getJoinedPetIds() {
    return Tower::getInstance().getJoinedPetIds();
}

}  // namespace warrior::dialog
