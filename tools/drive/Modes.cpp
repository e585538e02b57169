#include "tools/drive/Modes.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <ranges>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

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
        if (!_applied && !_townAt && townShows(stage)) _townAt = stage.server().received().size();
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
        if (countOf(stage, _at) > sent) {
            throw Failure(fmt::format("{} was sent again after the fault", _at));
        }
        const std::string account = _kind != "kick"       ? _first
                                    : _first == "veteran" ? "second"
                                                          : "veteran";
        const auto refuseFirst = [&] {
            if (account != _first) refuseTraces(stage, stage.server().identity(_first));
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
        if (_kind == "withhold") chatter(stage.server());
        if (_kind == "drop") stage.server().drop();
        if (_kind == "mute") stage.server().mute(true);
        if (_kind == "kick") stage.server().kickOut();
    }

    /// While the reply is kept back, the server goes on talking, as it does when a tower run or a
    /// swim goes on behind, with a time report, which the client takes in any state. A command
    /// other than the one withheld, so that nothing answers it.
    void chatter(standin::Server& server) {
        const bool report = _at != TIME_REPORT;
        _chatter =
            server.chatter(CHATTER_PERIOD, report ? TIME_REPORT : PAUSE_REPORT, [&server, report] {
                return report ? Value{{"t", server.world().now()}} : Value::object();
            });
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

    static constexpr auto CHATTER_PERIOD = 2s;
    static constexpr auto GIVING_UP_BOUND = 20s;
    static constexpr std::string_view GAVE_UP = "网络连接失败，请稍候重试";
    static constexpr auto TIME_REPORT = "55_2";
    static constexpr auto PAUSE_REPORT = "55_6";

    std::string _kind;
    std::string _at;
    bool _applied = false;
    standin::Timer _chatter;
    std::string _first;
    /// How many requests had come when the town first showed, before the fault.
    std::optional<std::size_t> _townAt;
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

/// Random touches all over the screen, with slow replies among them, and double taps with fast
/// replies, none of which may send an action twice.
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
                verbs.run(stage, touch(stage));
            }
            // A damaged or refused answer may be logged; only a crash or a lock counts here.
            stage.problems().clear();
        }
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
    static constexpr double DOUBLE_TAP_CHANCE = 0.05;
    static constexpr double HOLD_CHANCE = 0.1;
    static constexpr double DRAG_CHANCE = 0.2;
    static constexpr std::size_t RECENT_TOUCHES = 6;
    /// When a double tap's second touch begins, after its first.
    static constexpr std::chrono::nanoseconds SECOND_TOUCH = 100ms;

    bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(_random) < p; }

    int below(int limit) { return std::uniform_int_distribution<>(0, limit - 1)(_random); }

    void slowNextReply(Stage& stage) {
        const auto& requests = stage.server().received();
        const auto& request = requests[static_cast<std::size_t>(below(std::ssize(requests)))];
        if (request.extension == 0) return;
        stage.server().delay(request.command, std::chrono::milliseconds(500 + below(4000)));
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

    /// On a fast server the first reply lands before the second touch, which must not act again on
    /// what the reply put under the finger, nor on the same control: no action that the first
    /// touch sent may the second send again.
    void doubleTap(const Verbs& verbs, Stage& stage) {
        stage.server().untreat();
        const auto [x, y] = place(stage);
        // Between the frame that saw the first touch's last request and the one that sees the
        // second's first.
        const auto second =
            engine::Clock::getInstance().now() + SECOND_TOUCH + engine::FRAME_TIME / 2;
        std::set<std::string> first;
        std::vector<std::string> again;
        const struct Unwatch {
            Stage& stage;
            ~Unwatch() { stage.watch(nullptr); }
        } unwatch{stage};
        stage.watch([&](const standin::Received& request) {
            if (request.extension == 0 || _loads.contains(request.command)) return;
            if (engine::Clock::getInstance().now() < second) {
                first.insert(request.command);
            } else {
                again.push_back(request.command);
            }
        });
        verbs.run(stage, remember(fmt::format("poke {} {} twice", x, y)));
        const auto twice = std::ranges::find_if(
            again, [&](const std::string& command) { return first.contains(command); });
        if (twice != again.end()) {
            throw Failure(
                fmt::format("one double tap sent the action {} twice: the second touch sent {}",
                            *twice, fmt::join(again, ", ")));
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
    const int modes = !options.fault.empty() + !options.bad.empty() + (options.monkey > 0);
    if (modes > 1) throw Failure("--fault, --bad and --monkey each make a run of their own");
    if (modes == 0) return nullptr;
    if (options.monkey < 0) throw Failure("--monkey is a number of touches");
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
