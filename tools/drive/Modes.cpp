#include "tools/drive/Modes.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/geometric.hpp>

#include "connection/message/helper.h"
#include "engine/input/TouchDispatcher.h"
#include "foundation/dialog/modal.h"
#include "tools/drive/Nodes.h"

namespace drive {
namespace {

using nxq::Value;
using namespace std::chrono_literals;

/// How many tries it may take to get back to the town: each is a tap on a way out.
constexpr int WAYS_OUT = 24;
/// Ways out of a dialog or a panel, tried in order, and last the town's folded icons unfolded.
constexpr std::string_view EXITS[] = {
    "tap \"确定\"", "tap zhidaole", "tap closeDialog", "tap btnClose", "tap close",
    "tap btnOk",    "tap ok",       "tap Button_1",    "tap \"取消\"", "tap material_container",
    "tap \"展开\"",
};
/// The pack shows its pets; after a damaged list of pets it may show none.
constexpr std::string_view PETS_SHOWN = "expect node listview/1";
constexpr std::string_view PACK_SHOWN = "expect node listview";
/// As long as a journey's `tap` holds its touch.
constexpr auto TAP_TIME = 50ms;
/// A damaged list is this long, and a damaged text this many bytes.
constexpr std::size_t HUGE_SIZE = 20'000;

/// Runs a step, and tells whether it held instead of failing the journey.
bool attempt(const Verbs& verbs, Stage& stage, std::string_view line) {
    try {
        verbs.run(stage, line);
        return true;
    } catch (const Failure&) {
        engine::TouchDispatcher::getInstance().touchCancelled();
        return false;
    }
}

bool shows(Stage& stage, std::string_view text) {
    if (!stage.isRunning()) return false;
    const auto texts = shownTexts(stage.scene());
    return std::ranges::any_of(
        texts, [&](const std::string& each) { return each.find(text) != std::string::npos; });
}

/// The town's HUD is up, whatever covers it.
bool townShows(Stage& stage) {
    if (!stage.isRunning()) return false;
    return std::ranges::any_of(stage.scene().getChildren(), [](const auto& child) {
        return child->getName() == "base_hudLayer" && isShown(*child);
    });
}

/// The commands of `requests` from `first` on.
std::set<std::string> commandsOf(const std::vector<standin::Received>& requests, std::size_t first,
                                 std::size_t end) {
    std::set<std::string> commands;
    for (std::size_t i = first; i < std::min(end, requests.size()); ++i) {
        commands.insert(requests[i].command);
    }
    return commands;
}

/// What play-time accounting sends on its own clock whenever the player idles or plays on.
constexpr std::array<std::string_view, 4> PLAY_TIME_COMMANDS{"55_1", "55_2", "55_6", "55_7"};

/// What the client asks for by itself: on its way to the town, as the pack opens, or on the clock
/// of its play time. Any other command is an action (a claim, a purchase), which only a player's
/// touch sends.
std::set<std::string> loadsOf(const std::vector<standin::Received>& requests, std::size_t townAt,
                              std::size_t packAt) {
    std::set<std::string> loads(PLAY_TIME_COMMANDS.begin(), PLAY_TIME_COMMANDS.end());
    loads.merge(commandsOf(requests, 0, townAt));
    loads.merge(commandsOf(requests, packAt, requests.size()));
    return loads;
}

/// The scenario that sent the latest request.
std::string latestAccount(Stage& stage) {
    const auto& requests = stage.server().received();
    for (const auto& request : std::views::reverse(requests)) {
        if (!request.account.empty()) return request.account;
    }
    return "veteran";
}

/// Gets back to the town by the ways out that a player has, logging in as `account` if the login
/// screen comes, and opens the pack there. `atTown` sees the town of that login each time before
/// the pack is tapped. Returns the index in `received` of the first request after the tap that
/// opened it.
std::size_t openPack(const Verbs& verbs, Stage& stage, const std::string& account,
                     std::string_view proof = PETS_SHOWN,
                     const std::function<void()>& atTown = nullptr) {
    if (!stage.isRunning()) verbs.run(stage, "start");
    bool loggedIn = false;
    for (int round = 0; round < WAYS_OUT; ++round) {
        // A box may end the app (the newbie task is not done), and the player starts it again.
        if (attempt(verbs, stage, "expect ended")) verbs.run(stage, "restart");
        attempt(verbs, stage,
                "await no battle");  // A battle plays to its end before it can be left.
        verbs.run(stage, "wait 1s");
        if (atTown && loggedIn && attempt(verbs, stage, "expect node base_hudLayer")) atTown();
        const std::size_t tapped = stage.server().received().size();
        if (attempt(verbs, stage, "expect no loading") && attempt(verbs, stage, "tap jinglin") &&
            attempt(verbs, stage, "wait 2s") && attempt(verbs, stage, proof)) {
            return tapped;
        }
        const bool atLogin = attempt(verbs, stage, "expect dialogs 0") &&
                             attempt(verbs, stage, "expect node account") &&
                             attempt(verbs, stage, "expect no node base_hudLayer");
        if (atLogin) {
            verbs.run(stage, "login " + account);
            loggedIn = true;
            continue;
        }
        std::ranges::find_if(EXITS,
                             [&](std::string_view exit) { return attempt(verbs, stage, exit); });
    }
    throw Failure("the pack does not open: the screen cannot be left, or the pack is broken");
}

/// The run's problems so far, as a failure.
void refuse(Stage& stage, std::string_view when) {
    if (stage.problems().empty()) return;
    throw Failure(fmt::format("{}: {}", when, stage.problems().front()));
}

std::size_t countOf(Stage& stage, const std::string& command) {
    return std::ranges::count(stage.server().received(), command, &standin::Received::command);
}

constexpr auto TIME_REPORT = "55_2";
constexpr auto PAUSE_REPORT = "55_6";
constexpr auto CHATTER_PERIOD = 2s;
/// How long a withheld reply may hold the screen, online, before the player is freed and told.
constexpr auto GIVING_UP_BOUND = 20s;

/// While a reply is kept back, the server goes on talking, as it does when a tower run or a swim
/// goes on behind, with a time report, which the client takes in any state. A command other than
/// the one withheld, so that nothing answers it.
standin::Timer chatterWhileWithholding(standin::Server& server, const std::string& withheld) {
    const bool report = withheld != TIME_REPORT;
    return server.chatter(CHATTER_PERIOD, report ? TIME_REPORT : PAUSE_REPORT, [&server, report] {
        return report ? Value{{"t", server.world().now()}} : Value::object();
    });
}

/// A node that a touch reached as it began, and where it stood then.
struct Reached {
    std::weak_ptr<const engine::Node> node;
    std::string name;
    engine::Transform toWorld;
};

/// What took the touch under way.
std::vector<Reached> reachedNow() {
    std::vector<Reached> reached;
    for (const engine::Node* node : engine::TouchDispatcher::getInstance().getClaimants()) {
        reached.push_back({node->weak_from_this(), node->getName(), node->getWorldTransform()});
    }
    return reached;
}

/// A dialog's backdrop takes every touch that its dialog leaves: a touch that only it took is no
/// tap of a control.
bool tookAsTap(const std::vector<Reached>& reached) {
    return std::ranges::any_of(reached, [](const Reached& each) { return each.name != "dialog"; });
}

/// A double tap: what each touch reached, and the actions (commands not among `loads`) that each
/// sent.
struct DoubleTap {
    std::vector<Reached> first;
    std::vector<Reached> second;
    std::set<std::string> sentFirst;
    std::vector<std::string> sentSecond;

