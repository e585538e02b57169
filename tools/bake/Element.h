// An XML tree whose elements remember where they were written.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Attribute {
    std::string name;
    std::string value;
};

struct Element {
    /// Empty for a run of text.
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    std::string place;

    const std::string* find(std::string_view name) const;
    std::string get(std::string_view name, std::string_view fallback) const;
    void set(std::string_view name, std::string value);

    /// Removes the attribute and gives its value, empty if there was none.
    std::string take(std::string_view name);

    // These throw an Error that names the element's place.
    const std::string& require(std::string_view name) const;
    double number(std::string_view name, std::optional<double> fallback = {}) const;
    void allowOnly(std::initializer_list<std::string_view> names) const;
    [[noreturn]] void reject() const;
    [[noreturn]] void reject(const Attribute& attribute) const;
};

Element parseXml(std::string_view file, std::string_view content);
std::string toXml(const Element& root);

}  // namespace bake
