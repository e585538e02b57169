/*
 * Places nodes, switches buttons and builds small views: number labels, outlined texts, badges and
 * sprites fetched over HTTP. The two world position functions are each other's inverse, so a drag
 * can read a node's place with one and write it with the other, whatever its parent.
 */
#include "foundation/ui/uihelper.h"

#include "engine/gfx/Sprite.h"
#include "engine/net/Http.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace ui::uihelper {

using engine::Node;
using engine::Vec2;

namespace {

// Look, enabled state and touch are switched together, so that `setButtonNormal` undoes all that
// `setButtonDisabled` did.
void setButtonActive(engine::Widget& button, bool active) {
    button.setBright(active);
    button.setEnabled(active);
    button.setTouchEnabled(active);
}

}  // namespace

Vec2 getNodeWorldPosition(const Node& node) {
    const Node* parent = node.getParent();
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

void setNodePositionAccordingToWorld(Node& node, Vec2 world) {
    const Node* parent = node.getParent();
    node.setPosition(parent ? parent->convertToNodeSpace(world) : world);
}

void setNodeFollowNodePosition(const Node& reference, Node& node, Vec2 offset) {
    // The box is in the space of the reference's parent, so the two nodes should share a parent.
    // The node keeps its new anchor afterwards.
    const engine::Rect box = reference.getBoundingBox();
    node.setAnchorPoint({0, 0});
    node.setPosition(Vec2(box.right(), box.y) + offset);
}

void setButtonDisabled(engine::Widget& button) {
    setButtonActive(button, false);
}

void setButtonNormal(engine::Widget& button) {
    setButtonActive(button, true);
}

std::shared_ptr<engine::CharMapLabel> createNumberLabel() {
    return engine::create<engine::CharMapLabel>("number/word.png", engine::Size{26, 38}, '0');
}

// The copies are children of the text, so they move with it, but a second call adds four more. For
// a text of 100 by 40 and an offset of 2, they stand at (50, 22), (50, 18), (48, 20) and (52, 20).
void strokeText(engine::Label& text, float offset, engine::Color color) {
    engine::TextStyle style = text.getStyle();
    style.color = color;
    style.outlineWidth = 0;
    const engine::Size size = text.getContentSize();
    const engine::Vec2 middle = size.extent() / 2.F;
    for (const engine::Vec2 shift : {engine::Vec2(0, offset), engine::Vec2(0, -offset),
                                     engine::Vec2(-offset, 0), engine::Vec2(offset, 0)}) {
        auto copy = engine::create<engine::Label>(text.getString(), style);
        copy->setDimensions(size);
        copy->setPosition(middle + shift);
        text.addChild(copy, -1);
    }
}

// `_label` is null until this has run, so `setNumber` must come later.
void Badge::init() {
    setName("badge");
    add<engine::Sprite>("uihelper/tishi.png");
    _label = &add<engine::Label>("", engine::TextStyle{.fontSize = 24, .bold = true});
    hide();
}

// 99 is shown as it is, 100 as dots. Zero does not hide the badge; that is left to the caller.
void Badge::setNumber(int number) {
    _label->setString(number > 99 ? "..." : std::to_string(number));
}

Badge& createBadgeView(Node& node) {
    auto& badge = node.add<Badge>();
    // Computed once from the present size: a node resized later does not take its badge along to
    // the new corner.
    badge.setPosition(node.getContentSize().extent());
    return badge;
}

void loadSpriteFromNetwork(std::string url,
                           std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    engine::Http::getInstance().send(
        {.url = std::move(url)},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            // Any other status and a picture that cannot be decoded both end in a null sprite. The
            // callback runs when the response arrives, so what it captures must still be valid
            // then.
            const bool ok = response.status == 200 || response.status == 304;
            const auto texture = ok ? engine::Texture::decode(response.body) : nullptr;
            callback(texture ? engine::create<engine::Sprite>(texture) : nullptr);
        });
}

}  // namespace ui::uihelper
