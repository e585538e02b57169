/*
 * Validates a layout against the engine's schema and turns it into a job that writes it as XML.
 * `layoutJob` starts a `Checker` at the root, which walks down the tree, checks each element
 * before its children, and throws at the first error. The walk also edits the tree: it normalises
 * switches and fills in insets, so the XML must be produced after it.
 */
#include "tools/bake/Layout.h"

#include <algorithm>

#include "engine/layout/Schema.h"
#include "tools/bake/Picture.h"

namespace bake {
namespace {

namespace schema = engine::schema;

bool isPoint(std::string_view value) {
    const auto parts = words(value);
    return parts.size() == 2 && parseNumber(parts[0]) && parseNumber(parts[1]);
}

/// What the value ought to be, or nothing if it is fine.
std::string expectation(const schema::Attribute& rule, std::string_view value) {
    using enum schema::Kind;
    // Kinds not tested here pass; pictures are looked up by the `Checker`, which knows their
    // names.
    if (rule.kind == NUMBER && !parseNumber(value)) return "a number";
    if (rule.kind == SWITCH && value != "true" && value != "false") return "true or false";
    if (rule.kind == COLOR && !parseColor(value)) return "#RRGGBB";
    if (rule.kind == POINT && !isPoint(value)) return "two numbers";
    if (rule.kind == CHOICE && !schema::hasWord(rule.choices, value)) {
        return fmt::format("one of: {}", rule.choices);
    }
    return {};
}

struct Checker {
    const InsetsByPicture& pictures;
    std::optional<double> duration;

    void finish(Element& element) const {
        if (!schema::isElement(element.tag)) element.reject();
        // The loop comes before `fillInsets`, which may add to the list of attributes being
        // walked.
        for (auto& attribute : element.attributes) finish(element, attribute);
        if (schema::isNode(element.tag)) {
            fillInsets(element);
        } else {
            checkMoment(element);
        }
        for (auto& child : element.children) {
            // A layout can only be the root, and an element that is not a node, such as an event,
            // can have no children.
            if (child.tag == "layout" || !schema::isNode(element.tag)) {
                throw Error(child.place, "<{}> cannot stand in <{}>", child.tag, element.tag);
            }
            finish(child);
        }
    }

    void finish(const Element& element, Attribute& attribute) const {
        const auto* rule = schema::findAttribute(element.tag, attribute.name);
        if (!rule) element.reject(attribute);
        auto& [name, value] = attribute;

        // A comparison in braces gives 1 or 0.
        if (rule->kind == schema::Kind::SWITCH && (value == "1" || value == "0")) {
            // The loader's own words are written back, so the XML holds `true` or `false`.
            value = value == "1" ? "true" : "false";
        }
        if (rule->kind == schema::Kind::PICTURE && !pictures.contains(value)) {
            throw Error(element.place, "unknown picture '{}'", value);
        }
        if (const auto expected = expectation(*rule, value); !expected.empty()) {
            throw Error(element.place, "{}=\"{}\" must be {}", name, value, expected);
        }
    }

    void fillInsets(Element& node) const {
        if (!schema::findAttribute(node.tag, "insets")) return;
        // The node's own insets win over those of its picture. They are written back as four
        // numbers, so 8 becomes `8 8 8 8`. A node whose tag knows no insets is left alone.
        auto insets = insetsOf(node);
        if (insets.empty() && node.find("image")) insets = pictures.at(node.require("image"));
        if (!insets.empty()) node.set("insets", insets);
    }

    /// An event beyond the end would never fire, and whoever waits for it would hang.
    void checkMoment(const Element& moment) const {
        const double frame = moment.number("frame");
        // With a duration of 60, frames 0 to 60 are accepted, both ends included. Without a
        // duration the frame is compared with itself, so only negative ones are refused.
        if (frame < 0 || frame > duration.value_or(frame)) {
            throw Error(moment.place, "frame {} lies outside the timeline", frame);
        }
        if (moment.tag == "event") moment.require("name");
    }
};

}  // namespace

Job layoutJob(Element layout, const InsetsByPicture& pictures) {
    // The path tells where the file goes and is not part of the layout, so it is copied and then
    // taken off before the check and the XML.
    auto path = layout.require("path");
    layout.take("path");
    Checker{pictures, parseNumber(layout.get("duration", ""))}.finish(layout);
    return textJob(std::move(path), layout.place, toXml(layout));
}

}  // namespace bake
