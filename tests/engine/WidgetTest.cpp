/*
 * Drives buttons, bars, sliders, check boxes and text fields with touches, keys and text, and
 * checks both what their listeners hear and what the widgets then hold. Pictures of known size are
 * drawn into the writable directory first, so positions and percentages can be worked out by hand.
 * Text and keys go through the Window singleton's signals rather than to a field, so a field has
 * to be tapped or told to begin editing before it receives them. Clicks gather in one counter that
 * the test reads.
 */
#include <cmath>

#include <SDL.h>

#include "engine/gfx/MaskNode.h"
#include "engine/gfx/TextureCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class WidgetTest : public EngineTest {
protected:
    WidgetTest() {
        // The two pictures are saved under the writable directory, so it has to be a search path
        // before a widget asks for them by bare name.
        Files::getInstance().addSearchPath(writable());
        EXPECT_TRUE(Image::blank(200, 20).savePng(writable() / "wide.png"));
        EXPECT_TRUE(Image::blank(40, 40).savePng(writable() / "square.png"));
    }

    // The 200 by 20 picture is centred on (300, 300), so it covers x from 200 to 400 and y from
    // 290 to 310.
    Button& addButton() {
        auto& button = scene().add<Button>(Button::Looks{"wide.png", "", "square.png"});
        button.setPosition({300, 300});
        button.setClickListener([this](Widget&) { ++clicks; });
        return button;
    }

    static TextField& addField(float y = 100) {
        auto& field = scene().add<TextField>(Size{300, 50}, 26);
        field.setPosition({300, y});
        return field;
    }

    /// Under a mask of 40 by 40 points centred on a point of the scene.
    static void putUnderMask(Button& button, Vec2 center) {
        const auto mask = SpriteFrame::of(TextureCache::getInstance().addImage("square.png"));
        // The button must already be owned by a shared pointer, as shared_from_this needs one; the
        // mask node takes its place under the same parent.
        button.getParent()->add<MaskNode>(mask, center, 0.5f).addChild(button.shared_from_this());
    }

    // Emits the signal whether or not a field is listening, which lets a test show that text typed
    // at the wrong moment goes nowhere.
    static void type(std::string_view text) { Window::getInstance().textEntered.emit(text); }
    static void press(std::initializer_list<Key> keys) {
        for (const Key key : keys) Window::getInstance().keyPressed.emit(key);
    }

    // Raised by the buttons of addButton, and by a done listener in the keyboard test.
    int clicks = 0;
};

TEST_F(WidgetTest, ButtonTakesATapOnlyWhileShownAndSwitchedOn) {
    const struct {
        const char* state;
        void (*change)(Button&);
        int clicks;
    } cases[] = {
        {"dimmed", [](Button& b) { b.setBright(false); }, 1},
        {"transparent", [](Button& b) { b.setOpacity(0); }, 1},
        {"disabled", [](Button& b) { b.setEnabled(false); }, 0},
        {"untouchable", [](Button& b) { b.setTouchEnabled(false); }, 0},
        {"scaled away", [](Button& b) { b.setScale(0); }, 0},
        {"deaf", [](Button& b) { b.setClickListener(nullptr); }, 0},
        {"inside a mask", [](Button& b) { putUnderMask(b, Vec2(300, 300)); }, 1},
        {"outside a mask", [](Button& b) { putUnderMask(b, Vec2(200, 300)); }, 0},
        {"in a hidden parent", [](Button& b) { b.getParent()->setVisible(false); }, 0},
    };
    // Each round starts with a count of zero and one button: exchange reads and clears the
    // counter, and the removal keeps this button from taking the next round's tap. The mask
    // centred on x = 200 reaches from 180 to 220, so the tap at 300 misses it.
    for (const auto& each : cases) {
        auto& button = addButton();
        each.change(button);
        tap({300, 300});
        EXPECT_EQ(std::exchange(clicks, 0), each.clicks) << each.state;
        button.removeFromParent();
    }
}

TEST_F(WidgetTest, ButtonClicksOnlyWhenReleasedOverIt) {
    auto& button = addButton();
    drag({300, 300}, {300, 400});
    // Lets the double-tap time pass, so that the touch that follows at the same spot is a fresh
    // one.
    wait(DOUBLE_TAP_TIME);
    TouchDispatcher::getInstance().touchBegan({300, 300});
    EXPECT_TRUE(button.isPressed());
    TouchDispatcher::getInstance().touchCancelled();
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(clicks, 0);
}