    /// An action of the first that the second sent again, if any.
    std::optional<std::string> repeatedAction() const {
        const auto again = std::ranges::find_if(
            sentSecond, [&](const std::string& each) { return sentFirst.contains(each); });
        return again == sentSecond.end() ? std::nullopt : std::optional(*again);
    }

    /// Why the second touch reached what it must not: a node that did not take the first, or has
    /// moved since it began, if any.
    std::optional<std::string> reachedAnew() const {
        for (const Reached& each : second) {
            const auto locked = each.node.lock();
            const auto before = std::ranges::find_if(
                first, [&](const Reached& old) { return old.node.lock() == locked; });
            if (before == first.end()) {
                return fmt::format("reached \"{}\", which did not take the first", each.name);
            }
            // As the dispatcher judges it: the point under the finger has shifted.
            const engine::Vec2 at = engine::TouchDispatcher::getInstance().getTouch().start;
            const engine::Vec2 then = before->toWorld.apply(each.toWorld.unapply(at));
            if (glm::distance(then, at) > engine::DOUBLE_TAP_SHIFT) {
                return fmt::format("reached \"{}\", which has moved since the first began",
                                   each.name);
            }
        }
        return std::nullopt;
    }
};

/// Presses with `press` ("press PLACE"), lifts after a tap's time, and presses again at the same
/// point `gap` after the lift, inside the double-tap window, then lifts.
DoubleTap tapTwice(const Verbs& verbs, Stage& stage, std::string_view press,
                   std::chrono::nanoseconds gap, const std::set<std::string>& loads) {
    DoubleTap tap;
    bool second = false;
    const struct Unwatch {
        Stage& stage;
        ~Unwatch() { stage.watch(nullptr); }
    } unwatch{stage};
    stage.watch([&](const standin::Received& request) {
        if (request.extension == 0 || loads.contains(request.command)) return;
        if (second) {
            tap.sentSecond.push_back(request.command);
        } else {
            tap.sentFirst.insert(request.command);
        }
    });
    const auto& clock = engine::Clock::getInstance();
    verbs.run(stage, press);
    tap.first = reachedNow();
    verbs.run(stage, fmt::format("wait {:.3f}s", engine::Seconds(TAP_TIME).count()));
    const auto ended = clock.now();
    verbs.run(stage, fmt::format("release {:.3f}s", engine::Seconds(gap).count()));
    if (clock.now() - ended >= engine::DOUBLE_TAP_TIME) {
        throw Failure("the second touch would begin after the double-tap window");
    }
    second = true;
    verbs.run(stage, "press");
    tap.second = reachedNow();
    verbs.run(stage, fmt::format("wait {:.3f}s", engine::Seconds(TAP_TIME).count()));
    verbs.run(stage, "release");
    return tap;
}

/// The latest gap after the first touch's lift at which the second still begins inside the
/// window, on the journey's stepped clock.
constexpr std::chrono::nanoseconds LATEST_GAP = engine::DOUBLE_TAP_TIME - 2 * engine::FRAME_TIME;

class FaultMode : public Mode {
public:
    FaultMode(std::string kind, std::string at) : _kind(std::move(kind)), _at(std::move(at)) {}

