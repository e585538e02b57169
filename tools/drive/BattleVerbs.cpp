// Starting battles, which no screen of their own does, and following them as they play.

#include "connection/session.h"
#include "features/battle/BattleActivity.h"
#include "features/battle/BattleManager.h"
#include "shell/activity/ActivityLoader.h"
#include "standin/battle/ScriptedRecords.h"
#include "standin/battle/WildTeams.h"
#include "tools/drive/BattleAudit.h"
#include "tools/drive/Verbs.h"

namespace drive {
namespace {

using battle::BattleManager;

/// Audits every battle of this run of the client, from the first battle verb on.
class Spectator {
public:
    // Returns the Spectator held in the engine's Context and makes it on first use. Each battle
    // verb calls this before it does its own work, so the poller is in place before the verb can
    // start a battle.
    static Spectator& of(Stage& stage) {
        auto* spectator = engine::Context::find<Spectator>();
        return spectator ? *spectator : engine::Context::emplace<Spectator>(stage);
    }

    explicit Spectator(Stage& stage) : _stage(stage) {}

    /// Of the latest battle.
    int roundsStarted() const { return _audit ? _audit->roundsStarted() : 0; }
    // Returns a copy, because the next battle replaces the audit that owns the string.
    std::string story() const { return _audit ? _audit->story() : ""; }

private:
    // Runs on each poll and attaches an audit to a running battle that has none yet. While
    // _watched is alive the current battle is already covered, and a second audit would reset its
    // count and story.
    bool look() {
        battle::BattleBase* running = BattleManager::getInstance().runningBattle();
        if (!running || !_watched.expired()) return false;
        // Replaces the audit of the battle before, so the round count and the story start afresh.
        // Complaints end up among the stage's problems.
        _audit.emplace(*running, [this](auto fault) { _stage.problems().push_back(fault); });
        // The token marks the battle's lifetime; its value means nothing. Once this function
        // returns, only the subscription that the battle keeps owns it, so _watched expires when
        // the battle lets go of that. Comparing battle pointers instead could mistake a new battle
        // at a reused address for the old one.
        const auto token = std::make_shared<bool>();
        _watched = token;
        running->keep(engine::Subscription([token] {}));
        return false;
    }

    Stage& _stage;
    std::optional<BattleAudit> _audit;
    /// Expires when the audited battle is over.
    std::weak_ptr<void> _watched;
    // Declared last so that it is made after the members that look() uses, and destroyed before
    // them.
    engine::Subscription _poller =
        engine::Director::getInstance().addPoller([this] { return look(); });
};

// Reads the seed, then an optional outcome, then an optional "pets" with its number, in that
// order: "7 win pets 3". After "pets 3", a "win" would stay unread. Without these words the duel
// keeps its defaults.
nxq::Value readSeededRecord(Stage& stage, Words& words) {
    using enum standin::BattleOutcome;
    standin::SeededDuel duel{session().nickName, static_cast<unsigned>(words.integer())};
    if (words.accept("win")) duel.outcome = LEFT_WINS;
    if (words.accept("lose")) duel.outcome = RIGHT_WINS;
    if (words.accept("draw")) duel.outcome = NO_WINNER;
    if (words.accept("pets")) duel.pets = words.integer();
    return standin::seededRecord(stage.server().world(), duel);
}

nxq::Value readRecord(Stage& stage, Words& words) {
    const std::string& user = session().nickName;
    if (words.accept("showcase")) return standin::showcaseRecord(user);
    if (words.accept("lines")) return standin::threeLineRecord(user);
    if (words.accept("empty")) return standin::emptyFlowRecord(user);
    if (words.accept("malformed")) return standin::malformedRecord(user);
    if (words.accept("seed")) return readSeededRecord(stage, words);
    if (words.accept("file")) return nxq::Value::parse(standin::readFile(words.word()));
    throw Failure("that names no record");
}

void playRecord(Stage& stage, Words& words) {
    // Read in full first, so a record that cannot be read starts no battle.
    const nxq::Value record = readRecord(stage, words);
    BattleManager::getInstance().playBattleResult(record);
}

void answerWithRecord(Stage& stage, Words& words) {
    // Taken in a statement of its own because the command comes before the record in the step, and
    // C++ does not fix the order in which a call's arguments are evaluated.
    const std::string command = words.word();
    stage.server().answer(command, {{"br", readRecord(stage, words)}});
}

void pushRecord(Stage& stage, Words& words) {
    const std::string command = words.word();
    stage.server().push(command, {{"br", readRecord(stage, words)}});
}

}  // namespace

void addBattleVerbs(Verbs& verbs) {
    // Registers a verb that sets up the Spectator before it acts. The inner lambda copies act,
    // since the parameter is gone when the verb runs; a plain function pointer accepts only
    // lambdas without captures.
    const auto action = [&](const std::string& name, void (*act)(Stage&, Words&)) {
        verbs.action("battle " + name, [act](Stage& stage, Words& words) {
            Spectator::of(stage);
            act(stage, words);
        });
    };
    action("test", [](Stage& stage, Words&) {
        stage.deliver([] { ActivityLoader::startActivity("battleActivity"); });
    });
    action("wild", [](Stage&, Words&) { battle::BattleActivity::fightWildPet(); });
    action("play", playRecord);
    action("answer", answerWithRecord);
    action("push", pushRecord);

    verbs.condition("battle", [](Stage& stage, Words&) {
        Spectator::of(stage);
        const bool running = BattleManager::getInstance().runningBattle() != nullptr;
        return Finding{running, running ? "a battle" : "no battle"};
    });
    // Holds from the start of the given round on, not just during it: with 3 asked for, rounds 3,
    // 4 and 5 all pass. The count stays after the battle ends.
    verbs.condition("battle round", [](Stage& stage, Words& words) {
        const int started = Spectator::of(stage).roundsStarted();
        return Finding{started >= words.integer(), fmt::format("round {}", started)};
    });
    // The whole story must match, so a story with spaces has to be one quoted word, such as "xx
    // leave+move".
    verbs.condition("battle story", [](Stage& stage, Words& words) {
        const std::string story = Spectator::of(stage).story();
        return Finding{story == words.word(), story};
    });
}

}  // namespace drive