// The listener is destroyed in principle by its own first statement, yet reads its captured word
// afterwards. The word has 40 characters, too long for the usual in-place string storage, so a
// closure freed too early would show. The button beneath must not get the tap either, hence no
// clicks.
TEST_F(WidgetTest, ClickListenerMayReplaceItselfAndRemoveItsButton) {
    addButton();
    auto& front = addButton();
    std::string seen;
    front.setClickListener([&, word = std::string(40, 'x')](Widget& self) {
        self.setClickListener(nullptr);
        self.removeFromParent();
        seen = word;
    });
    tap({300, 300});
    EXPECT_EQ(seen.size(), 40);
    EXPECT_EQ(clicks, 0);
}

// The dimmed look is the 40 by 40 picture, but it is stretched to the 200 by 20 of the normal one:
// the frame changes and the box stays.
TEST_F(WidgetTest, ButtonKeepsItsSizeThroughItsLooks) {
    auto& button = addButton();
    const auto& face = dynamic_cast<Sprite&>(*button.getChildren().front());
    button.setBright(false);
    EXPECT_EQ(face.getSpriteFrame().rect.width, 40);
    EXPECT_EQ(face.getBoundingBox(), (Rect{0, 0, 200, 20}));
    button.setBright(true);
    EXPECT_EQ(face.getSpriteFrame().rect.width, 200);
}

TEST_F(WidgetTest, SlicedBarGrowsFromItsOwnEnd) {
    using enum LoadingBar::Direction;
    // A quarter of 200 by 20 is 50 wide or 5 high. Filling from the right starts at 200 - 50 =
    // 150, and from the top at 20 - 5 = 15, as y points up.
    const std::pair<LoadingBar::Direction, Rect> cases[] = {{FROM_LEFT, {0, 0, 50, 20}},
                                                            {FROM_RIGHT, {150, 0, 50, 20}},
                                                            {FROM_BOTTOM, {0, 0, 200, 5}},
                                                            {FROM_TOP, {0, 15, 200, 5}}};
    for (const auto& [direction, filled] : cases) {
        const auto bar = create<LoadingBar>("wide.png", direction);
        bar->setInsets({2, 2, 2, 2});
        // Not a number counts as an empty bar.
        bar->setPercent(NAN);
        EXPECT_EQ(bar->getPercent(), 0);
        bar->setPercent(25);
        EXPECT_EQ(bar->getChildren().front()->getBoundingBox(), filled);
    }
}

TEST_F(WidgetTest, CheckBoxAndSliderReportOnlyThePlayersChanges) {
    std::vector<int> heard;
    auto& box = scene().add<CheckBox>("square.png", "square.png");
    box.setPosition({50, 50});
    box.setChangeListener([&](bool selected) { heard.push_back(selected); });
    box.setSelected(true);
    tap(box);
    tap(box);
    // A double tap is two changes, as a box is ticked.
    auto& touches = TouchDispatcher::getInstance();
    // No time passes between the two touches, so they are near enough to be a double tap.
    for (int time = 0; time < 2; ++time) {
        touches.touchBegan(box.getPosition());
        touches.touchEnded(box.getPosition());
    }

    auto& slider = scene().add<Slider>("wide.png", "wide.png", "square.png");
    slider.setPosition({300, 300});
    slider.setChangeListener([&](int percent) { heard.push_back(percent); });
    // Set by code, so unheard, like setSelected above. The bar runs from 200 to 400, so the tap at
    // 250 gives 50 / 200 = 25, and the drag far past the end stops at 100 and is heard once.
    slider.setPercent(100);
    tap({250, 300});
    drag({415, 315}, {900, 100});
    EXPECT_THAT(heard, ElementsAre(0, 1, 0, 1, 25, 100));
}