    void arm(Stage& stage) override {
        stage.server().withhold(_at);
        stage.watch([this, &stage](const standin::Received& request) {
            if (request.command == _at && !_applied) apply(stage, request);
        });
    }

    bool fired(Stage& stage) override {
        if (!_applied && townShows(stage)) {
            if (!_townAt) _townAt = stage.server().received().size();
            _townAccounts.insert(latestAccount(stage));
        }
        return _applied;
    }

    void finish(const Verbs& verbs, Stage& stage) override {
        stage.watch(nullptr);
        const std::size_t sent = countOf(stage, _at);
        if (_kind == "drop") {
            verbs.run(stage, "wait 30s");
        } else if (_kind == "mute") {
            verbs.run(stage, "wait 60s");
            stage.server().mute(false);
        } else if (_kind == "withhold") {
            awaitGivingUp(verbs, stage);
        } else {
            verbs.run(stage, "wait 2s");
        }
        refuse(stage, "after the fault");
        // Nobody has touched anything since: a second request would be the client's own.
        if (sentAgain(stage, sent)) {
            throw Failure(fmt::format("{} was sent again after the fault", _at));
        }
        // The player logs in again as the fault's account, if it had come to its town: some
        // (one whose newbie task is not done) never can. A kick-out takes another.
        const std::string again = _townAccounts.contains(_first) ? _first : "veteran";
        const std::string account = _kind != "kick"       ? again
                                    : _first == "veteran" ? "second"
                                                          : "veteran";
        const auto refuseFirst = [&] {
            if (_kind == "kick") refuseTraces(stage, stage.server().identity(_first));
        };
        const std::size_t packAt = openPack(verbs, stage, account, PETS_SHOWN, refuseFirst);
        refuseFirst();
        refuseRepeat(stage, sent, packAt);
        _chatter.reset();
    }

