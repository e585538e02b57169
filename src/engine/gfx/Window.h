// The window, its drawing context and its input, and how the design area is fitted into it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Context.h"
#include "engine/Files.h"
#include "engine/Geometry.h"
#include "engine/Signal.h"
#include "engine/gfx/Image.h"

namespace engine {

class Node;
struct RenderStats;

enum class FitPolicy {
    /// The design's height spans the frame, and the visible width follows the frame's shape.
    FIXED_HEIGHT,
    /// The whole design area shows, with borders where the shapes differ.
    SHOW_ALL,
};

struct WindowOptions {
    std::string title;
    Size size{1280, 720};
    /// Needs no display.
    bool offscreen = true;
};

/// An on-screen window was asked for where nothing can show it, as over a remote shell.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// `PASTE` is Ctrl+V or Shift+Insert.
enum class Key { BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, DONE, PASTE };

/// The app opens one with `Context::emplace<Window>(options)`; left alone it is off screen, and
/// costs nothing until something is drawn.
class Window : public Singleton<Window> {
public:
    explicit Window(WindowOptions options = {});

    /// Opens the display now, as a window on screen does when it is made; one off screen opens
    /// otherwise with its first frame.
    void open();
    ~Window();

    /// In pixels.
    Size getFrameSize() const;
    /// Fixes the visible size; a later change of the window's size is letterboxed.
    void setDesignResolution(Size design, FitPolicy policy);
    /// In points, with the origin at the bottom left.
    Size getVisibleSize() const;
    float getPixelsPerPoint() const;
    /// Between window positions (from the top left, as a pointer reports them) and the world.
    Vec2 toWorld(Vec2 position) const;
    Vec2 toWindow(Vec2 world) const;

    /// Hands the pointer to the touch dispatcher and everything else to the signals below.
    void pumpEvents();
    /// Draws and shows one frame; null draws an empty one.
    void render(Node* scene);
    /// Draws a frame and reads back the visible area.
    Image capture(Node* scene);
    /// Draws a frame and writes it as a PNG file.
    [[nodiscard]] bool saveFrame(Node* scene, const Path& file);
    /// Of the frame drawn last.
    const RenderStats& getStats() const;

    /// Asks for the keyboard or input method, with its candidates near a world rectangle.
    void startTextInput(const Rect& field);
    void stopTextInput();
    /// Empty when it holds no text, or before the display has opened.
    std::string getClipboardText() const;
    void setKeepScreenOn(bool on);

    Signal<std::string_view> textEntered;
    /// The input method's unfinished text; empty when it has none.
    Signal<std::string_view> textComposed;
    Signal<Key> keyPressed;
    Signal<> enteredBackground;
    Signal<> closeRequested;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
