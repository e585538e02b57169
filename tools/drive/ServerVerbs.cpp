// What the stand-in is told to do, and what it has received.

#include <fmt/format.h>

#include "tools/drive/Verbs.h"

namespace drive {
namespace {

using standin::Server;

// Each request starts with a line break, so the list begins below whatever text stands before it.
std::string describe(const std::vector<standin::Received>& requests) {
    std::string text;
    for (const auto& each : requests)
        text += fmt::format("\n{} {}", each.command, each.params.dump());
    return text;
}

/// Accounts for the oldest request that matches, so that the next such step needs another.
Finding sent(Stage& stage, Words& words) {
    // Searches from the oldest request on. If a command was sent twice, two such steps each take
    // one and a third does not hold.
    const std::string command = words.word();
    const nxq::Value params = words.json();
    const auto found = std::ranges::find_if(stage.sent(), [&](const standin::Received& request) {
        return request.command == command && matches(request.params, params);
    });
    // Described before the erase, so that the matched request is still in the list that is shown.
    Finding finding{found != stage.sent().end(), describe(stage.sent())};
    if (finding.holds) stage.sent().erase(found);
    return finding;
}

/// The commands came in this order, whatever lay between them.
Finding order(Stage& stage, Words& words) {
    // Each search starts after the previous match. With a, x, b sent, `a b` holds but `b a` does
    // not, and `a a` would need a second a. Nothing is removed, so `sent` can still find these
    // requests.
    auto next = stage.sent().begin();
    bool holds = true;
    while (!words.empty()) {
        next =
            std::ranges::find(next, stage.sent().end(), words.word(), &standin::Received::command);
        // After a miss, next stays at the end and is not advanced past it. The loop still goes on,
        // to use up the remaining words.
        holds = holds && next != stage.sent().end();
        if (holds) ++next;
    }
    return {holds, describe(stage.sent())};
}

/// Takes the members that are given, and refuses any other.
class Fields {
public:
    // Holds a copy of the members; each read removes its key, so what is left at the end was not
    // known to any read.
    explicit Fields(Words& words) : _left(words.json()) {}

    template <class T>
    Fields& read(const std::string& key, T& field) {
        // An absent member leaves the field as it was, so a step changes only the conditions that
        // it names.
        if (_left.contains(key)) field = _left[key].get<T>();
        _left.erase(key);
        return *this;
    }

    // Overload resolution prefers this to the template for an optional string, as a plain function
    // wins when both match equally.
    Fields& read(const std::string& key, std::optional<std::string>& field) {
        if (_left.contains(key)) field = nxq::View(_left)[key].text();
        _left.erase(key);
        return *this;
    }

    // Has to come last in the chain. The members read before it have already been applied when it
    // throws.
    void finish() const {
        if (!_left.empty()) throw Failure("unknown members: " + _left.dump());
    }

private:
    nxq::Value _left;
};

void setLoginConditions(Server& server, Words& words) {
    standin::LoginConditions& login = server.login();
    Fields(words)
        .read("status", login.status)
        .read("captcha", login.captcha)
        .read("zones", login.zones)
        .read("deadGamePort", login.deadGamePort)
        .read("refuseSocketLogin", login.refuseSocketLogin)
        .finish();
}

// A given `files` replaces the whole collection, whereas offerFile sets a single entry.
void setUpdateConditions(Server& server, Words& words) {
    standin::UpdateConditions& update = server.update();
    Fields(words)
        .read("version", update.version)
        .read("files", update.files)
        .read("archive", update.archive)
        .read("badMd5", update.badMd5)
        .read("brokenArchive", update.brokenArchive)
        .read("unreachable", update.unreachable)
        .finish();
}

// The first word is the path in the update, the second the file that supplies the content. The
// path is read in a statement of its own because the right side of an assignment is evaluated
// first.
void offerFile(Server& server, Words& words) {
    const std::string path = words.word();
    server.update().files[path] = standin::readFile(standin::besideProgram(words.word()));
}

// The command is read ahead of the call, since the order in which arguments are evaluated is
// unspecified and both come from the same words. The functions below do the same.
void answer(Server& server, Words& words) {
    const std::string command = words.word();
    server.answer(command, words.json());
}

void delay(Server& server, Words& words) {
    const std::string command = words.word();
    // Goes to the nearest whole unit, where a cast would cut off the fraction.
    server.delay(command, std::chrono::round<standin::Millis>(words.duration()));
}

void push(Server& server, Words& words) {
    const std::string command = words.word();
    server.push(command, words.json());
}

// Takes an account, a feature and then the JSON.
void patch(Server& server, Words& words) {
    const std::string account = words.word();
    const std::string feature = words.word();
    server.patch(account, feature, words.json());
}

}  // namespace

void addServerVerbs(Verbs& verbs) {
    // The stored verb outlives this function, so it copies the action pointer. It asks the stage
    // for the server each time it runs.
    const auto control = [&](const std::string& name, void (*action)(Server&, Words&)) {
        verbs.action("server " + name, [=](Stage& stage, Words& w) { action(stage.server(), w); });
    };
    control("answer", answer);
    control("delay", delay);
    control("withhold", [](Server& server, Words& words) { server.withhold(words.word()); });
    control("push", push);
    control("mute", [](Server& server, Words&) { server.mute(true); });
    control("unmute", [](Server& server, Words&) { server.mute(false); });
    control("drop", [](Server& server, Words&) { server.drop(); });
    control("kick", [](Server& server, Words&) { server.kickOut(); });
    control("patch", patch);
    control("login", setLoginConditions);
    control("update", setUpdateConditions);
    control("offer", offerFile);

    // Later `sent` and `order` steps then see only requests that arrive after this one.
    verbs.action("forget sent", [](Stage& stage, Words&) { stage.sent().clear(); });
    verbs.condition("sent", sent);
    verbs.condition("order", order);
}

}  // namespace drive
