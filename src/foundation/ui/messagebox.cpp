/*
 * Builds a message box from one of four layouts, chosen by which functions and buttons the options
 * carry, and wires its buttons. `layoutFor` and the branches that do the wiring must agree on the
 * case, because the buttons are looked up by name in the layout that was picked.
 */
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "foundation/ui/uihelper.h"

namespace ui::uihelper {
namespace {

constexpr engine::Vec2 LONE_BUTTON{640, 260};
constexpr engine::Vec2 PAIRED_BUTTONS[] = {{517, 260}, {764, 260}};

const char* layoutFor(const MessageBoxOptions& options) {
    if (options.cancel && options.ok) return "uihelper/MessageBoxOkCancelLayer.csb";
    if (options.cancel) return "uihelper/MessageBoxCancelLayer.csb";
    if (!options.buttons.empty()) return "uihelper/MessageBoxLayer.csb";
    return "uihelper/MessageBoxOkLayer.csb";
}

}  // namespace

modal::Handle createMessageBox(std::string_view text, MessageBoxOptions options) {
    const auto box = engine::Layout::require(layoutFor(options));
    box->child<engine::Label>("Text_1").setString(std::string(text));
    modal::Handle handle = modal::create(box, {.urgent = true});

    // The inner function copies the handle and the callback, since both are used long after this
    // call has returned. A button without a function still closes the box.
    const auto closeOnTap = [&](engine::Node& button, const Callback& then) {
        addNodeClickEventListener(button, [handle, then] {
            handle.close();
            if (then) then();
        });
    };

    if (options.cancel) {
        closeOnTap(box->child("Button_1"), options.cancel);
        if (options.ok) closeOnTap(box->child("Button_2"), options.ok);
    } else if (options.buttons.empty()) {
        closeOnTap(box->child("Button_1"), options.ok);
    } else {
        // Buttons past the second are left out, as only two places exist. A lone one stands in the
        // middle at 640, a pair at 517 and 764.
        const auto count = std::min(options.buttons.size(), std::size(PAIRED_BUTTONS));
        for (std::size_t i = 0; i < count; ++i) {
            auto& button = box->addChild(options.buttons[i].button);
            button.setPosition(count == 1 ? LONE_BUTTON : PAIRED_BUTTONS[i]);
            closeOnTap(button, options.buttons[i].listener);
        }
    }
    return handle;
}

}  // namespace ui::uihelper
