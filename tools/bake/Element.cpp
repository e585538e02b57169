/*
 * Converts between XML text and a tree of elements, with pugixml doing the parsing and printing.
 * Parsing copies the pugixml tree in one depth-first walk, which also works out the line of each
 * element from its offset. The lookups on an element search its attributes in written order, and
 * the checking ones throw with the recorded place.
 */
#include "tools/bake/Element.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "tools/bake/Support.h"

namespace bake {
namespace {

// Keeps views of the file name and content, so both must outlive it. Newlines are counted onwards
// from the previous offset, which saves a rescan from the start for every element.
class Reader {
public:
    Reader(std::string_view file, std::string_view content) : _file(file), _rest(content) {}

    /// Offsets must come in rising order, as they do in a walk of the document.
    std::string placeAt(std::size_t offset) {
        // If the last offset was 1 and the next is 5, four characters are passed, and one newline
        // among them moves the line from 1 to 2.
        const auto passed = _rest.substr(0, offset - _offset);
        _line += std::ranges::count(passed, '\n');
        _rest.remove_prefix(passed.size());
        _offset = offset;
        return fmt::format("{}:{}", _file, _line);
    }

    Element read(pugi::xml_node node) {
        // The place is taken before the children are read, which keeps the offsets rising.
        Element element{
            .tag = node.name(), .text = node.value(), .place = placeAt(node.offset_debug())};
        for (const auto attribute : node.attributes()) {
            // pugixml accepts a repeated attribute, so the check has to be made here.
            if (element.find(attribute.name())) {
                throw Error(element.place, "'{}' is given twice", attribute.name());
            }
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const auto child : node.children()) element.children.push_back(read(child));
        return element;
    }

private:
    std::string_view _file;
    std::string_view _rest;
    std::size_t _offset = 0;
    std::ptrdiff_t _line = 1;
};

void append(pugi::xml_node parent, const Element& element) {
    // A text run has no tag, and its attributes and children are not written. pugixml escapes the
    // text when it prints.
    if (element.tag.empty()) {
        parent.append_child(pugi::node_pcdata).set_value(element.text.c_str());
        return;
    }
    auto node = parent.append_child(element.tag.c_str());
    for (const auto& [name, value] : element.attributes) {
        node.append_attribute(name.c_str()).set_value(value.c_str());
    }
    for (const auto& child : element.children) append(node, child);
}

}  // namespace

// The pointer holds only until the attributes are next changed.
const std::string* Element::find(std::string_view name) const {
    for (const auto& attribute : attributes) {
        if (attribute.name == name) return &attribute.value;
    }
    return nullptr;
}

std::string Element::get(std::string_view name, std::string_view fallback) const {
    const auto* value = find(name);
    return value ? *value : std::string(fallback);
}

void Element::set(std::string_view name, std::string value) {
    for (auto& attribute : attributes) {
        if (attribute.name != name) continue;
        // Replaced where it stands, so the attribute keeps its position in the output.
        attribute.value = std::move(value);
        return;
    }
    attributes.push_back({std::string(name), std::move(value)});
}

std::string Element::take(std::string_view name) {
    // The value is copied out before the attribute that holds it is erased.
    auto value = get(name, "");
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.name == name; });
    return value;
}

const std::string& Element::require(std::string_view name) const {
    const auto* value = find(name);
    if (!value) throw Error(place, "<{}> needs '{}'", tag, name);
    return *value;
}

double Element::number(std::string_view name, std::optional<double> fallback) const {
    // The fallback covers a missing attribute only; one that is present but malformed still
    // throws. Without a fallback, require() reports the missing name.
    if (fallback && !find(name)) return *fallback;
    const auto number = parseNumber(require(name));
    if (!number) throw Error(place, "{}=\"{}\" is not a number", name, require(name));
    return *number;
}

void Element::allowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& attribute : attributes) {
        if (std::ranges::find(names, attribute.name) == names.end()) reject(attribute);
    }
}

void Element::reject() const {
    if (tag.empty()) throw Error(place, "stray text '{}'", trim(text));
    throw Error(place, "unknown element or template <{}>", tag);
}

void Element::reject(const Attribute& attribute) const {
    throw Error(place, "unknown attribute '{}' on <{}>", attribute.name, tag);
}

Element parseXml(std::string_view file, std::string_view content) {
    Reader reader(file, content);
    pugi::xml_document document;
    // The default options drop comments and text that is only white space, so neither becomes an
    // element.
    const auto result = document.load_buffer(content.data(), content.size());
    // The reader has not moved yet, so it can count lines from the start up to the error.
    if (!result) throw Error(reader.placeAt(result.offset), "{}", result.description());
    return reader.read(document.document_element());
}

std::string toXml(const Element& root) {
    pugi::xml_document document;
    append(document.root(), root);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return std::move(text).str();
}

}  // namespace bake
