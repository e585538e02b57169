// Other looks for sprites: grey for what is unavailable, a brightness, a red tint.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/gfx/Sprite.h"

/// Every sprite of one look shares one shader, and so its uniform.
namespace util::shader {

using SpritePtr = std::shared_ptr<engine::Sprite>;

/// Of 255.
constexpr float DEFAULT_BRIGHTNESS = 100;

void setGrayScaleSprite(engine::Sprite& sprite);
void resetSprite(engine::Sprite& sprite);
SpritePtr createGrayScaleSprite(const engine::Sprite& sprite);
SpritePtr createBrightnessSprite(const engine::Sprite& sprite,
                                 float brightness = DEFAULT_BRIGHTNESS);

}  // namespace util::shader

namespace Shader2DSprite = util::shader;

/// Every sprite gets a shader of its own.
namespace ShaderPrograme {

using util::shader::DEFAULT_BRIGHTNESS;
using util::shader::SpritePtr;
using Setup = std::function<void(engine::ShaderProgram&)>;

engine::ShaderPtr getPrograme(std::string_view name);
void setShaderSprite(engine::Sprite& sprite, std::string_view name, const Setup& setup = nullptr);
SpritePtr createShaderSprite(const engine::Sprite& sprite, std::string_view name,
                             const Setup& setup = nullptr);

void setSpriteGray(engine::Sprite& sprite);
void revertSprite(engine::Sprite& sprite);
void setSpriteBrightness(engine::Sprite& sprite, float brightness = DEFAULT_BRIGHTNESS);
void setSpriteRed(engine::Sprite& sprite, float percent);

SpritePtr createGrayScaleSprite(const engine::Sprite& sprite);
SpritePtr createBrightnessSprite(const engine::Sprite& sprite,
                                 float brightness = DEFAULT_BRIGHTNESS);

// These change every sprite below the node, but not the node itself.
void setNodeGray(engine::Node& node);
void revertNode(engine::Node& node);
void setNodeBrightness(engine::Node& node, float brightness = DEFAULT_BRIGHTNESS);
void setNodeRed(engine::Node& node, float percent);

}  // namespace ShaderPrograme
