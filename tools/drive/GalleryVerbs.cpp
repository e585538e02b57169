// Pages that show the theme and the UI kit without the game: `gallery NAME`.

#include "engine/gfx/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "foundation/CoordinateController.h"
#include "foundation/NumberUtil.h"
#include "foundation/common/tip/tipshelper.h"
#include "foundation/dialog/action.h"
#include "foundation/ghelper.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/blend/BlendDecorator.h"
#include "foundation/util/shader.h"
#include "foundation/util/timer.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Verbs.h"

namespace drive {

using namespace engine;

namespace {

// A page of the UI kit on which most controls report by writing to the "result" label, so a
// journey can read there what a tap did.
class KitPage : public Panel {
    void init() override {
        // Must come first: the methods below look up their nodes through _page, which is null
        // until then.
        _page = &loadLayout("gallery/kit.csb");
        addMessageBoxes();
        addWaits();
        addLooks();
        addGestures();
        onTap("stack", [] { ghelper::openDialogPanel<KitPage>({.showCloseButton = true}); });
    }

    void addMessageBoxes() {
        using uihelper::createMessageBox;
        onTap("ok", [this] { createMessageBox("欢迎来到洛珀的世界！", {.ok = result("确定了")}); });
        onTap("cancel",
              [this] { createMessageBox("等待对方回应...", {.cancel = result("取消了")}); });
        onTap("both", [this] {
            createMessageBox("要花费500金币吗？", {result("确定了"), result("取消了")});
        });
        onTap("custom", [this] {
            createMessageBox("选哪一边？", {.buttons = {choice("left"), choice("right")}});
        });
    }

    // The side names both the button and its picture, so "left" needs theme/sign_left.png. The
    // same word goes to the result label when the button is chosen.
    uihelper::CustomButton choice(const std::string& side) {
        const auto button = create<Button>(Button::Looks{"theme/knob_gold.png"});
        button->setName(side);
        button->add<Sprite>("theme/sign_" + side + ".png")
            .setPosition(button->getContentSize().center());
        return {button, result(side)};
    }

    void addWaits() {
        // Either button reports after 2 s; the delay goes to holdLoading() alone and does not move
        // the report.
        const auto waitFor = [this](Seconds delay) {
            util::timer::runDelay(guarded(modal::holdLoading(delay), result("等到了")), 2s);
        };
        // Copies waitFor into the callback, since the local is gone by the time the button is
        // tapped. A capture by reference would dangle.
        onTap("wait", [=] { waitFor(0s); });
        onTap("delayed", [=] { waitFor(1s); });
    }

    void addLooks() {
        util::shader::setGrayScaleSprite(_page->child<Sprite>("grey"));
        ShaderPrograme::setSpriteRed(_page->child<Sprite>("red"), 60);
        BlendDecorator::setBlendMode(*_page);
        _page->child("digits").addChild(
            NumberUtil::getInstance().genArtNum("gallery/digits.plist", "gallery", 1280, 2, false));
    }

    void addGestures() {
        tipshelper::addTips(_page->child("corner"),
                            {.title = "小提示", .desc = "靠近屏幕边缘时，气泡会自己挪进来。"});
        // Judges the drop by where the finger is, not by the dragged node's own position. The
        // trailing call runs the callback at once.
        const auto drop = [this](const Touch& touch) {
            result(_page->child("target").contains(touch.location) ? "放进去了" : "没放进去")();
        };
        uihelper::makeDraggable(_page->child("dragged"), {.onDragEnd = drop});
    }

    void onTap(std::string_view button, uihelper::Callback callback) {
        uihelper::addNodeClickEventListener(_page->child(button), std::move(callback));
    }

    // Makes a callback that writes the text to the label later. The text is captured by copy,
    // because the reference may be to a temporary that ends with the calling statement.
    uihelper::Callback result(const std::string& text) {
        return guarded([this, text] { _page->child<Label>("result").setString(text); });
    }

    Layout* _page = nullptr;
};

}  // namespace

// With the anchor in its middle, the node is centred whatever its size. The centre comes from
// CoordinateController, so the virtual window must be set before, as openGallery() does.
void showCentered(Scene& scene, const NodePtr& node) {
    node->setAnchorPoint({0.5, 0.5});
    node->setPosition(CoordinateController::getInstance().getCenter());
    scene.addChild(node);
}

// The order matters: boot() gives the fresh engine that the later lines configure, and the search
// path is added before the first picture is loaded. The scene is fetched from the stage only after
// settle(), so that the meadow and the caller's nodes go into the new one.
Scene& openGallery(Stage& stage) {
    stage.boot();
    Files::getInstance().addSearchPath("res");
    CoordinateController::getInstance().setVirtualWin(1280, 720);
    Director::getInstance().replaceScene(create<Scene>());
    stage.settle();
    showCentered(stage.scene(), create<Sprite>("gallery/meadow.jpg"));
    return stage.scene();
}

void addGalleryVerbs(Verbs& verbs) {
    verbs.action("gallery", [](Stage& stage, Words& words) {
        Scene& scene = openGallery(stage);
        // Without a name the page stays an empty meadow.
        if (!words.empty()) showCentered(scene, Layout::require(words.word()));
    });
    verbs.action("gallery kit", [](Stage& stage, Words&) {
        openGallery(stage);
        modal::create(create<KitPage>(), {.action = dialog::action::scale});
    });
}

}  // namespace drive
