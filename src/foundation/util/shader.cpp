#include "foundation/util/shader.h"

#include <map>

#include "engine/Context.h"
#include "foundation/util/descendants.h"

using engine::ShaderProgram;
using engine::ShaderPtr;
using engine::Sprite;
using ShaderPrograme::Setup;
using util::shader::SpritePtr;

namespace {

struct SharedShaders {
    std::map<std::string_view, ShaderPtr> byName;
};

ShaderPtr shared(std::string_view name) {
    ShaderPtr& shader = engine::Context::get<SharedShaders>().byName[name];
    if (!shader) shader = ShaderProgram::load(name);
    return shader;
}

Setup withBrightness(float brightness) {
    return [=](ShaderProgram& shader) { shader.setUniform("u_brightness", brightness / 255); };
}

void shade(Sprite& sprite, ShaderPtr shader, const Setup& setup) {
    if (shader && setup) setup(*shader);
    sprite.setShader(std::move(shader));
}

SpritePtr shadedCopy(const Sprite& original, ShaderPtr shader, const Setup& setup = nullptr) {
    auto copy = engine::create<Sprite>(original.getSpriteFrame());
    shade(*copy, std::move(shader), setup);
    return copy;
}

}  // namespace

namespace util::shader {

void setGrayScaleSprite(Sprite& sprite) {
    sprite.setShader(shared("grayscale"));
}

void resetSprite(Sprite& sprite) {
    sprite.setShader(shared("origin"));
}

SpritePtr createGrayScaleSprite(const Sprite& sprite) {
    return shadedCopy(sprite, shared("grayscale"));
}

SpritePtr createBrightnessSprite(const Sprite& sprite, float brightness) {
    return shadedCopy(sprite, shared("brightness"), withBrightness(brightness));
}

}  // namespace util::shader

namespace ShaderPrograme {

ShaderPtr getPrograme(std::string_view name) {
    return ShaderProgram::load(name);
}

void setShaderSprite(Sprite& sprite, std::string_view name, const Setup& setup) {
    shade(sprite, getPrograme(name), setup);
}

SpritePtr createShaderSprite(const Sprite& sprite, std::string_view name, const Setup& setup) {
    return shadedCopy(sprite, getPrograme(name), setup);
}

void setSpriteGray(Sprite& sprite) {
    setShaderSprite(sprite, "grayscale");
}

void revertSprite(Sprite& sprite) {
    setShaderSprite(sprite, "revert");
}

void setSpriteBrightness(Sprite& sprite, float brightness) {
    setShaderSprite(sprite, "brightness", withBrightness(brightness));
}

void setSpriteRed(Sprite& sprite, float percent) {
    setShaderSprite(sprite, "red",
                    [=](ShaderProgram& red) { red.setUniform("u_redness", 1 - percent / 100); });
}

SpritePtr createGrayScaleSprite(const Sprite& sprite) {
    return createShaderSprite(sprite, "grayscale");
}

SpritePtr createBrightnessSprite(const Sprite& sprite, float brightness) {
    return createShaderSprite(sprite, "brightness", withBrightness(brightness));
}

void setNodeGray(engine::Node& node) {
    util::forEachDescendant<Sprite>(node, setSpriteGray);
}

void revertNode(engine::Node& node) {
    util::forEachDescendant<Sprite>(node, revertSprite);
}

void setNodeBrightness(engine::Node& node, float brightness) {
    util::forEachDescendant<Sprite>(node, [=](Sprite& s) { setSpriteBrightness(s, brightness); });
}

void setNodeRed(engine::Node& node, float percent) {
    util::forEachDescendant<Sprite>(node, [=](Sprite& sprite) { setSpriteRed(sprite, percent); });
}

}  // namespace ShaderPrograme
