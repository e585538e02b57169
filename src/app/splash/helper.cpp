#include "app/splash/helper.h"

#include "engine/Device.h"
#include "engine/gfx/ColorLayer.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/native.h"

namespace splash::helper {
namespace {

using namespace engine;

constexpr auto REPLAY_DELAY = 0.5s;

bool isOn(std::string_view platform) {
    return Device::getInstance().getPlatform() == platform;
}

std::string videoFile() {
    const Path file = "res/splash/opening.mp4";
    if (!isOn(platform::ANDROID) || !nxq_is_debug()) return file;
    return Files::getInstance().getWritablePath() / "debugruntime" / file;
}

class SplashLayer : public ColorLayer {
public:
    explicit SplashLayer(Callback<> done) : ColorLayer({0, 0, 0, 255}), _done(std::move(done)) {}

private:
    void init() override {
        _player = &add<VideoPlayer>();
        _player->setName("video");
        _player->setFileName(videoFile());
        _player->setContentSize(getContentSize());
        _player->setAnchorPoint({0.5, 0.5});
        _player->setPosition(getContentSize().center());
        _player->setFullScreen(true);
        _player->setEventListener([this](VideoPlayer::Event) { end(); });
        _player->play();
        // A phone's player may miss a start that comes before its view is up.
        runAction(action::sequence(action::delay(REPLAY_DELAY), action::call([this] {
                                       if (_player) _player->play();
                                   })));
    }

    void onEnter() override {
        _background = Device::getInstance().onEnterBackground([this] { end(); });
    }

    void onExit() override { _background.reset(); }

    void end() {
        if (!_player) return;
        std::exchange(_player, nullptr)->removeFromParent();
        Director::getInstance().startAnimation();
        _done();
    }

    Callback<> _done;
    VideoPlayer* _player = nullptr;
    Subscription _background;
};

}  // namespace

void playSplashVideo(Callback<> done) {
    if (!isOn(platform::ANDROID) && !isOn(platform::IPHONE)) return done();

    const auto scene = create<Scene>();
    Director::getInstance().replaceScene(scene);
    if (isOn(platform::IPHONE)) Director::getInstance().stopAnimation();
    scene->add<SplashLayer>(std::move(done));
}

}  // namespace splash::helper
