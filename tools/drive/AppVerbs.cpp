// Starting the app against the stand-in, and getting through its login screen.

#include <fmt/format.h>

#include "app/start.h"
#include "tools/drive/Verbs.h"

namespace drive {
namespace {

void start(Stage& stage, Words& words) {
    app::Settings settings{.loginUrl = stage.server().loginUrl(),
                           .manifestUrl = stage.server().manifestUrl()};
    bool slash = words.accept("slash");
    if (!slash && !words.empty()) {
        settings.platform = words.word();
        slash = words.accept("slash");
    }
    // The login server's address as a player may well type it.
    if (slash) settings.loginUrl += '/';
    stage.boot();
    app::start(settings);
    stage.settle();
    stage.frame();
}

/// Fills in the login screen and taps its button.
void enter(const Verbs& verbs, Stage& stage, Words& words) {
    const standin::Identity& account = stage.server().identity(words.word());
    if (!stage.isRunning()) verbs.run(stage, "start");
    verbs.run(stage, "await node account");
    verbs.run(stage, fmt::format("type account \"{}\"", account.userName));
    verbs.run(stage, fmt::format("type secret \"{}\"", account.password));
    verbs.run(stage, "tap Button_3");
}

}  // namespace

void addAppVerbs(Verbs& verbs) {
    verbs.action("start", start);
    verbs.action("restart", start);
    verbs.action("enter", [&verbs](Stage& stage, Words& words) { enter(verbs, stage, words); });
    verbs.action("login", [&verbs](Stage& stage, Words& words) {
        enter(verbs, stage, words);
        verbs.run(stage, "await text \"电脑账号将自动下线\"");
        verbs.run(stage, "tap Button_1");
        verbs.run(stage, "await node base_hudLayer");
    });
    verbs.action("solve", [&verbs](Stage& stage, Words& words) {
        verbs.run(stage, fmt::format("type {} \"{}\"", words.word(), stage.server().captchaText()));
    });
}

}  // namespace drive
