#include "engine/gfx/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <malloc.h>

#include "engine/gfx/GlDevice.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sdl.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {

constexpr std::array<std::pair<SDL_Keycode, Key>, 8> KEYS{{
    {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_DELETE, Key::DELETE},
    {SDLK_LEFT, Key::LEFT},
    {SDLK_RIGHT, Key::RIGHT},
    {SDLK_HOME, Key::HOME},
    {SDLK_END, Key::END},
    {SDLK_RETURN, Key::DONE},
    {SDLK_KP_ENTER, Key::DONE},
}};

/// Blocks from this size on have mappings of their own, which go back whole when they are freed.
constexpr int OWN_MAPPING_BYTES = 256 * 1024;

/// Pictures are large and come and go: decoded pixels, and the driver's copy of each texture. Left
/// to itself, the C library raises the size from which a block gets a mapping of its own to that
/// of the largest one freed so far, and then places the pictures that follow in its heap, where
/// the holes that they leave are seldom given back: 12 MiB at the tour's peak.
void keepPicturesOutOfTheHeap() {
    ::mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
}

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error(fmt::format("no window: {}", SDL_GetError()));
}

/// What SDL falls back on when it finds no display: a window there shows nothing.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string describeMissingDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        return "found no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    return fmt::format("cannot open the display {}", x11 && *x11 ? x11 : wayland);
}

struct VideoSystem {
    VideoSystem(bool offscreen, SubsystemLock& subsystems) : subsystems(subsystems) {
        const auto held = subsystems.hold();
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // SDL would turn an interrupt into an event that nobody may be reading.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        const bool initialised = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!offscreen && (!initialised || showsNothing(SDL_GetCurrentVideoDriver()))) {
            if (initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw NoDisplay(describeMissingDisplay());
        }
        require(initialised);
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() {
        const auto held = subsystems.hold();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SubsystemLock& subsystems;
};

SDL_Window* openWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         whole(options.size.width), whole(options.size.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    require(window);
    return window;
}

SDL_GLContext makeContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    require(context);
    return context;
}

/// Everything that exists only once the window is open, in the order of its making.
struct Display {
    Display(const WindowOptions& options, SubsystemLock& subsystems)
        : video(options.offscreen, subsystems),
          window(openWindow(options)),
          context(makeContext(window.get())),
          device(options.offscreen) {
        SDL_StopTextInput();
    }

    Size measure(decltype(SDL_GetWindowSize) query) const {
        int width = 0;
        int height = 0;
        query(window.get(), &width, &height);
        return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    }

    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    GlDevice device;
    Renderer renderer{device};
};

}  // namespace

struct Window::Impl {
    Size frameSize() const {
        return display ? display->measure(SDL_GL_GetDrawableSize) : options.size;
    }

    /// Pixels to a unit of the pointer's positions.
    float density() const {
        return display ? frameSize().width / display->measure(SDL_GetWindowSize).width : 1;
    }

    float pixelsPerPoint() const {
        const Vec2 ratio = frameSize().extent() / visibleSize.extent();
        return std::min(ratio.x, ratio.y);
    }

    Viewport viewport() const {
        const Vec2 size = visibleSize.extent() * pixelsPerPoint();
        const Vec2 border = (frameSize().extent() - size) / 2.f;
        return {static_cast<int>(border.x), static_cast<int>(border.y), whole(size.x),
                whole(size.y)};
    }

    /// From the world to the pointer's positions.
    Transform toWindow() const {
        const Viewport area = viewport();
        const float scale = pixelsPerPoint() / density();
        const Vec2 origin = Vec2(area.x, whole(frameSize().height) - area.y) / density();
        return {scale, 0, 0, -scale, origin.x, origin.y};
    }

    Display& open() { return display ? *display : display.emplace(options, subsystems); }

    void draw(Node* scene) {
        Display& target = open();
        target.device.beginFrame(viewport(), visibleSize);
        stats =
            scene ? target.renderer.render(*scene, visibleSize, pixelsPerPoint()) : RenderStats{};
        target.device.endFrame();
        stats.drawingTime = target.device.takeDrawingTime();
    }

    /// The world position of a unit of the pointer's positions: its centre, so that the top row
    /// lands inside the view as the bottom row does.
    Vec2 toWorld(int x, int y) const { return toWindow().unapply(Vec2(x + 0.5f, y + 0.5f)); }

    /// Where a touch begins in the view, or nothing where the unit lies in a border. Each unit
    /// whose centre is drawn as part of the view reaches it, though the viewport's rounding to
    /// whole pixels may put that centre a hair outside the view's points.
    std::optional<Vec2> toView(int x, int y) const {
        const Viewport area = viewport();
        const float frameHeight = static_cast<float>(whole(frameSize().height));
        const Rect drawn{static_cast<float>(area.x), frameHeight - area.y - area.height,
                         static_cast<float>(area.width), static_cast<float>(area.height)};
        const float pixels = density();
        if (!drawn.contains(Vec2(x + 0.5f, y + 0.5f) * pixels)) return std::nullopt;
        const Vec2 location = toWorld(x, y);
        return Vec2{std::clamp(location.x, 0.f, std::nextafter(visibleSize.width, 0.f)),
                    std::clamp(location.y, 0.f, std::nextafter(visibleSize.height, 0.f))};
    }

