/*
 * Tests what happens from the command line to the first screens: reading the settings, starting
 * the app, the splash video and the saved accounts. The fixture points the writable path at a
 * temporary folder of its own, where the tests put settings files and the accounts are stored.
 * Files, Device, Director and Window are reached through getInstance(), so what a test sets there
 * is shared state and not a member of the fixture.
 */
#include <gmock/gmock.h>

#include "app/login/SavedAccounts.h"
#include "app/splash/helper.h"
#include "app/start.h"
#include "engine/Errors.h"
#include "engine/TemporaryFolder.h"
#include "tests/support/LogRecorder.h"

namespace {

using login::Account;
using login::LoginType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StartTest : public testing::Test {
protected:
    StartTest() { engine::Files::getInstance().setWritablePath(home.path()); }

    // Gives the path as a string, which the caller must keep in a variable while its c_str() is
    // among the flags. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    std::string write(const char* name, std::string_view content) {
        EXPECT_TRUE(engine::writeFile(home.path() / name, content));
        return home.path() / name;
    }

    // Puts a program name first, as in argv. The result holds either the settings or an exit code.
    static auto read(std::vector<const char*> flags) {
        flags.insert(flags.begin(), "luopo");
        return app::readSettings(static_cast<int>(flags.size()), flags.data());
    }

    engine::TemporaryFolder home;
    engine::Context context;
    LogRecorder log;
};

TEST_F(StartTest, FlagsOverrideTheSettingsFile) {
    // The file and the flags both give web-game, and the flag must win; the environment stands in
    // the file alone and must survive.
    const auto file = write("a.ini", "environment=test\ntest-login-url=http://a\nweb-game=old\n");
    const auto settings =
        std::get<app::Settings>(read({"--settings", file.c_str(), "--web-game", "new"}));
    EXPECT_EQ(settings.environment, "test");
    EXPECT_EQ(settings.addresses.at("test").loginUrl, "http://a");
    EXPECT_EQ(settings.webGameUrl, "new");
}

TEST_F(StartTest, ABadSettingGivesOneLineThatSaysWhereItIsAndPointsToTheHelp) {
    const auto misspelt = write("a.ini", "web-game=new\n\nlogin_url=http://a\n");
    const auto tooNarrow = write("b.ini", "; the window\n[]\nwidth=10\n");
    const struct {
        std::vector<const char*> flags;
        std::string says;
    } cases[] = {
        {{"--environment", "moon"}, "luopo: --environment: moon not in {develop,product,test}"},
        {{"--login-url", "file:///etc"}, "file:///etc is not an http or https address"},
        {{"--width", "0"}, "luopo: --width: Value 0 not in range"},
        {{"--settings", misspelt.c_str()}, misspelt + ", line 3: no setting is called login_url"},
        {{"--settings", tooNarrow.c_str(), "--height", "300"}, tooNarrow + ", line 3: --width"},
        {{"--settings", "missing.ini"}, "missing.ini"},
    };
    for (const auto& [flags, says] : cases) {
        // The capture must begin before the settings are read, since the message is printed during
        // the reading.
        testing::internal::CaptureStderr();
        const auto result = read(flags);
        const std::string printed = testing::internal::GetCapturedStderr();
        // One newline in all: the reason and the pointer to the help share a line.
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
        EXPECT_THAT(printed, AllOf(HasSubstr(says),
                                   testing::EndsWith("luopo --help lists every setting\n")));
        EXPECT_EQ(std::get<int>(result), 2) << printed;
    }
}

TEST_F(StartTest, TheSettingsTakeTheAddressesAsTheStandInPrintsThem) {
    // The first lines of the stand-in's output, pasted.
    const auto file =
        write("a.ini", "login-url=http://127.0.0.1:1\nmanifest-url=http://127.0.0.1:1/m\n");
    const auto settings =
        std::get<app::Settings>(read({"--settings", file.c_str(), "--width", "640"}));
    EXPECT_EQ(settings.loginUrl, "http://127.0.0.1:1");
    EXPECT_EQ(settings.manifestUrl, "http://127.0.0.1:1/m");
    // The flag gives the width alone, so the height keeps its default of 720.
    EXPECT_EQ(settings.windowSize, (engine::Size{640, 720}));
}