    std::string describe() const override { return fmt::format("{} at {}", _kind, _at); }

private:
    void apply(Stage& stage, const standin::Received& request) {
        _applied = true;
        _first = request.account.empty() ? latestAccount(stage) : request.account;
        if (_kind == "withhold") _chatter = chatterWhileWithholding(stage.server(), _at);
        if (_kind == "drop") stage.server().drop();
        if (_kind == "mute") stage.server().mute(true);
        if (_kind == "kick") stage.server().kickOut();
    }

    /// A wait that holds the screen ends within a bound, however the server talks on meanwhile,
    /// and the player is told.
    void awaitGivingUp(const Verbs& verbs, Stage& stage) const {
        const auto held = [&] { return stage.isRunning() && modal::loadingCount() > 0; };
        const bool heldAtFirst = held();
        bool told = false;
        for (auto waited = 0s; waited < GIVING_UP_BOUND && stage.isRunning(); waited += 1s) {
            told = told || shows(stage, GAVE_UP);
            if (heldAtFirst && told && !held()) return;
            verbs.run(stage, "wait 1s");
        }
        if (held()) {
            throw Failure(fmt::format("the screen takes no touch {}s after {} was left unanswered",
                                      GIVING_UP_BOUND.count(), _at));
        }
        if (heldAtFirst && !told) {
            throw Failure(
                fmt::format("the screen was freed after {} was left unanswered, but "
                            "the player was not told \"{}\"",
                            _at, GAVE_UP));
        }
    }

    /// Whether the client sent the fault's command again after its first `sent` requests of it.
    /// The play-time clock's commands it sends by itself: one that follows another of the clock's
    /// (a pause after a resume) is new, not the first sent again.
    bool sentAgain(Stage& stage, std::size_t sent) const {
        const bool clock = std::ranges::find(PLAY_TIME_COMMANDS, _at) != PLAY_TIME_COMMANDS.end();
        std::size_t seen = 0;
        for (const auto& request : stage.server().received()) {
            if (request.command == _at && ++seen > sent) return true;
            const bool clockMoved =
                clock &&
                std::ranges::find(PLAY_TIME_COMMANDS, request.command) != PLAY_TIME_COMMANDS.end();
            if (seen >= sent && request.command != _at && clockMoved) return false;
        }
        return false;
    }

    static void refuseTraces(Stage& stage, const standin::Identity& first) {
        for (const std::string& trace : {first.nickName, first.userName}) {
            if (!trace.empty() && shows(stage, trace)) {
                throw Failure(fmt::format("the second account sees \"{}\" of the first", trace));
            }
        }
    }

    /// An action (a claim, a purchase) is sent only by a player's touch, and none came on the way
    /// back. What the client asks for on its way to the town, or when the pack opens, it may ask
    /// again after a new login.
    void refuseRepeat(Stage& stage, std::size_t sent, std::size_t packAt) const {
        const auto& requests = stage.server().received();
        const bool isLoad = !_townAt || loadsOf(requests, *_townAt, packAt).contains(_at);
        if (!isLoad && countOf(stage, _at) > sent) {
            throw Failure(fmt::format("{} was sent again on the way back to the pack", _at));
        }
    }

    static constexpr std::string_view GAVE_UP = "网络连接失败，请稍候重试";

