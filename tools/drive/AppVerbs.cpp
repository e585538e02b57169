// Starting the app against the stand-in, and getting through its login screen.

#include <fmt/format.h>

#include "app/start.h"
#include "tools/drive/Verbs.h"

namespace drive {
namespace {

void start(Stage& stage, Words& words) {
    app::Settings settings{.loginUrl = stage.server().loginUrl(),
                           .manifestUrl = stage.server().manifestUrl()};
    if (!words.empty()) settings.platform = words.word();
    stage.boot();
    app::start(settings);
    stage.settle();
    stage.frame();
}

void login(const Verbs& verbs, Stage& stage, const standin::Identity& account) {
    if (!stage.isRunning()) verbs.run(stage, "start");
    const std::string steps[] = {
        "await node account",
        fmt::format("type account \"{}\"", account.userName),
        fmt::format("type secret \"{}\"", account.password),
        "tap Button_3",
        "await text \"电脑账号将自动下线\"",
        "tap Button_1",
        "await node base_hudLayer",
    };
    for (const std::string& step : steps) verbs.run(stage, step);
}

}  // namespace

void addAppVerbs(Verbs& verbs) {
    verbs.action("start", start);
    verbs.action("restart", start);
    verbs.action("login", [&verbs](Stage& stage, Words& words) {
        login(verbs, stage, stage.server().identity(words.word()));
    });
    verbs.action("solve", [&verbs](Stage& stage, Words& words) {
        verbs.run(stage, fmt::format("type {} \"{}\"", words.word(), stage.server().captchaText()));
    });
}

}  // namespace drive