TEST_F(StartTest, TheHelpGivesTheWindowsSidesAsWholePixelsAndTheSettingsFileByItsPlace) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(std::get<int>(read({"--help"})), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    // The space after each number is part of the match, so "1280.0" would fail. The bundle path
    // must not appear, as it differs from one machine to another.
    EXPECT_THAT(help, AllOf(HasSubstr("--width INT=1280 "), HasSubstr("--height INT=720 "),
                            HasSubstr("--settings FILE=settings.ini beside res/"),
                            Not(HasSubstr(engine::Files::getInstance().getBundlePath().string()))));
}

TEST_F(StartTest, TheSearchBeginsAtThePlatformsPathAndAFailedStartIsPrintedUnchanged) {
    // A directory cannot be made below a regular file, so the start has to fail. The name holds
    // "%d" and "{}", which would come out changed if the message were itself used as a format
    // string.
    const app::Settings settings{.writableDirectory = write("100%d{}", "") + "/below-a-file"};
    testing::internal::CaptureStdout();
    EXPECT_THROW(app::start(settings), std::runtime_error);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                AllOf(testing::StartsWith(std::string(40, '-')), HasSubstr("100%d{}")));
    const engine::Files& files = engine::Files::getInstance();
    // The search paths are in place even though the start failed, with the bundle path first.
    EXPECT_THAT(files.getSearchPaths(), ElementsAre(files.getBundlePath(), "src", "res"));
}

TEST_F(StartTest, AMissingVideoEndsLikeAPlayedOne) {
    engine::Device::getInstance().setPlatform(engine::platform::IPHONE);
    // The bundle is now the empty temporary folder, so there is no video to find.
    engine::Files::getInstance().setBundlePath(home.path());
    const auto quiet = engine::Errors::getInstance().reported.connect([](std::string_view) {});
    int ends = 0;
    splash::helper::playSplashVideo([&] { ++ends; });
    EXPECT_FALSE(engine::Director::getInstance().isAnimating());

    // The end is delivered by the time of the next poll, and the animation that stood still
    // resumes with it.
    engine::Director::getInstance().poll();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(engine::Director::getInstance().isAnimating());
    // Going into the background must not report the end a second time.
    engine::Window::getInstance().enteredBackground.emit();
    EXPECT_EQ(ends, 1);
}

TEST_F(StartTest, TheFourLatestAccountsAreKeptOncePerName) {
    // Five accounts are saved, one more than the list takes up.
    login::account::save({{"a", "1"}, {"b", "2", LoginType{2}}, {"晨风", "3"}, {"d"}, {"e"}});
    login::SavedAccounts saved;
    EXPECT_EQ(saved.list().size(), 4U);

    const Account byName{"晨风", "new", LoginType::GAME_NAME};
    // The name is known already, so its entry moves to the front with the new password and type
    // instead of appearing twice. Then "f" goes before it and pushes the last one out, which
    // leaves "a" and "b" behind them. The result is read back from storage, so remember() must
    // also have saved it.
    saved.remember(byName);
    saved.remember({"f", "6"});
    EXPECT_THAT(login::account::get(),
                ElementsAre(Account{"f", "6"}, byName, Account{"a", "1"}, Account{"b", "2"}));
}

TEST_F(StartTest, ADamagedAccountFileHoldsNone) {
    login::account::save({{"a", "1"}, {"b", "2"}});
    const std::string whole = engine::readFile(home.path() / "u.bin").value_or("");
    // One copy lacks its last 4 bytes and the other has two extra in front. Neither may yield a
    // part of the list, not even the first account.
    for (const std::string& damaged : {whole.substr(0, whole.size() - 4), "zz" + whole}) {
        write("u.bin", damaged);
        EXPECT_THAT(login::account::get(), testing::IsEmpty());
    }
}

}  // namespace
