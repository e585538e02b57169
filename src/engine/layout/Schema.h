// The elements and attributes of a layout file. The baker checks sources against this table and
// the loader follows it; it includes nothing of the engine, so that the baker need not link it.
#pragma once

#include <string_view>

namespace engine::schema {

enum class Kind {
    TEXT,
    NUMBER,
    /// "true" or "false".
    SWITCH,
    /// "#RRGGBB".
    COLOR,
    /// A frame's name or a picture's path.
    PICTURE,
    /// Two numbers.
    POINT,
    /// One number, or four: left, top, right, bottom.
    INSETS,
    /// One of the attribute's `choices`.
    CHOICE,
};

/// Lists are words with one blank between them.
struct Attribute {
    std::string_view elements;
    std::string_view names;
    Kind kind;
    std::string_view choices = {};
};

/// The elements that become nodes. The only others are `key` and `event`.
inline constexpr std::string_view NODES =
    "layout node layer sprite image nineslice text charmap "
    "panel button bar checkbox slider field scroll list clip";

inline constexpr Attribute ATTRIBUTES[] = {
    {NODES, "name", Kind::TEXT},
    {NODES, "tag x y z width height scale scaleX scaleY rotation opacity", Kind::NUMBER},
    {NODES, "anchor", Kind::POINT},
    {NODES, "color", Kind::COLOR},
    {NODES, "visible", Kind::SWITCH},

    {"layout", "duration", Kind::NUMBER},
    {"layout", "autoplay", Kind::CHOICE, "loop once"},

    {"sprite image nineslice charmap button bar checkbox slider field key", "image", Kind::PICTURE},
    {"image nineslice", "insets", Kind::INSETS},
    {"sprite", "blend", Kind::CHOICE, "normal add"},
    {"sprite", "flipX flipY", Kind::SWITCH},

    {"text charmap button field", "text", Kind::TEXT},
    {"text button field", "fontSize", Kind::NUMBER},
    {"text button", "outline", Kind::COLOR},
    {"text button", "outlineWidth", Kind::NUMBER},
    {"text button", "bold", Kind::SWITCH},
    {"text", "wrap shrink", Kind::SWITCH},
    {"text", "align", Kind::CHOICE, "left center right"},
    {"text", "valign", Kind::CHOICE, "top center bottom"},
    {"charmap", "charWidth charHeight", Kind::NUMBER},
    {"charmap", "firstChar", Kind::TEXT},

    {"button", "pressed disabled", Kind::PICTURE},
    {"button", "textColor", Kind::COLOR},
    {"bar slider", "percent", Kind::NUMBER},
    {"bar", "direction", Kind::CHOICE, "left right up down"},
    {"checkbox", "mark", Kind::PICTURE},
    {"checkbox", "selected", Kind::SWITCH},
    {"slider", "fill thumb", Kind::PICTURE},
    {"field", "placeholder", Kind::TEXT},
    {"field", "maxLength", Kind::NUMBER},
    {"field", "password", Kind::SWITCH},
    {"scroll list", "direction", Kind::CHOICE, "vertical horizontal"},
    {"scroll", "innerWidth innerHeight", Kind::NUMBER},
    {"list", "margin", Kind::NUMBER},
    {"list", "gravity", Kind::CHOICE, "start center end"},
    {"clip", "mask", Kind::PICTURE},
    {"clip", "threshold", Kind::NUMBER},

    {"key event", "frame", Kind::NUMBER},
    {"key", "x y scale scaleX scaleY rotation opacity", Kind::NUMBER},
    {"key", "color", Kind::COLOR},
    {"key", "visible", Kind::SWITCH},
    {"key", "ease", Kind::CHOICE, "linear in out inOut back bounce step"},
    {"event", "name", Kind::TEXT},
};

constexpr bool hasWord(std::string_view list, std::string_view word) {
    while (true) {
        const auto blank = list.find(' ');
        if (list.substr(0, blank) == word) return true;
        if (blank == std::string_view::npos) return false;
        list.remove_prefix(blank + 1);
    }
}

constexpr bool isNode(std::string_view element) {
    return hasWord(NODES, element);
}

constexpr bool isElement(std::string_view element) {
    return isNode(element) || element == "key" || element == "event";
}

/// Null when the element has no such attribute.
constexpr const Attribute* findAttribute(std::string_view element, std::string_view name) {
    for (const Attribute& attribute : ATTRIBUTES) {
        if (hasWord(attribute.elements, element) && hasWord(attribute.names, name)) {
            return &attribute;
        }
    }
    return nullptr;
}

}  // namespace engine::schema