TEST_F(WidgetTest, FieldEditsWholeCharacters) {
    auto& field = addField();
    field.setMaxLength(4);
    tap(field);
    // The limit counts characters, not bytes. The newline is dropped, leaving three characters;
    // LEFT and BACKSPACE then remove the middle one, with the caret after "a".
    type("a洛\n珀");
    press({Key::LEFT, Key::BACKSPACE});
    EXPECT_EQ(field.getString(), "a珀");
    // Two places are free, so the third character is cut off.
    type("传说中");
    EXPECT_EQ(field.getString(), "a传说珀");
    // BACKSPACE at the start and DELETE at the end change nothing; the DELETE between them removes
    // the character after "a".
    press({Key::HOME, Key::BACKSPACE, Key::RIGHT, Key::DELETE, Key::END, Key::DELETE});
    EXPECT_EQ(field.getString(), "a说珀");

    // The field covers x from 150 to 450, so a tap at 151 puts the caret before the first
    // character.
    tap({151, 100});
    type("b");
    EXPECT_EQ(field.getString(), "ba说珀");
}

/// The keys arrive from the window's own events, as on a desktop.
TEST_F(WidgetTest, FieldTakesPastedTextByItsOwnRulesAndNotWhileComposing) {
    auto& field = addField();
    field.setMaxLength(5);
    tap(field);
    Window::getInstance().open();
    ASSERT_EQ(SDL_SetClipboardText("洛\n珀\tabcd"), 0);
    // Hides the fixture's press: this one queues a real SDL event, with its modifiers, and has the
    // window pump it.
    const auto press = [](SDL_Keycode key, Uint16 modifiers) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
        Window::getInstance().pumpEvents();
    };
    // Plain V, plain Insert, and Ctrl with the right Alt, which is how AltGr arrives on some
    // keyboards.
    const std::pair<SDL_Keycode, Uint16> notPastes[]{
        {SDLK_v, KMOD_NONE}, {SDLK_INSERT, KMOD_NONE}, {SDLK_v, KMOD_RALT | KMOD_LCTRL}};
    for (const auto& [key, modifiers] : notPastes) press(key, modifiers);
    // While a composition is open Ctrl+V is ignored; the empty text closes it again.
    Window::getInstance().textComposed.emit("luo");
    press(SDLK_v, KMOD_LCTRL);
    Window::getInstance().textComposed.emit("");
    EXPECT_EQ(field.getString(), "");

    press(SDLK_v, KMOD_LCTRL);
    // Without the newline and the tab six characters remain, and the limit of five cuts the "d".
    EXPECT_EQ(field.getString(), "洛珀abc");
    // Emptied so that the second shortcut has room to paste and its result is its own.
    field.setString("");
    press(SDLK_INSERT, KMOD_RSHIFT);
    EXPECT_EQ(field.getString(), "洛珀abc");
}

TEST_F(WidgetTest, FieldShowsPlaceholderCompositionAndDots) {
    auto& field = addField();
    field.setPlaceHolder("请输入");
    EXPECT_EQ(field.getShownText(), "请输入");
    tap(field);
    type("小");
    Window::getInstance().textComposed.emit("luo");
    // Both keys belong to the open composition: the field neither loses a character nor stops
    // editing, and the text typed next replaces "luo".
    press({Key::BACKSPACE, Key::DONE});
    EXPECT_EQ(field.getShownText(), "小luo");
    EXPECT_EQ(field.getString(), "小");
    type("洛");
    EXPECT_EQ(field.getShownText(), "小洛");
    field.setPasswordEnabled(true);
    EXPECT_EQ(field.getShownText(), "••");
}

TEST_F(WidgetTest, OneFieldHasTheKeyboardUntilItIsLeft) {
    auto& first = addField(100);
    auto& second = addField(200);
    second.setDoneListener([&] { ++clicks; });
    tap(first);
    type("a");
    // Takes the keyboard from the first field without a touch, so "b" goes to one field alone.
    second.beginEditing();
    type("b");
    press({Key::DONE});
    type("after the done key");
    tap(first);
    tap({900, 600});
    type("after a touch elsewhere");
    EXPECT_EQ(first.getString(), "a");
    EXPECT_EQ(second.getString(), "b");
    EXPECT_EQ(clicks, 1);

    tap(first);
    // Removing a field in the middle of editing must also disconnect it from the window's signal.
    first.removeFromParent();
    EXPECT_TRUE(Window::getInstance().textEntered.empty());
}

}  // namespace
}  // namespace engine
