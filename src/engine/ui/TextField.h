// One line of text that the player edits.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Subscription.h"
#include "engine/gfx/Window.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;

/// Anchored at its middle. A tap starts the editing; the done key, a touch elsewhere or leaving the
/// scene ends it. Texts are UTF-8.
class TextField : public Widget {
public:
    /// `background` names a frame or a file, if there is one.
    TextField(Size size, float fontSize, std::string_view background = {});

    const std::string& getString() const { return _text; }
    void setString(std::string_view text);
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setPlaceHolder(std::string placeholder);
    void setTextColor(Color color);
    /// Shows a dot for each character.
    void setPasswordEnabled(bool masked);
    /// In characters; 0 sets no limit.
    void setMaxLength(std::size_t length) { _maxLength = length; }
    /// Called after the done key has ended the editing.
    void setDoneListener(std::function<void()> listener) { _doneListener = std::move(listener); }
    void setContentSize(Size size) override;

    /// What the player sees: the text or its dots with the input method's unfinished text, or else
    /// the placeholder.
    std::string getShownText() const;

    bool isEditing() const { return !_editing.empty(); }
    void beginEditing();
    void endEditing();

protected:
    void init() override;
    void onTouchBegan(const Touch& touch) override;
    bool onClick() override;
    void onExit() override { endEditing(); }
    void update(Seconds elapsed) override;

private:
    void insert(std::string_view text);
    void compose(std::string_view text);
    void press(Key key);
    std::string show(std::string_view text) const;
    float widthOf(std::string_view text) const;
    void refresh();

    NodePtr _background;
    NodePtr _viewport;
    std::shared_ptr<Label> _label;
    NodePtr _caretView;
    NodePtr _underline;

    std::string _text;
    std::string _placeholder;
    std::string _composition;
    /// In bytes, always at the start of a character.
    std::size_t _caret = 0;
    std::size_t _maxLength = 0;
    bool _masked = false;
    /// How far the text is moved left to keep the caret in view.
    float _shift = 0;
    Seconds _blink{};
    std::function<void()> _doneListener;
    std::vector<Subscription> _editing;
};

}  // namespace engine
