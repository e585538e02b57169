// What the app knows of the device that it runs on, and what it may ask of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Context.h"
#include "engine/Director.h"
#include "engine/Subscription.h"
#include "engine/gfx/Window.h"

namespace engine {

namespace platform {
constexpr std::string_view LINUX = "linux";
constexpr std::string_view ANDROID = "android";
constexpr std::string_view IPHONE = "iphone";
constexpr std::string_view IPAD = "ipad";
}  // namespace platform

class Device : public Singleton<Device> {
public:
    const std::string& getPlatform() const { return _platform; }
    /// Lets the paths that only a phone takes run on a desktop.
    void setPlatform(std::string_view name) { _platform = name; }

    bool isDebug() const { return _debug; }
    void setDebug(bool debug) { _debug = debug; }

    void setKeepScreenOn(bool on) { Window::getInstance().setKeepScreenOn(on); }

    /// Ends the app after the current frame.
    void exit() { Director::getInstance().end(); }

    Subscription onEnterBackground(std::function<void()> listener) {
        return Window::getInstance().enteredBackground.connect(std::move(listener));
    }

private:
    std::string _platform{platform::LINUX};
    bool _debug = false;
};

}  // namespace engine