    std::string _kind;
    std::string _at;
    bool _applied = false;
    standin::Timer _chatter;
    std::string _first;
    /// How many requests had come when the town first showed, before the fault.
    std::optional<std::size_t> _townAt;
    /// The accounts whose town showed before the fault.
    std::set<std::string> _townAccounts;
};

/// The members and items of a message, as JSON pointers, outermost first. Of a list, only its
/// first item is gone into: its other items are alike (a list of pets gives one pet's fields).
void gatherPointers(const Value& value, const Value::json_pointer& at,
                    std::vector<Value::json_pointer>& found) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (key == "_cmd") continue;
            found.push_back(at / key);
            gatherPointers(member, at / key, found);
        }
    } else if (value.is_array() && !value.empty()) {
        found.push_back(at / 0);
        gatherPointers(value[0], at / 0, found);
    }
}

Value damaged(const Value& value, std::string_view kind) {
    if (kind == "type") {
        if (value.is_string()) return 7;
        if (value.is_number() || value.is_boolean()) return "x7";
        return value.is_array() ? Value("x7") : Value::array({7});
    }
    if (kind == "empty") {
        if (value.is_array()) return Value::array();
        if (value.is_object()) return Value::object();
        return value.is_string() ? Value("") : Value(0);
    }
    if (kind == "huge") {
        if (value.is_array()) {
            Value list = Value::array();
            for (std::size_t i = 0; i < HUGE_SIZE; ++i)
                list.push_back(value.empty() ? Value(1) : value[0]);
            return list;
        }
        if (value.is_string()) return std::string(HUGE_SIZE, '9');
        if (value.is_object()) return value;
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value.is_number_float()) return -value.get<double>() - 1;
    if (value.is_number()) return -std::abs(value.get<std::int64_t>()) - 1;
    return value.is_string() ? Value("-1") : Value(-1);
}

class BadMode : public Mode {
public:
    explicit BadMode(ModeOptions options) : _options(std::move(options)) {}

    void arm(Stage& stage) override {
        stage.server().bend([this](const std::string& command, Value& fields) {
            if (_done || command != _options.at) return;
            _done = true;
            bend(fields);
        });
    }

    bool fired(Stage&) override { return _done; }

    void finish(const Verbs& verbs, Stage& stage) override {
        stage.server().bend(nullptr);
        if (_absent)
            throw Failure(fmt::format("the first {} has no {}", _options.at, _options.field));
        verbs.run(stage, "wait 10s");
        // A damaged message may be logged, but it must not lock the player out.
        stage.problems().clear();
        openPack(verbs, stage, latestAccount(stage), PACK_SHOWN);
        stage.problems().clear();
    }

    std::string describe() const override {
        return fmt::format("{} {} in {}", _options.bad, _chosen.empty() ? "(nothing)" : _chosen,
                           _options.at);
    }

private:
    void bend(Value& fields) {
        Value::json_pointer pointer;
        if (_options.field.empty()) {
            std::vector<Value::json_pointer> pointers;
            gatherPointers(fields, Value::json_pointer(), pointers);
            if (pointers.empty()) return;
            pointer = pointers[_options.seed % pointers.size()];
        } else {
            pointer = Value::json_pointer(_options.field);
            if (!fields.contains(pointer)) {
                _absent = true;
                return;
            }
        }
        _chosen = pointer.to_string();
        if (_options.bad != "missing") {
            fields[pointer] = damaged(fields[pointer], _options.bad);
            return;
        }
        Value& parent = fields[pointer.parent_pointer()];
        if (parent.is_array()) {
            parent.erase(std::stoul(pointer.back()));
        } else {
            parent.erase(pointer.back());
        }
    }

    ModeOptions _options;
    bool _done = false;
    /// The field asked for is not in the message: nothing was tried.
    bool _absent = false;
    std::string _chosen;
};

