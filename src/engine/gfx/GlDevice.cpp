/*
 * Turns batches of quads into OpenGL ES 2 draw calls. One vertex buffer, one index buffer and one
 * attribute layout are set up at construction and stay bound, so a draw refills the vertices,
 * picks a program and sets textures, scissor and stencil. Programs are built at their first use
 * and kept by source; textures get their GL name and pixels when first bound. Textures that die
 * leave their names in a shared list, which the next beginFrame empties. That call also sets the
 * viewport and visible size on which shaders and scissor depend, so it must come before any draw.
 */
#include "engine/gfx/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include "engine/Errors.h"

namespace engine {
namespace {

// Put before both stages by attachStage, so that the two declare the same varyings, as linking
// demands.
constexpr const char* VARYINGS = R"(
precision highp float;
varying vec2 v_uv;
varying vec2 v_maskUv;
varying float v_slot;
varying float v_maskThreshold;
varying vec4 v_color;
)";

// Maps world coordinates to GL's range of -1 to 1: with a visible width of 480, x = 240 gives 0
// and x = 480 gives 1. The closing #line restarts the numbering, so compile errors point into the
// shader's own source.
constexpr const char* VERTEX_PRELUDE = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec2 a_maskUv;
attribute float a_slot;
attribute float a_maskThreshold;
attribute vec4 a_color;
uniform vec2 u_visibleSize;

void placeVertex() {
    gl_Position = vec4(a_position / u_visibleSize * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_maskUv = a_maskUv;
    v_slot = a_slot;
    v_maskThreshold = a_maskThreshold;
    v_color = a_color;
}
#line 1
)";

/// For a batch of one texture and no mask. A software rasteriser pays for every branch of the
/// general prelude, taken or not.
constexpr const char* LEAN_FRAGMENT_PRELUDE = R"(
uniform sampler2D u_textures[1];

vec4 texel() {
    return v_slot < -0.5 ? vec4(1.0) : texture2D(u_textures[0], v_uv);
}
#line 1
)";

// The slot arrives as an interpolated float, so it is compared halfway between whole numbers. ES 2
// does not promise sampler arrays indexed by a computed value in a fragment shader, hence one
// branch for each texture. A mask alpha equal to the threshold is cut too, so a threshold of 0
// hides just the fully transparent parts.
constexpr const char* FRAGMENT_PRELUDE = R"(
uniform sampler2D u_textures[5];

vec4 texel() {
    if (v_maskThreshold >= 0.0 && texture2D(u_textures[4], v_maskUv).a <= v_maskThreshold) {
        return vec4(0.0);
    }
    if (v_slot < -0.5) return vec4(1.0);
    if (v_slot < 0.5) return texture2D(u_textures[0], v_uv);
    if (v_slot < 1.5) return texture2D(u_textures[1], v_uv);
    if (v_slot < 2.5) return texture2D(u_textures[2], v_uv);
    return texture2D(u_textures[3], v_uv);
}
#line 1
)";

// Sampler i reads unit i; the last one, after the batch's own textures, is the mask's. The length
// must match u_textures in the general prelude.
constexpr std::array<GLint, Batch::MAX_TEXTURES + 1> TEXTURE_UNITS{0, 1, 2, 3, 4};
constexpr GLint MASK_UNIT = TEXTURE_UNITS.back();

constexpr const char* PLAIN_VERTEX = "void main() { placeVertex(); }";
constexpr const char* PLAIN_FRAGMENT = "void main() { gl_FragColor = texel() * v_color; }";
// Discarded pixels leave the stencil as it was, so a mask takes the shape of its texture. The
// others write zero, which under the device's blending leaves the colour in the frame unchanged.
constexpr const char* STENCIL_FRAGMENT =
    "void main() { if (texel().a == 0.0) discard; gl_FragColor = vec4(0.0); }";

struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    std::size_t offset;
};

