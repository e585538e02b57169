// Message boxes, taps, drags, and the small node utilities that every screen uses.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "foundation/dialog/modal.h"

namespace engine {
class CharMapLabel;
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace ui::uihelper {

using Callback = std::function<void()>;
using TouchCallback = std::function<void(const engine::Touch&)>;

// Message boxes

struct CustomButton {
    engine::NodePtr button;
    Callback listener;
};

/// A cancel function wins over custom buttons, and they over a lone OK function.
struct MessageBoxOptions {
    Callback ok;
    Callback cancel;
    /// One or two.
    std::vector<CustomButton> buttons;
};

/// Each button closes the box and then calls its function.
modal::Handle createMessageBox(std::string_view text, MessageBoxOptions options = {});

// Taps

struct Press {
    TouchCallback onClick;
    /// Shrinks the node under the finger, in place of the two functions below.
    bool effect = false;
    Callback onPress;
    Callback onRelease;
};

/// Makes any node tappable, with the click sound. A button's listener replaces its former one.
void addNodeClickEventListener(engine::Node& node, Callback onClick);

/// For a node that is not a button. It answers even while hidden, but then swallows nothing.
void addNodeClickEventListener(engine::Node& node, Press press);

/// For a control that pages, scrolls or selects, whose quick second tap is a tap of its own. Marks
/// the listeners that the node has.
void hearRepeats(engine::Node& node);

/// The press pulse.
void onClickNode(engine::Node& node, Callback then = nullptr);

struct CellTap {
    Callback onTap;
    /// When a finger comes down on the cell; as a rule the press pulse.
    Callback onPress;
    /// When that touch ends in any way, ahead of a tap.
    Callback onRelease;
    /// When the finger has not moved at all for a second. No tap follows it.
    Callback onLongPress;
    /// Whether the touch must also end inside the list's visible area. It always begins on the
    /// cell's visible part.
    bool endsWithinList = true;
    /// Whether a quick second tap is a tap of its own, as it is where a tap selects or each tap
    /// is a use; where a tap sends something, it is the same tap again and is dropped.
    bool hearsRepeats = false;
};

/// The tap of a cell in a list: it begins on the cell where the list shows it, ends inside the
/// list unless told otherwise, and stays near its start. It is silent and swallows nothing, so the
/// list scrolls under the finger.
engine::TouchListener& addCellTapListener(engine::Node& cell, CellTap tap);

struct DragCallbacks {
    TouchCallback onDragBegin;
    TouchCallback onDragMove;
    /// Also when the touch is cancelled, unless the next function is given.
    TouchCallback onDragEnd;
    /// Also when the node has left the scene, so it must be guarded.
    Callback onDragCancel;
};

/// The node follows the finger. Only one node of the app is dragged at a time.
void makeDraggable(engine::Node& node, DragCallbacks callbacks = {});

// Nodes

engine::Vec2 getNodeWorldPosition(const engine::Node& node);
void setNodePositionAccordingToWorld(engine::Node& node, engine::Vec2 world);
/// Places the node's bottom left corner at an offset from the reference's bottom right one.
void setNodeFollowNodePosition(const engine::Node& reference, engine::Node& node,
                               engine::Vec2 offset);

inline engine::Node* seekNodeByName(engine::Node& root, std::string_view name) {
    return root.seek(name);
}

void setButtonDisabled(engine::Widget& button);
void setButtonNormal(engine::Widget& button);

/// The large digits of combat power.
std::shared_ptr<engine::CharMapLabel> createNumberLabel();

/// Outlines a text with four copies of it in the colour, shifted by the offset up, down, left and
/// right, behind it. They copy the text as it is now.
void strokeText(engine::Label& text, float offset, engine::Color color);

/// A count at a node's top right corner.
class Badge : public engine::Node {
public:
    void setNumber(int number);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void destroy() { removeFromParent(); }

private:
    void init() override;

    engine::Label* _label = nullptr;
};

/// It starts hidden.
Badge& createBadgeView(engine::Node& node);

/// Calls back with null when no picture came.
void loadSpriteFromNetwork(std::string url,
                           std::function<void(std::shared_ptr<engine::Sprite>)> callback);

}  // namespace ui::uihelper

namespace uihelper = ui::uihelper;
