// Draws batches with OpenGL ES 2. The context must be current for as long as the device lives.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// Where the visible area lies in the frame, in whole pixels from the bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// It deletes nothing at its end: its objects go with the context.
class GlDevice final : public GraphicsDevice {
public:
    /// Off screen, nothing bounds the frames that a driver holds, each with all of its commands:
    /// a software rasteriser held 47 MiB of them when the client made frames faster than it drew
    /// them. There, each frame waits for the one before; a window's swap waits by itself.
    explicit GlDevice(bool offscreen);

    /// Clears the frame to black, once the frame before is drawn if the surface is off screen.
    void beginFrame(Viewport viewport, Size visibleSize);
    /// Hands the frame to the driver, which a window's swap does by itself and a surface off
    /// screen does not: a software rasteriser then draws it while the next frame is made, and not
    /// only once that frame changes a texture that this one shows.
    void endFrame();
    void draw(const Batch& batch) override;
    Image readFrame() const;

    /// The time spent waiting for the frame before, clearing, drawing and handing frames over
    /// since the last call: where a software driver rasterises, and a graphics card would.
    /// Building programs and taking pictures in are left out, as every driver does them on the
    /// processor.
    std::chrono::nanoseconds takeDrawingTime() { return std::exchange(_drawing, {}); }

private:
    void useShader(const ShaderProgram& shader, bool lean);
    unsigned programFor(const ShaderProgram& shader, bool lean);
    void bind(Texture* texture, int unit);
    std::shared_ptr<const unsigned> makeTextureName();
    void setScissor(const Rect& clip) const;

    const ShaderProgram _plain;
    const ShaderProgram _stencil;
    /// By their two sources and their prelude; 0 for one that does not compile.
    std::map<std::tuple<std::string, std::string, bool>, unsigned, std::less<>> _programs;
    /// A texture may die at any time, even after the device: it leaves its name here.
    std::shared_ptr<std::vector<unsigned>> _orphans = std::make_shared<std::vector<unsigned>>();
    Texture _blank{Image::blank(1, 1)};
    bool _offscreen;
    Viewport _viewport;
    Size _visibleSize;
    std::chrono::nanoseconds _drawing{};
};

}  // namespace engine