// The position in this list is the attribute's location, both in setUpBuffers and in link.
constexpr std::array<Attribute, 6> ATTRIBUTES{{
    {"a_position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"a_uv", 2, GL_FLOAT, offsetof(Vertex, uv)},
    {"a_maskUv", 2, GL_FLOAT, offsetof(Vertex, maskUv)},
    {"a_slot", 1, GL_FLOAT, offsetof(Vertex, slot)},
    {"a_maskThreshold", 1, GL_FLOAT, offsetof(Vertex, maskThreshold)},
    {"a_color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
}};

/// Two triangles over a quad's four vertices.
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 2, 1, 3};

template <class T>
void fillBuffer(GLenum target, std::span<const T> items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

void setUpBuffers() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    // The largest index is 16383 * 4 + 3 = 65535, the last that a GLushort holds.
    std::vector<GLushort> indices(Batch::MAX_QUADS * QUAD_INDICES.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Entry 8 belongs to quad 8 / 6 = 1 and is its corner QUAD_INDICES[2] = 2, which gives
        // vertex 1 * 4 + 2 = 6.
        indices[i] =
            i / QUAD_INDICES.size() * Batch::CORNERS + QUAD_INDICES[i % QUAD_INDICES.size()];
    }
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, std::span<const GLushort>(indices), GL_STATIC_DRAW);

    // GL ties these pointers to the array buffer bound now, so they hold for later draws, which
    // refill that same buffer. Types other than float are normalised: a colour byte of 255 reaches
    // the shader as 1.0.
    for (GLuint index = 0; const Attribute& attribute : ATTRIBUTES) {
        glEnableVertexAttribArray(index);
        // GL takes the offset into the bound buffer as a pointer.
        glVertexAttribPointer(
            index++, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
            reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

void reportLog(GLuint object, decltype(glGetShaderInfoLog) readLog) {
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    reportError(fmt::format("damaged shader: {}", log.data()));
}

bool attachStage(GLuint program, GLenum stage, const char* prelude, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::array texts{VARYINGS, prelude, source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) reportLog(shader, glGetShaderInfoLog);
    // Once attached, the shader lives as long as the program, and deleting it merely marks it.
    // This happens after a failed compile too, so deleting the program is all the cleanup its
    // caller needs.
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    // Locations take effect at linking, so they are bound first. Fixing them lets every program
    // share the one vertex layout.
    for (GLuint index = 0; const Attribute& attribute : ATTRIBUTES) {
        glBindAttribLocation(program, index++, attribute.name);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) reportLog(program, glGetProgramInfoLog);
    return linked;
}

// Returns 0 once a stage or the linking has failed and been reported. On success the program is
// left in use, since glUniform calls act on the current one.
GLuint buildProgram(const ShaderProgram& shader, bool lean) {
    const char* prelude = lean ? LEAN_FRAGMENT_PRELUDE : FRAGMENT_PRELUDE;
    const GLuint program = glCreateProgram();
    if (!attachStage(program, GL_VERTEX_SHADER, VERTEX_PRELUDE, shader.getVertexSource()) ||
        !attachStage(program, GL_FRAGMENT_SHADER, prelude, shader.getFragmentSource()) ||
        !link(program)) {
        glDeleteProgram(program);
        return 0;
    }
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "u_textures"), lean ? 1 : TEXTURE_UNITS.size(),
                 TEXTURE_UNITS.data());
    return program;
}

/// Adds the time of its scope to a total.
class Timed {
public:
    explicit Timed(std::chrono::nanoseconds& total) : _total(total) {}
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;
    ~Timed() { _total += std::chrono::steady_clock::now() - _start; }

private:
    std::chrono::nanoseconds& _total;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// What the device is given of an image: as it stands in colour, or the luminance and alpha of a
/// white one, of which red is the luminance.
class Upload {
public:
    Upload(const Image& image, Texture::Storage storage)
        : _image(image), _coverage(storage == Texture::Storage::COVERAGE) {
        if (!_coverage) return;
        // Two bytes are kept of a pixel's four: an image of 2 pixels has 8 bytes and gives 4,
        // filled in two rounds.
        _pairs.resize(_image.pixels.size() / 2);
        for (std::size_t pixel = 0; pixel < _pairs.size() / 2; ++pixel) {
            _pairs[2 * pixel] = _image.pixels[Image::CHANNELS * pixel];
            _pairs[2 * pixel + 1] = _image.pixels[Image::CHANNELS * pixel + 3];
        }
    }

    GLenum format() const { return _coverage ? GL_LUMINANCE_ALPHA : GL_RGBA; }
    const void* pixels() const {
        return _coverage ? static_cast<const void*>(_pairs.data()) : _image.pixels.data();
    }

private:
    // Borrowed, so the image must outlive the upload; in colour, pixels() points straight into it.
    const Image& _image;
    bool _coverage;
    std::vector<std::uint8_t> _pairs;
};

void setStencil(const Batch& batch) {
    // Outside all masks there is nothing to compare, so the test is switched off.
    if (batch.stencil == StencilMode::TEST && batch.stencilDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, batch.stencilDepth, 0xFF);
    // In the order of StencilMode. Since just pixels equal to the depth pass, RAISE at depth 1
    // turns 1 into 2 inside the outer mask alone, and LOWER at depth 2 turns it back.
    constexpr std::array<GLenum, 3> OPERATIONS{GL_KEEP, GL_INCR, GL_DECR};
    glStencilOp(GL_KEEP, GL_KEEP, OPERATIONS[static_cast<std::size_t>(batch.stencil)]);
}

}  // namespace

GlDevice::GlDevice(bool offscreen)
    : _plain(PLAIN_VERTEX, PLAIN_FRAGMENT),
      _stencil(PLAIN_VERTEX, STENCIL_FRAGMENT),
      _offscreen(offscreen) {
    setUpBuffers();
    // Rows of luminance and alpha need not fill whole words.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole; with an alpha of 0 the frame below
    // is kept in full and the colour adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::beginFrame(Viewport viewport, Size visibleSize) {
    if (_offscreen) {
        // The wait is the driver's drawing of the frame before.
        const Timed timed(_drawing);
        glFinish();
    }
    _viewport = viewport;
    _visibleSize = visibleSize;
    // Names are deleted here, where the context is current, and not in a texture's destructor.
    glDeleteTextures(static_cast<GLsizei>(_orphans->size()), _orphans->data());
    _orphans->clear();

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Clearing obeys the scissor but not the viewport: with the last batch's clip off, the borders
    // around the viewport turn black too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    {
        const Timed timed(_drawing);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glEnable(GL_SCISSOR_TEST);
}

void GlDevice::endFrame() {
    const Timed timed(_drawing);
    glFlush();
}

// Stencil modes other than TEST override the batch's shader. The lean program reads texture 0
// alone, so a batch must fill its textures from the front.
void GlDevice::draw(const Batch& batch) {
    const ShaderProgram& look = batch.shader ? *batch.shader : _plain;
    useShader(batch.stencil == StencilMode::TEST ? look : _stencil,
              !batch.mask && !batch.textures[1]);
    for (int unit = 0; Texture * texture : batch.textures) bind(texture, unit++);
    bind(batch.mask, MASK_UNIT);
    setScissor(batch.clip);
    setStencil(batch);

    fillBuffer(GL_ARRAY_BUFFER, batch.vertices, GL_STREAM_DRAW);
    // Eight vertices are two quads and so 12 indices. More than MAX_QUADS quads would read past
    // the index buffer.
    const auto indices = batch.vertices.size() / Batch::CORNERS * QUAD_INDICES.size();
    const Timed timed(_drawing);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_SHORT, nullptr);
}