/// Plays the journey with each of its taps tapped twice, the second touch beginning late in the
/// double-tap window, when the first's reply and what it opened have come, at the point where the
/// first began. The second must send no action that the first sent, and reach nothing that did
/// not take the first or has moved since. A second touch that a control hears as a repeat, as one
/// that pages or switches does, may lead the journey elsewhere: a step that then fails ends the
/// run, which tells from which tap on another run goes on.
class DoubleTapMode : public Mode {
public:
    explicit DoubleTapMode(int from) : _from(from) {}

    void arm(Stage&) override {}
    void plan(const std::vector<Step>& steps) override { _steps = steps; }

    void play(const Verbs& verbs, Stage& stage, const Step& step) override {
        if (!_townAt && townShows(stage)) _townAt = stage.server().received().size();
        Words words(step.text);
        if (!words.accept("tap")) return attempt(verbs, stage, step);
        if (++_taps < _from || isDoubledByTheJourney(step)) return verbs.run(stage, step.text);
        const auto& requests = stage.server().received();
        const auto loads = loadsOf(requests, _townAt.value_or(requests.size()), requests.size());
        _step = step.place;
        DoubleTap tap;
        try {
            tap = tapTwice(verbs, stage, "press " + step.text.substr(4), LATEST_GAP, loads);
        } catch (const Failure&) {
            giveWay(_taps);
            return;
        }
        ++_doubled;
        if (const auto action = tap.repeatedAction()) {
            throw Failure(fmt::format("its second touch sent the action {} again", *action));
        }
        // After a miss or a backdrop's touch, the second is a touch of its own.
        if (tookAsTap(tap.first)) {
            if (const auto anew = tap.reachedAnew()) throw Failure("its second touch " + *anew);
        }
        if (!tap.second.empty()) _heard = _taps;
    }

    bool fired(Stage&) override { return _resumeAt.has_value(); }

    bool playsAlong() const override { return true; }

    void finish(const Verbs&, Stage&) override {
        if (_taps == 0) return fmt::print("--- double taps: the journey has no tap\n");
        if (!_resumeAt) return fmt::print("--- double taps: {} taps tapped twice\n", _doubled);
        fmt::print(
            "--- double taps: {} taps tapped twice, until the journey gave way at tap {}'s "
            "second touch, which a control heard; the taps after it: --double-taps {}\n",
            _doubled, *_heard, *_resumeAt);
    }

    std::string describe() const override {
        return fmt::format("the double tap of tap {} ({})", _taps, _step);
    }

private:
    /// A tap that the journey follows with a poke, after waits at most, is a double tap that the
    /// journey tries itself, at its own times.
    bool isDoubledByTheJourney(const Step& step) const {
        const auto at =
            std::ranges::find_if(_steps, [&](const Step& each) { return &each == &step; });
        for (auto next = at == _steps.end() ? at : std::next(at); next != _steps.end(); ++next) {
            Words words(next->text);
            if (words.accept("poke")) return true;
            if (!words.accept("wait")) return false;
        }
        return false;
    }

    /// A step after a second touch that a control heard may fail: the journey no longer holds.
    void attempt(const Verbs& verbs, Stage& stage, const Step& step) {
        try {
            verbs.run(stage, step.text);
        } catch (const Failure&) {
            giveWay(_taps + 1);
        }
    }

    /// Ends the run at a step that failed; another run doubles the taps from `next` on.
    void giveWay(int next) {
        if (!_heard) throw;
        _resumeAt = next;
    }

    int _from;
    int _taps = 0;
    int _doubled = 0;
    std::string _step;
    /// The latest tap whose second touch a control heard.
    std::optional<int> _heard;
    /// The first tap of the next run, once the journey has given way.
    std::optional<int> _resumeAt;
    std::span<const Step> _steps;
    std::optional<std::size_t> _townAt;
};

/// Random touches all over the screen, with slow replies among them, now and then a reply
/// withheld while the server talks on, and double taps with the replies fast. No double tap may
/// send an action twice, nor may the screen stay held 20 s online.
class MonkeyMode : public Mode {
public:
    MonkeyMode(int touches, unsigned seed) : _touches(touches), _random(seed) {}

