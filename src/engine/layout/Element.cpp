/*
 * Turns the attribute text of a layout element into typed values. Numbers, points and insets go
 * through `numbers`, which splits at spaces and refuses bad words, so its callers check only how
 * many came back. Every refusal ends in `refuse`, which throws with the element, the attribute and
 * its text.
 */
#include "engine/layout/Element.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/gfx/SpriteFrameCache.h"
#include "engine/layout/Schema.h"

namespace engine {
namespace {

/// Keeps whole numbers, and sums of them, well inside an `int`.
constexpr float MAX_MAGNITUDE = 1e9f;

// The words are views into `text`, which must outlive them. Repeated spaces add no empty words.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // For the last word `find` gives `npos`, which the minimum turns into the remaining
        // length.
        const auto length = std::min(text.find(' '), text.size());
        if (length > 0) words.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return words;
}

template <class T, class... Base>
bool parseWhole(std::string_view text, T& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    // Asking that the parser stopped at the very end refuses "12px", of which it would otherwise
    // accept the 12. Empty text fails too.
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

std::vector<Element> Element::children() const {
    std::vector<Element> children;
    for (const pugi::xml_node child : _node) {
        if (child.type() == pugi::node_element) children.emplace_back(child);
    }
    return children;
}

float Element::number(const char* name, float fallback) const {
    if (!has(name)) return fallback;
    const auto values = numbers(name);
    // An attribute that is present but empty gives no values and is refused; the fallback is for
    // absent ones only.
    if (values.size() != 1) refuse(name);
    return values[0];
}

int Element::integer(const char* name, int fallback) const {
    // Halves round away from zero, so 2.5 gives 3. The limit in `numbers` keeps the cast within
    // range.
    return has(name) ? static_cast<int>(std::lround(number(name))) : fallback;
}

bool Element::flag(const char* name, bool fallback) const {
    if (!has(name)) return fallback;
    const std::string value = text(name);
    if (value != "true" && value != "false") refuse(name);
    return value == "true";
}

Color Element::color(const char* name, Color fallback) const {
    if (!has(name)) return fallback;
    const std::string value = text(name);
    unsigned rgb = 0;
    if (value.size() != 7 || value[0] != '#' || !parseWhole(value.substr(1), rgb, 16)) refuse(name);
    // "#FF8000" gives 255, 128 and 0: each cast keeps only the lowest eight bits of the shifted
    // value.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

Vec2 Element::point(const char* name) const {
    // There is no fallback: an absent attribute gives no numbers and is refused, as in `insets`.
    const auto values = numbers(name);
    if (values.size() != 2) refuse(name);
    return {values[0], values[1]};
}

Insets Element::insets(const char* name) const {
    auto values = numbers(name);
    // One number serves all four sides; two or three are refused.
    if (values.size() == 1) values = std::vector(4, values[0]);
    if (values.size() != 4) refuse(name);
    return {values[0], values[1], values[2], values[3]};
}

Size Element::size(Size fallback) const {
    return {number("width", fallback.width), number("height", fallback.height)};
}

SpriteFrame Element::picture(const char* name) const {
    return has(name) ? SpriteFrameCache::getInstance().getImage(text(name)) : SpriteFrame{};
}

std::vector<float> Element::numbers(const char* name) const {
    std::vector<float> values;
    for (const std::string_view word : splitWords(_node.attribute(name).value())) {
        double value = 0;
        // Written as a negation so that NaN, for which every such comparison is false, is refused
        // along with values that are too large.
        if (!parseWhole(word, value) || !(std::abs(value) <= MAX_MAGNITUDE)) refuse(name);
        values.push_back(static_cast<float>(value));
    }
    return values;
}

int Element::choiceIndex(const char* name) const {
    const schema::Attribute* attribute = schema::findAttribute(kind(), name);
    if (!attribute) refuse(name);
    const auto choices = splitWords(attribute->choices);
    const auto found = std::ranges::find(choices, std::string_view(text(name)));
    if (found == choices.end()) refuse(name);
    // The position becomes the enumerator in `choice`: the third word listed gives 2.
    return static_cast<int>(found - choices.begin());
}

void Element::refuse(const char* name) const {
    throw std::runtime_error(fmt::format("<{}> cannot have {}=\"{}\"", kind(), name, text(name)));
}

}  // namespace engine