Image GlDevice::readFrame() const {
    Image image = Image::blank(_viewport.width, _viewport.height);
    std::vector<std::uint8_t> bottomUp(image.pixels.size());
    glReadPixels(_viewport.x, _viewport.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bottomUp.data());
    const std::size_t pitch = std::size_t{Image::CHANNELS} * image.width;
    for (int row = 0; row < image.height; ++row) {
        // GL's first row is the bottom one, so rows are copied in reverse: of three, row 0 comes
        // from row 2.
        std::copy_n(&bottomUp[(image.height - 1 - row) * pitch], pitch, &image.pixels[row * pitch]);
    }
    return image;
}

void GlDevice::useShader(const ShaderProgram& shader, bool lean) {
    GLuint program = programFor(shader, lean);
    // A shader that failed to build draws as the plain one. Its uniforms are still set below, as
    // GL ignores names that the program lacks.
    if (program == 0) program = programFor(_plain, lean);

    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_visibleSize"), _visibleSize.width,
                _visibleSize.height);
    for (const auto& [name, value] : shader.getUniforms()) {
        glUniform1f(glGetUniformLocation(program, name.c_str()), value);
    }
}

unsigned GlDevice::programFor(const ShaderProgram& shader, bool lean) {
    const auto sources = std::tie(shader.getVertexSource(), shader.getFragmentSource(), lean);
    // The tuple of references is compared without copying the sources. A stored 0 counts as found,
    // so a broken shader is compiled and reported once.
    if (const auto found = _programs.find(sources); found != _programs.end()) return found->second;
    return _programs[sources] = buildProgram(shader, lean);
}

