/*
 * Turns UTF-8 text into measured lines. The bytes are decoded into characters, gathered into
 * paragraphs at newlines, and cut into lines where a wrap width is given. Widths come from the
 * shared font at size 1, times the font size, and the layout's size grows as each line is added.
 */
#include "engine/text/TextLayout.h"

#include <bit>

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr char32_t FIRST_IDEOGRAPHIC = U'\u2E80';
constexpr std::u32string_view NEVER_FIRST = U"，。、；：！？）》」』】”’…,.;:!?)%";
constexpr std::u32string_view NEVER_LAST = U"（《「『【“‘(";
/// Lets a text fit a box that was made to its own measure.
constexpr float TOLERANCE = 0.01f;

/// Takes one character off the front.
char32_t takeCharacter(std::string_view& text) {
    const auto takeByte = [&] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = takeByte();
    // The leading one bits give the sequence's length: 0xE4 is 11100100, so 3 bytes, and 0x7F >> 3
    // keeps its low 4 bits.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next character, so a broken sequence
        // does not swallow what follows it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (takeByte() & 0x3F);
    }
    return character;
}

// The punctuation rules come first and win even beside a space. Otherwise one ideographic
// neighbour is enough for a break.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos) {
        return false;
    }
    return before == U' ' || after == U' ' || std::max(before, after) >= FIRST_IDEOGRAPHIC;
}

/// How many characters go on the first line: at least one, if there is any.
std::size_t fillLine(std::u32string_view text, float fontSize, float wrapWidth) {
    Font& font = Font::getInstance();
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Noted before the width test, so the character that overflows may itself start the next
        // line. With characters 1 wide and a width of 4, "ab cd" overflows at "d" and gives 3, the
        // break before "c".
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += font.getAdvance(text[i]) * fontSize;
        // A word without a break is cut where it overflows. The first character is taken however
        // wide it is, or addParagraph would never finish.
        if (i > 0 && width > wrapWidth + TOLERANCE) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

void addLine(TextLayout& layout, std::u32string_view characters) {
    Font& font = Font::getInstance();
    float width = 0;
    for (const char32_t character : characters)
        width += font.getAdvance(character) * layout.fontSize;
    layout.lines.push_back({std::u32string(characters), width});
    layout.size.width = std::max(layout.size.width, width);
    layout.size.height += font.getLineHeight() * layout.fontSize;
}

void addParagraph(TextLayout& layout, std::u32string_view text, float wrapWidth) {
    // The body runs once even for an empty paragraph, so "a\n\nb" gives three lines.
    do {
        const auto count = wrapWidth > 0 ? fillLine(text, layout.fontSize, wrapWidth) : text.size();
        std::u32string_view line = text.substr(0, count);
        text.remove_prefix(count);
        // The blanks at a break belong to neither line.
        while (!text.empty() && line.ends_with(U' ')) line.remove_suffix(1);
        while (text.starts_with(U' ')) text.remove_prefix(1);
        addLine(layout, line);
    } while (!text.empty());
}

}  // namespace

TextLayout layOutText(std::string_view text, float fontSize, float wrapWidth) {
    TextLayout layout{fontSize};
    if (text.empty()) return layout;

    std::u32string paragraph;
    for (const char32_t character : decodeUtf8(text)) {
        if (character == U'\n') {
            addParagraph(layout, std::exchange(paragraph, {}), wrapWidth);
        } else if (character != U'\r') {
            // Control characters have no glyph.
            paragraph += std::max(character, U' ');
        }
    }
    addParagraph(layout, paragraph, wrapWidth);
    return layout;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

}  // namespace engine
