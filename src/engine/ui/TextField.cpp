/*
 * Keeps the text, a caret in bytes and the input method's unfinished composition, and lays them
 * out anew in refresh after a change. beginEditing takes the focus from the former field and
 * subscribes to the window's text and keys and to touches elsewhere. Those subscriptions in
 * _editing are also what marks the field as being edited, and endEditing drops them. Typed, pasted
 * and set text alike pass through insert, which applies the rules for characters and length.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/ColorLayer.h"
#include "engine/gfx/NineSlice.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float PADDING = 12;
constexpr float STROKE = 2;
constexpr int PLACEHOLDER_OPACITY = 120;
constexpr Color DEFAULT_COLOR{59, 42, 24};
constexpr Seconds BLINK_PERIOD = 1s;
constexpr std::string_view DOT = "•";
constexpr int BEFORE_THE_SCENE = -1;

/// The one field that has the keyboard.
struct Focus : Singleton<Focus> {
    // Weak, so that the focus keeps no field alive; one that is gone simply locks to null.
    std::weak_ptr<TextField> field;
};

bool startsCharacter(char byte) {
    // In UTF-8 the bytes that continue a character have the form 10xxxxxx. Of the two bytes of
    // "é", C3 starts the character and A9 does not.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isControl(char byte) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and so be taken
    // for control characters.
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

std::size_t countCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::size_t nextCharacter(std::string_view text, std::size_t at) {
    // Moves at least one byte unless it is at the end, then on to the next start: in "aé" from 1
    // to 3, passing the second byte of "é".
    while (at < text.size() && ++at < text.size() && !startsCharacter(text[at])) {
    }
    return at;
}

std::size_t previousCharacter(std::string_view text, std::size_t at) {
    while (at > 0 && !startsCharacter(text[--at])) {
    }
    return at;
}

}  // namespace

TextField::TextField(Size size, float fontSize, std::string_view background)
    : _background(background.empty() ? create<NineSlice>() : create<NineSlice>(background)),
      _viewport(create<Node>()),
      _label(create<Label>("", fontSize)),
      _caretView(create<ColorLayer>(Color{}, Size{STROKE, fontSize * 1.15f})),
      _underline(create<ColorLayer>(Color{}, Size{})) {
    setAnchorPoint({0.5f, 0.5f});
    _viewport->setClipping(true);
    for (const NodePtr& part : {NodePtr(_label), _caretView, _underline}) {
        _viewport->addChild(part).setAnchorPoint({0, 0.5f});
    }
    setTextColor(DEFAULT_COLOR);
    TextField::setContentSize(size);
}

void TextField::init() {
    Widget::init();
    addChild(_background, -1);
    addChild(_viewport);
}

void TextField::setString(std::string_view text) {
    // Inserted from a copy, since `text` may be a view of the field's own.
    const std::string copy(text);
    _text.clear();
    _caret = 0;
    insert(copy);
}

void TextField::setPlaceHolder(std::string placeholder) {
    _placeholder = std::move(placeholder);
    refresh();
}

void TextField::setTextColor(Color color) {
    _label->setTextColor(color);
    _caretView->setColor(color);
    _underline->setColor(color);
}

void TextField::setPasswordEnabled(bool masked) {
    _masked = masked;
    refresh();
}

void TextField::setContentSize(Size size) {
    Node::setContentSize(size);
    fillWith(*_background);
    _viewport->setPositionX(PADDING);
    _viewport->setContentSize({std::max(0.f, size.width - 2 * PADDING), size.height});
    refresh();
}

void TextField::beginEditing() {
    if (isEditing()) return;
    auto& focus = Focus::getInstance().field;
    // This must come before startTextInput below, since the former field's endEditing stops the
    // text input.
    if (const auto former = focus.lock()) former->endEditing();
    focus = share(this);

    Window& window = Window::getInstance();
    _editing.push_back(window.textEntered.connect([this](auto text) { insert(text); }));
    _editing.push_back(window.textComposed.connect([this](auto text) { compose(text); }));
    _editing.push_back(window.keyPressed.connect([this](Key key) { press(key); }));
    TouchListener elsewhere;
    elsewhere.onBegan = [this](const Touch& touch) {
        if (!takesTouchAt(touch.location)) endEditing();
        return false;
    };
    _editing.push_back(TouchDispatcher::getInstance().addListener(elsewhere, BEFORE_THE_SCENE));
    window.startTextInput(getWorldTransform().apply(getContentRect()));

    _caret = _text.size();
    setUpdating(true);
    refresh();
}

void TextField::endEditing() {
    // Leaving the scene calls this on a field that may not be editing; it must not then stop the
    // input of the one that is.
    if (!isEditing()) return;
    // Cleared before the refresh below, which hides the caret and shows the text from its start
    // once isEditing is false.
    _editing.clear();
    if (auto* window = Context::find<Window>()) window->stopTextInput();
    _composition.clear();
    setUpdating(false);
    refresh();
}

void TextField::onTouchBegan(const Touch& touch) {
    // The tap that starts the editing leaves the caret to beginEditing, which puts it at the end.
    // During a composition the caret must stay, as the unfinished text is shown there.
    if (!isEditing() || !_composition.empty()) return;
    const float x = _viewport->convertToNodeSpace(touch.location).x + _shift;
    const auto distance = [&](std::size_t at) {
        return std::abs(widthOf(std::string_view(_text).substr(0, at)) - x);
    };
    _caret = 0;
    for (std::size_t at = 0; at < _text.size();) {
        at = nextCharacter(_text, at);
        // Finds the character boundary nearest to the touch. On a tie the earlier one stays.
        if (distance(at) < distance(_caret)) _caret = at;
    }
    refresh();
}

bool TextField::onClick() {
    beginEditing();
    Widget::onClick();
    return true;
}

void TextField::update(Seconds elapsed) {
    // Hiding or disabling the field does not itself end the editing, so it is checked in each
    // frame.
    if (!isVisibleInTree() || !isEnabled()) return endEditing();
    _blink += elapsed;
    _caretView->setVisible(std::fmod(_blink / BLINK_PERIOD, 1) < 0.5);
}

void TextField::insert(std::string_view text) {
    _composition.clear();
    std::size_t length = countCharacters(_text);
    for (const char byte : text) {
        if (isControl(byte)) continue;
        // The limit is tested only where a character starts, so none is cut in two. With a limit
        // of 3 and "ab" in the field, inserting "éx" adds both bytes of "é" and stops at "x".
        if (startsCharacter(byte) && _maxLength != 0 && ++length > _maxLength) break;
        _text.insert(_caret++, 1, byte);
    }
    refresh();
}

void TextField::compose(std::string_view text) {
    _composition = text;
    refresh();
}

void TextField::press(Key key) {
    // While it composes, the keys are the input method's.
    if (!_composition.empty()) return;

    // At the start of the text previous equals the caret, and at its end next does, so erasing or
    // moving there does nothing.
    const std::size_t previous = previousCharacter(_text, _caret);
    const std::size_t next = nextCharacter(_text, _caret);
    switch (key) {
        case Key::BACKSPACE:
            _text.erase(previous, _caret - previous);
            _caret = previous;
            break;
        case Key::DELETE: _text.erase(_caret, next - _caret); break;
        case Key::LEFT: _caret = previous; break;
        case Key::RIGHT: _caret = next; break;
        case Key::HOME: _caret = 0; break;
        case Key::END: _caret = _text.size(); break;
        case Key::DONE: endEditing(); return notify(_doneListener);
        // Pasted text keeps the field's rules for its length and its characters, as typed text.
        case Key::PASTE: return insert(Window::getInstance().getClipboardText());
    }
    refresh();
}

std::string TextField::show(std::string_view text) const {
    if (!_masked) return std::string(text);
    std::string dots;
    for (std::size_t left = countCharacters(text); left > 0; --left) dots += DOT;
    return dots;
}

std::string TextField::getShownText() const {
    const std::string text = show(std::string(_text).insert(_caret, _composition));
    // The placeholder is chosen after the masking, and so is readable in a password field too.
    return text.empty() ? _placeholder : text;
}

float TextField::widthOf(std::string_view text) const {
    // Measures the text as it is shown, dots included, so that the caret and the touches match
    // what the player sees.
    return layOutText(show(text), _label->getStyle().fontSize).size.width;
}

void TextField::refresh() {
    const std::string head = _text.substr(0, _caret);
    const float compositionStart = widthOf(head);
    const float caret = widthOf(head + _composition);
    _label->setString(getShownText());
    _label->setOpacity(_text.empty() && _composition.empty() ? PLACEHOLDER_OPACITY : 255);

    const Size view = _viewport->getContentSize();
    const float room = std::max(0.f, view.width - STROKE);
    const float hidden = std::max(0.f, _label->getContentSize().width - room);
    // Moves only as far as the caret requires. With a room of 100 and the caret at the end of a
    // text 250 wide, a shift of 0 becomes 150; a step back to 200 leaves it at 150. The minimum
    // takes back a shift that shorter text no longer needs.
    _shift = isEditing() ? std::clamp(std::min(_shift, hidden), caret - room, caret) : 0;

    const float middle = view.height / 2;
    _label->setPosition({-_shift, middle});
    _caretView->setPosition({caret - _shift, middle});
    _caretView->setVisible(isEditing());
    _underline->setPosition(
        {compositionStart - _shift, middle - _caretView->getContentSize().height / 2});
    // Has no width while nothing is being composed.
    _underline->setContentSize({caret - compositionStart, STROKE});
    // Restarts the blinking, so that the caret is visible right after a change.
    _blink = {};
}

}  // namespace engine