void GlDevice::bind(Texture* texture, int unit) {
    // With every unit always filled, a driver has one variant of each shader to compile.
    if (!texture) texture = &_blank;
    // Comes first, because the binding calls below, and those in makeTextureName, act on the
    // active unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture->_deviceName) texture->_deviceName = makeTextureName();
    glBindTexture(GL_TEXTURE_2D, *texture->_deviceName);

    const Texture::Storage storage = texture->getStorage();
    // Taking the pixels empties the texture's own copy, so they are uploaded once. Patches follow,
    // since they need the storage made here and a full upload would overwrite them.
    if (const auto image = std::exchange(texture->takePixels(), std::nullopt)) {
        const Upload upload(*image, storage);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(upload.format()), image->width,
                     image->height, 0, upload.format(), GL_UNSIGNED_BYTE, upload.pixels());
    }
    for (const auto& [image, x, y] : texture->_patches) {
        const Upload upload(image, storage);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, upload.format(),
                        GL_UNSIGNED_BYTE, upload.pixels());
    }
    texture->_patches.clear();
}

std::shared_ptr<const unsigned> GlDevice::makeTextureName() {
    // The deleter shares the list and calls no GL, so it works after the device is gone; the
    // unique_ptr frees the number itself.
    const auto orphan = [orphans = _orphans](const unsigned* name) {
        orphans->push_back(*std::unique_ptr<const unsigned>(name));
    };
    std::shared_ptr<unsigned> name(new unsigned, orphan);
    glGenTextures(1, name.get());
    glBindTexture(GL_TEXTURE_2D, *name);
    // GL's default filter expects mipmaps, without which the texture would be incomplete. ES 2
    // also demands clamping for sizes that are no power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void GlDevice::setScissor(const Rect& clip) const {
    const Vec2 scale = Vec2(_viewport.width, _viewport.height) / _visibleSize.extent();
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    // Edges are rounded, not widths, so neighbours meet exactly. At a scale of 1.5, clips from 0
    // to 1 and 1 to 2 cover pixels 0 to 2 and 2 to 3; a rounded width of 2 would make the second
    // overrun to 4.
    const GLint left = pixel(clip.x * scale.x);
    const GLint bottom = pixel(clip.y * scale.y);
    glScissor(_viewport.x + left, _viewport.y + bottom, pixel(clip.right() * scale.x) - left,
              pixel(clip.top() * scale.y) - bottom);
}

}  // namespace engine