    /// SDL reports the first finger as the mouse. Only a touch that began in the view moves and
    /// ends.
    void onPointer(const SDL_Event& event) {
        TouchDispatcher& touches = TouchDispatcher::getInstance();
        if (event.type == SDL_MOUSEMOTION) {
            if (touching) touches.touchMoved(toWorld(event.motion.x, event.motion.y));
            return;
        }
        if (event.button.button != SDL_BUTTON_LEFT) return;
        if (event.type == SDL_MOUSEBUTTONUP) {
            if (std::exchange(touching, false))
                touches.touchEnded(toWorld(event.button.x, event.button.y));
        } else if (const auto location = toView(event.button.x, event.button.y)) {
            touching = true;
            touches.touchBegan(*location);
        }
    }

    void onWindowEvent(const Window& window, int change) {
        if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
            touching = false;
            TouchDispatcher::getInstance().touchCancelled();
        }
        if (change == SDL_WINDOWEVENT_MINIMIZED) window.enteredBackground.emit();
    }

    static void onKey(const Window& window, const SDL_Keysym& key) {
        if (isPaste(key)) return window.keyPressed.emit(Key::PASTE);
        const auto row = std::ranges::find(KEYS, key.sym, &std::pair<SDL_Keycode, Key>::first);
        if (row != KEYS.end()) window.keyPressed.emit(row->second);
    }

    /// Ctrl+Alt stands for AltGr on some keyboards, where it types a character.
    static bool isPaste(const SDL_Keysym& key) {
        const bool control = (key.mod & KMOD_CTRL) != 0;
        const bool shift = (key.mod & KMOD_SHIFT) != 0;
        const bool alt = (key.mod & KMOD_ALT) != 0;
        if (alt) return false;
        return (key.sym == SDLK_v && control) || (key.sym == SDLK_INSERT && shift && !control);
    }

    SubsystemLock& subsystems = SubsystemLock::getInstance();
    WindowOptions options;
    Size visibleSize;
    RenderStats stats;
    std::optional<Display> display;
    /// The pointer's button went down in the view and has not come up.
    bool touching = false;
};

Window::Window(WindowOptions options) : _impl(std::make_unique<Impl>()) {
    keepPicturesOutOfTheHeap();
    _impl->visibleSize = options.size;
    _impl->options = std::move(options);
    if (!_impl->options.offscreen) _impl->open();
}

Window::~Window() = default;

void Window::open() {
    _impl->open();
}

Size Window::getFrameSize() const {
    return _impl->frameSize();
}

void Window::setDesignResolution(Size design, FitPolicy policy) {
    const Size frame = getFrameSize();
    if (policy == FitPolicy::FIXED_HEIGHT)
        design.width = design.height * frame.width / frame.height;
    _impl->visibleSize = design;
}

Size Window::getVisibleSize() const {
    return _impl->visibleSize;
}

float Window::getPixelsPerPoint() const {
    return _impl->pixelsPerPoint();
}

Vec2 Window::toWorld(Vec2 position) const {
    return _impl->toWindow().unapply(position);
}

Vec2 Window::toWindow(Vec2 world) const {
    return _impl->toWindow().apply(world);
}

void Window::pumpEvents() {
    SDL_Event event;
    while (_impl->display && SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: _impl->onPointer(event); break;
            case SDL_KEYDOWN: Impl::onKey(*this, event.key.keysym); break;
            case SDL_TEXTINPUT: textEntered.emit(event.text.text); break;
            case SDL_TEXTEDITING: textComposed.emit(event.edit.text); break;
            case SDL_TEXTEDITING_EXT:
                textComposed.emit(Owned<char, SDL_free>(event.editExt.text).get());
                break;
            case SDL_WINDOWEVENT: _impl->onWindowEvent(*this, event.window.event); break;
            case SDL_QUIT: closeRequested.emit(); break;
            default: break;
        }
    }
}

void Window::render(Node* scene) {
    _impl->draw(scene);
    const auto start = std::chrono::steady_clock::now();
    SDL_GL_SwapWindow(_impl->open().window.get());
    _impl->stats.drawingTime += std::chrono::steady_clock::now() - start;
}

Image Window::capture(Node* scene) {
    _impl->draw(scene);
    return _impl->open().device.readFrame();
}

bool Window::saveFrame(Node* scene, const Path& file) {
    return capture(scene).savePng(file);
}

const RenderStats& Window::getStats() const {
    return _impl->stats;
}

std::string Window::getClipboardText() const {
    if (!_impl->display || !SDL_HasClipboardText()) return {};
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Window::startTextInput(const Rect& field) {
    if (!_impl->display) return;
    const Rect place = _impl->toWindow().apply(field);
    const SDL_Rect area{whole(place.x), whole(place.y), whole(place.width), whole(place.height)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::stopTextInput() {
    if (_impl->display) SDL_StopTextInput();
}

void Window::setKeepScreenOn(bool on) {
    if (!_impl->display) return;
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace engine
