/*
 * Turns one element of a layout file into a node. makeNode looks the element's kind up in the
 * MAKERS table and calls the function in that row, which reads the attributes of the kind, creates
 * the node and returns it without children. Children are added afterwards by addContent, which
 * picks the place by the parent's run-time type. Both ways depend on one shared name: makeScroll
 * gives it to the inner container, and addContent finds the container by it.
 */
#include "engine/layout/NodeFactory.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/gfx/ColorLayer.h"
#include "engine/gfx/MaskNode.h"
#include "engine/gfx/NineSlice.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

constexpr std::string_view INNER_CONTAINER = "inner";
constexpr float DEFAULT_FONT_SIZE = 24;
constexpr float DEFAULT_OUTLINE_WIDTH = 2;
constexpr float DEFAULT_MASK_THRESHOLD = 0.5f;

// The outline has a width only when its colour is given: an outlineWidth of 4 alone still yields
// 0, and an outline colour alone yields 2. Titles of buttons pass through here too.
TextStyle readTextStyle(const Element& element) {
    const bool outlined = element.has("outline");
    return {
        .fontSize = element.number("fontSize", DEFAULT_FONT_SIZE),
        .color = element.color("textColor"),
        .outlineWidth = outlined ? element.number("outlineWidth", DEFAULT_OUTLINE_WIDTH) : 0,
        .outlineColor = element.color("outline", {0, 0, 0}),
        .bold = element.flag("bold"),
        .horizontal = element.choice("align", HAlign::LEFT),
        .vertical = element.choice("valign", VAlign::TOP),
        .wrap = element.flag("wrap", true),
        .shrinkToFit = element.flag("shrink"),
    };
}

// For kinds to which the schema gives no attributes beyond the common ones. The unused parameter
// keeps the signature that Maker::make needs.
template <class T>
NodePtr makePlain(const Element& /*element*/) {
    return create<T>();
}

NodePtr makeSprite(const Element& element) {
    auto sprite = create<Sprite>(element.picture("image"));
    sprite->setBlendMode(element.choice("blend", BlendMode::NORMAL));
    sprite->setFlippedX(element.flag("flipX"));
    sprite->setFlippedY(element.flag("flipY"));
    return sprite;
}

NodePtr makeNineSlice(const Element& element) {
    // The frame is held by value, so new insets go into this node's frame before the node is made
    // from it. Without the attribute the picture's own insets stay.
    SpriteFrame frame = element.picture("image");
    // Borders set on the node would outlast a change of picture.
    if (element.has("insets")) frame.insets = element.insets("insets");
    return create<NineSlice>(std::move(frame));
}

NodePtr makeText(const Element& element) {
    auto label = create<Label>(element.text("text"), readTextStyle(element));
    label->setDimensions(element.size());
    return label;
}

NodePtr makeCharMap(const Element& element) {
    const Size cell{element.number("charWidth"), element.number("charHeight")};
    // Only the first char counts: "AZ" starts the map at 'A'.
    const char first = element.has("firstChar") ? element.text("firstChar")[0] : '0';
    auto label = create<CharMapLabel>(element.text("image"), cell, first);
    label->setString(element.text("text"));
    return label;
}

NodePtr makeButton(const Element& element) {
    auto button = create<Button>(
        Button::Looks{element.text("image"), element.text("pressed"), element.text("disabled")});
    if (element.has("text")) {
        TextStyle style = readTextStyle(element);
        // The schema has no align for a button, so readTextStyle would leave the title at the
        // left.
        style.horizontal = HAlign::CENTER;
        button->setTitle(create<Label>(element.text("text"), style));
    }
    return button;
}

// The words for direction differ from those of a scroll view or a list. The type of the default
// value tells choice which enum is meant.
NodePtr makeBar(const Element& element) {
    auto bar = create<LoadingBar>(element.text("image"),
                                  element.choice("direction", LoadingBar::Direction::FROM_LEFT));
    bar->setPercent(element.number("percent", 100));
    return bar;
}

