// Breaks a text into lines and measures them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct TextLine {
    std::u32string characters;
    float width = 0;
};

struct TextLayout {
    float fontSize = 0;
    std::vector<TextLine> lines;
    Size size;
};

/// Lines end at "\n" or "\r\n" and, unless `wrapWidth` is 0, where they are full: anywhere in
/// Chinese, and otherwise between words. An empty text has no lines.
TextLayout layOutText(std::string_view text, float fontSize, float wrapWidth = 0);

/// A malformed sequence gives the replacement character.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
