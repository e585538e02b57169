/*
 * Plays a short video, music and effects, and runs the modules' preloads, partly with an audio
 * device that makes no sound. Time comes from the test clock, so a video ends when the test has
 * waited long enough. The fixture's play() puts a player in the scene and notes its events in a
 * shared list.
 */
#include "engine/Module.h"
#include "engine/Scheduler.h"
#include "engine/Workers.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Window.h"
#include "engine/video/Decoder.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Event = VideoPlayer::Event;

constexpr const char* OPENING = "res/splash/opening.mp4";

class MediaTest : public EngineTest {
protected:
    // The reference is good until the first event, as the listener then takes the player out of
    // the scene, which may destroy it.
    VideoPlayer& play(std::string file) {
        auto& player = scene().add<VideoPlayer>();
        player.setFileName(std::move(file));
        player.setEventListener([this, &player](Event event) {
            events.push_back(event);
            player.removeFromParent();
        });
        player.play();
        return player;
    }

    // SDL takes the driver's name from the environment when it opens audio, so the name is set
    // first. "dummy" is its driver without sound; "absent" names none, so opening fails.
    static bool openDevice(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::getInstance().openDevice();
        return Audio::getInstance().hasDevice();
    }

    std::vector<Event> events;
};

TEST_F(MediaTest, AVideoShowsAndCompletesOnceByTheClock) {
    VideoPlayer& player = play(OPENING);
    player.setFullScreen(true);
    wait(2s);
    // Playing again half way must not start over: the end still comes between 3.9 and 4.1 seconds
    // after the first call.
    player.play();

    const Path shot = writable() / "shot.png";
    ASSERT_TRUE(Window::getInstance().saveFrame(&scene(), shot));
    const Image image = Image::load(shot).value();
    // Row 0 is at the top, so this corner is sky and the opposite one is grass.
    const Color sky = image.at(5, 5);
    const Color grass = image.at(image.width - 5, image.height - 5);
    EXPECT_GT(sky.b, sky.r + 100);
    EXPECT_GT(grass.g, grass.b + 60);

    wait(1.9s);
    EXPECT_THAT(events, ElementsAre());
    wait(0.2s);
    EXPECT_THAT(events, ElementsAre(Event::COMPLETED));
}

TEST_F(MediaTest, AVideoGoesOnWhileAnimationIsStopped) {
    Director& director = Director::getInstance();
    play(OPENING).setEventListener([&](Event) { director.end(); });
    // Moves the clock a second at each turn of run(), which would otherwise wait in real time. The
    // false it returns says that it handled no event.
    const auto ticking = director.addPoller([] {
        Clock::getInstance().advance(1s);
        return false;
    });
    Scheduler::getInstance().schedule([] { ADD_FAILURE() << "a timer ran"; }, 0s);
    director.stopAnimation();
    // Returns when the video's event calls end(), so a video held up by the stop would leave the
    // test hanging here.
    director.run();
}

TEST_F(MediaTest, ARemovedVideoIsSilentAndAnUnplayableOneReportsAnError) {
    play(OPENING).removeFromParent();
    const std::string whole = Files::getInstance().readResource(OPENING).value();
    ASSERT_TRUE(writeFile(writable() / "cut.mp4", whole.substr(0, whole.size() / 2)));
    play(writable() / "cut.mp4");
    play("nothing.mp4");
    // Failures too are told later, not from within play(), when a caller may still be setting up.
    EXPECT_THAT(events, ElementsAre());
    wait(5s);
    EXPECT_THAT(events, ElementsAre(Event::ERROR, Event::ERROR));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cut.mp4"), HasSubstr("nothing.mp4")));
}

TEST_F(MediaTest, AudioBehavesTheSameWithAndWithoutADevice) {
    Audio& audio = Audio::getInstance();
    for (const bool device : {false, true}) {
        ASSERT_EQ(openDevice(device ? "dummy" : "absent"), device);
        audio.preloadMusic("res/music/battle.mp3");
        audio.playMusic("res/music/background.mp3");
        EXPECT_EQ(audio.getCurrentMusic(), "res/music/background.mp3");
        audio.playEffect("res/music/click.WAV");
        audio.playEffect("lost.wav");
        audio.playMusic("lost.mp3");
        // Music that cannot be found still ends the piece before it, and no name is left as the
        // current one.
        EXPECT_EQ(audio.getCurrentMusic(), "");
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("lost.wav"), HasSubstr("lost.mp3")));
    }
    EXPECT_EQ(audio.getEffectCount(), 2);
}

TEST_F(MediaTest, EachModuleHasItsEntryAndAMissingOneIsAnErrorThatNamesIt) {
    for (const char* name : {"http", "picture", "sound", "video"}) {
        EXPECT_NE(findModuleEntry(name), nullptr) << name;
    }
    try {
        findModuleEntry("nothing");
        ADD_FAILURE() << "a missing module gave an entry";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("luopo-nothing.so"));
    }
}

TEST_F(MediaTest, PreloadsRunOneAfterAnotherInTheOrderAskedPastOneThatFails) {
    static std::vector<int> preloaded;
    preload([] {
        // If the jobs ran side by side, this pause would let 2 and 3 get in ahead of 1.
        std::this_thread::sleep_for(10ms);
        preloaded.push_back(1);
    });
    preload([] { throw std::runtime_error("no module"); });
    preload([] { preloaded.push_back(2); });
    preload([] { preloaded.push_back(3); });
    Workers::getInstance().shutdown();
    // Read with no further wait, so shutdown() has to finish the jobs still queued.
    EXPECT_THAT(preloaded, ElementsAre(1, 2, 3));
}

TEST_F(MediaTest, AVideoBringsItsSoundWhichMayOutliveTheAudio) {
    const auto samples = decodeSoundTrack(Files::getInstance().resolve(OPENING).value());
    // Samples of all channels lie in one row, so the count is divided by the channels and then by
    // the rate to give seconds.
    EXPECT_NEAR(1.0 * samples.size() / Audio::CHANNELS / Audio::SAMPLE_RATE, 3.9, 0.2);
    EXPECT_GT(std::ranges::max(samples), 10'000);

    ASSERT_TRUE(openDevice("dummy"));
    play(OPENING);
    wait(0.1s);
    // The player is still in the scene and has its sound running; it is destroyed later, when
    // there is no such Audio to turn to.
    Context::reset<Audio>();
}

}  // namespace
}  // namespace engine
