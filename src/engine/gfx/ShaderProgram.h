// A custom look for sprites: a pair of shader sources and values for their uniforms.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ShaderProgram;
using ShaderPtr = std::shared_ptr<ShaderProgram>;

/// Instances are cheap: equal sources are compiled once, at their first draw.
///
/// The sources are GLSL ES 1.00, after a prelude of the engine's. A vertex shader calls
/// `placeVertex()`. A fragment shader reads `texel()`, which is premultiplied and already masked,
/// and multiplies its result by `v_color`, which carries tint, opacity and blend mode.
class ShaderProgram {
public:
    using Uniforms = std::map<std::string, float, std::less<>>;

    /// From "shader/NAME.vert" and "shader/NAME.frag". Null, and reported, when one is missing.
    static ShaderPtr load(std::string_view name);

    ShaderProgram(std::string vertexSource, std::string fragmentSource)
        : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

    /// Empty unless it was loaded by name.
    const std::string& getName() const { return _name; }
    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }

    /// Holds for every sprite that has this instance.
    void setUniform(std::string name, float value) { _uniforms[std::move(name)] = value; }
    const Uniforms& getUniforms() const { return _uniforms; }

    /// Sprites whose shaders are equal are drawn together.
    bool operator==(const ShaderProgram&) const = default;

private:
    std::string _name;
    std::string _vertexSource;
    std::string _fragmentSource;
    Uniforms _uniforms;
};

}  // namespace engine
