// Reads the attributes of one element of a layout file as typed values. For the loader only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/Geometry.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// Each reader throws `std::runtime_error` for a value that is not of its kind.
class Element {
public:
    explicit Element(pugi::xml_node node) : _node(node) {}

    std::string_view kind() const { return _node.name(); }
    std::vector<Element> children() const;

    bool has(const char* name) const { return !_node.attribute(name).empty(); }
    /// Empty when absent.
    std::string text(const char* name) const { return _node.attribute(name).value(); }
    float number(const char* name, float fallback = 0) const;
    int integer(const char* name, int fallback = 0) const;
    bool flag(const char* name, bool fallback = false) const;
    Color color(const char* name, Color fallback = {}) const;
    Vec2 point(const char* name) const;
    Insets insets(const char* name) const;
    Size size(Size fallback = {}) const;
    /// Empty when absent, and also reported when the picture is missing.
    SpriteFrame picture(const char* name) const;

    /// The schema lists an attribute's choices in the order of their enumerators.
    template <class Enum>
    Enum choice(const char* name, Enum fallback = {}) const {
        return has(name) ? static_cast<Enum>(choiceIndex(name)) : fallback;
    }

private:
    std::vector<float> numbers(const char* name) const;
    int choiceIndex(const char* name) const;
    [[noreturn]] void refuse(const char* name) const;

    pugi::xml_node _node;
};

}  // namespace engine