    void arm(Stage&) override {}

    bool fired(Stage& stage) override { return townShows(stage); }

    void finish(const Verbs& verbs, Stage& stage) override {
        const auto& requests = stage.server().received();
        _loads = loadsOf(requests, requests.size(), requests.size());
        for (_done = 0; _done < _touches; ++_done) {
            if (!stage.isRunning()) verbs.run(stage, "start");
            if (chance(DOUBLE_TAP_CHANCE)) {
                doubleTap(verbs, stage);
            } else {
                if (chance(SLOW_REPLY_CHANCE)) slowNextReply(stage);
                if (chance(WITHHOLD_CHANCE)) withholdNextReply(stage);
                verbs.run(stage, touch(stage));
            }
            // A damaged or refused answer may be logged; only a crash or a lock counts here.
            stage.problems().clear();
            refuseLongHold(stage);
        }
        _chatter.reset();
        openPack(verbs, stage, latestAccount(stage), PACK_SHOWN);
        stage.problems().clear();
    }

    std::string describe() const override {
        if (_recent.empty()) return "the monkey, before its first touch";
        if (_done == _touches) {
            return fmt::format("the monkey, after its {} touches (the last: {})", _touches,
                               fmt::join(_recent, ", "));
        }
        return fmt::format("the monkey, at touch {}: {}; the touches before: {}", _done + 1,
                           _recent.back(),
                           fmt::join(_recent | std::views::take(_recent.size() - 1), ", "));
    }

private:
    static constexpr double SLOW_REPLY_CHANCE = 0.02;
    static constexpr double WITHHOLD_CHANCE = 0.002;
    static constexpr double DOUBLE_TAP_CHANCE = 0.05;
    static constexpr double HOLD_CHANCE = 0.1;
    static constexpr double DRAG_CHANCE = 0.2;
    static constexpr std::size_t RECENT_TOUCHES = 6;
    /// How long the server talks on after it has kept a reply back.
    static constexpr auto CHATTER_TIME = 2 * GIVING_UP_BOUND;

    bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(_random) < p; }

    int below(int limit) { return std::uniform_int_distribution<>(0, limit - 1)(_random); }

    /// A command that the client has sent, if any: the next request of it is treated.
    std::optional<std::string> someCommand(Stage& stage) {
        const auto& requests = stage.server().received();
        if (requests.empty()) return std::nullopt;
        const auto& request = requests[static_cast<std::size_t>(below(std::ssize(requests)))];
        if (request.extension == 0) return std::nullopt;
        return request.command;
    }

    void slowNextReply(Stage& stage) {
        if (const auto command = someCommand(stage)) {
            stage.server().delay(*command, std::chrono::milliseconds(500 + below(4000)));
        }
    }

    void withholdNextReply(Stage& stage) {
        const auto command = someCommand(stage);
        if (!command) return;
        stage.server().withhold(*command);
        _chatter = chatterWhileWithholding(stage.server(), *command);
        _chatterEnds = engine::Clock::getInstance().now() + CHATTER_TIME;
        remember(fmt::format("(withholds the next {})", *command));
    }

    /// A withheld reply frees the screen, online, within its bound, though the server talks on.
    void refuseLongHold(Stage& stage) {
        const auto now = engine::Clock::getInstance().now();
        if (_chatter && now >= _chatterEnds) _chatter.reset();
        const bool held =
            stage.isRunning() && modal::loadingCount() > 0 && message::helper::online();
        if (!held) return _heldSince.reset();
        if (!_heldSince) _heldSince = now;
        if (now - *_heldSince >= GIVING_UP_BOUND) {
            throw Failure(fmt::format(
                "the screen has been held {}s online",
                std::chrono::duration_cast<std::chrono::seconds>(now - *_heldSince).count()));
        }
    }

    std::pair<int, int> place(Stage& stage) {
        const auto size = stage.scene().getContentSize();
        const int x = below(static_cast<int>(size.width));
        return {x, below(static_cast<int>(size.height))};
    }

    std::string touch(Stage& stage) {
        const auto [x, y] = place(stage);
        if (chance(HOLD_CHANCE)) {
            return remember(fmt::format("hold {} {} {:.1f}s", x, y, 0.3 + below(15) / 10.0));
        }
        if (chance(DRAG_CHANCE)) {
            return remember(
                fmt::format("drag {} {} by {} {}", x, y, below(600) - 300, below(400) - 200));
        }
        return remember(fmt::format("poke {} {}", x, y));
    }

    /// On a fast server the first reply lands before the second touch, which begins anywhere in
    /// the double-tap window and must not act again on what the reply put under the finger, nor
    /// on the same control: no action that the first touch sent may the second send again.
    void doubleTap(const Verbs& verbs, Stage& stage) {
        stage.server().untreat();
        const auto [x, y] = place(stage);
        const auto gap =
            engine::FRAME_TIME * below(static_cast<int>(LATEST_GAP / engine::FRAME_TIME) + 1);
        remember(
            fmt::format("poke {} {} twice, {:.2f}s apart", x, y, engine::Seconds(gap).count()));
        const DoubleTap tap = tapTwice(verbs, stage, fmt::format("press {} {}", x, y), gap, _loads);
        if (const auto action = tap.repeatedAction()) {
            throw Failure(
                fmt::format("one double tap sent the action {} twice: the second touch sent {}",
                            *action, fmt::join(tap.sentSecond, ", ")));
        }
    }

    const std::string& remember(std::string touch) {
        if (_recent.size() == RECENT_TOUCHES) _recent.pop_front();
        _recent.push_back(std::move(touch));
        return _recent.back();
    }

    int _touches;
    int _done = 0;
    std::mt19937 _random;
    std::deque<std::string> _recent;
    /// What the client sent on its way to the town, which it may send again by itself.
    std::set<std::string> _loads;
    standin::Timer _chatter;
    std::chrono::nanoseconds _chatterEnds{};
    /// Since when the screen has been held online, at the touches' ends.
    std::optional<std::chrono::nanoseconds> _heldSince;
};

}  // namespace

std::vector<std::string> damageableFields(const nxq::Value& fields) {
    std::vector<Value::json_pointer> pointers;
    gatherPointers(fields, Value::json_pointer(), pointers);
    std::vector<std::string> found;
    found.reserve(pointers.size());
    for (const auto& pointer : pointers) found.push_back(pointer.to_string());
    return found;
}

std::unique_ptr<Mode> makeMode(const ModeOptions& options) {
    const int modes = !options.fault.empty() + !options.bad.empty() + (options.monkey > 0) +
                      (options.doubleTaps > 0);
    if (modes > 1) {
        throw Failure("--fault, --bad, --monkey and --double-taps each make a run of their own");
    }
    if (modes == 0) return nullptr;
    if (options.monkey < 0) throw Failure("--monkey is a number of touches");
    if (options.doubleTaps < 0) throw Failure("--double-taps is the first tap's number, from 1");
    if (options.doubleTaps > 0) return std::make_unique<DoubleTapMode>(options.doubleTaps);
    if (options.monkey == 0 && options.at.empty()) throw Failure("--at names the command");
    if (!options.fault.empty()) {
        constexpr std::string_view FAULTS[] = {"drop", "mute", "kick", "withhold"};
        if (std::ranges::find(FAULTS, options.fault) == std::end(FAULTS)) {
            throw Failure("--fault is drop, mute, kick or withhold");
        }
        return std::make_unique<FaultMode>(options.fault, options.at);
    }
    if (!options.bad.empty()) {
        constexpr std::string_view KINDS[] = {"missing", "type", "empty", "huge", "negative"};
        if (std::ranges::find(KINDS, options.bad) == std::end(KINDS)) {
            throw Failure("--bad is missing, type, empty, huge or negative");
        }
        return std::make_unique<BadMode>(options);
    }
    return std::make_unique<MonkeyMode>(options.monkey, options.seed);
}

}  // namespace drive