NodePtr makeCheckBox(const Element& element) {
    auto box = create<CheckBox>(element.text("image"), element.text("mark"));
    box->setSelected(element.flag("selected"));
    return box;
}

NodePtr makeSlider(const Element& element) {
    auto slider =
        create<Slider>(element.text("image"), element.text("fill"), element.text("thumb"));
    slider->setPercent(element.integer("percent"));
    return slider;
}

NodePtr makeField(const Element& element) {
    auto field = create<TextField>(element.size(), element.number("fontSize", DEFAULT_FONT_SIZE),
                                   element.text("image"));
    // The clamp comes before the cast, because -1 as a size_t would be the largest length there
    // is. The limit is set before the text, so that the field knows it when the text arrives.
    field->setMaxLength(static_cast<std::size_t>(std::max(0, element.integer("maxLength"))));
    field->setPasswordEnabled(element.flag("password"));
    field->setPlaceHolder(element.text("placeholder"));
    field->setString(element.text("text"));
    return field;
}

NodePtr makeScroll(const Element& element) {
    const Size size = element.size();
    auto scroll = create<ScrollView>(size, element.choice("direction", Axis::VERTICAL));
    auto inner = create<Node>();
    inner->setName(std::string(INNER_CONTAINER));
    // Each side falls back to the view's own: a view of 300 by 400 with an innerHeight of 900 gets
    // a container of 300 by 900.
    inner->setContentSize(
        {element.number("innerWidth", size.width), element.number("innerHeight", size.height)});
    scroll->setInnerContainer(std::move(inner));
    return scroll;
}

NodePtr makeList(const Element& element) {
    auto list = create<ListView>(element.size(), element.choice("direction", Axis::VERTICAL));
    list->setItemsMargin(element.number("margin"));
    list->setGravity(element.choice("gravity", ListView::Gravity::START));
    return list;
}

NodePtr makeClip(const Element& element) {
    // The threshold is read only when there is a mask. Without one, a plain node with clipping
    // turned on is enough.
    if (element.has("mask")) {
        return create<MaskNode>(element.picture("mask"), element.size().center(),
                                element.number("threshold", DEFAULT_MASK_THRESHOLD));
    }
    auto clip = create<Node>();
    clip->setClipping(true);
    return clip;
}

// Function pointers and string views let the table be constexpr, so that it needs no set-up at
// start.
struct Maker {
    std::string_view kind;
    NodePtr (*make)(const Element&);
};

// A new kind needs a row here as well as its word in NODES of Schema.h, or makeNode throws for it.
// The layout element has no row, so it cannot be made here.
constexpr Maker MAKERS[] = {
    {"node", makePlain<Node>}, {"layer", makePlain<ColorLayer>}, {"panel", makePlain<Widget>},
    {"sprite", makeSprite},    {"image", makeNineSlice},         {"nineslice", makeNineSlice},
    {"text", makeText},        {"charmap", makeCharMap},         {"button", makeButton},
    {"bar", makeBar},          {"checkbox", makeCheckBox},       {"slider", makeSlider},
    {"field", makeField},      {"scroll", makeScroll},           {"list", makeList},
    {"clip", makeClip},
};

}  // namespace

NodePtr makeNode(const Element& element) {
    // A miss gives the end of the array, which must be ruled out before the row is used.
    const auto* maker = std::ranges::find(MAKERS, element.kind(), &Maker::kind);
    if (maker == std::end(MAKERS)) {
        throw std::runtime_error(fmt::format("<{}> is no kind of node", element.kind()));
    }
    return maker->make(element);
}

void addContent(Node& parent, const NodePtr& child) {
    // The list is tested first, so that it takes its items its own way even if it is a ScrollView
    // as well.
    if (auto* list = dynamic_cast<ListView*>(&parent)) return list->pushBackItem(child);
    const bool scrolls = dynamic_cast<ScrollView*>(&parent) != nullptr;
    (scrolls ? parent.child(INNER_CONTAINER) : parent).addChild(child);
}

}  // namespace engine
