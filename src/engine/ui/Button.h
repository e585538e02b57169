// A push button with three looks and an optional title.
#pragma once

#include <memory>
#include <string>

#include "engine/gfx/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;

/// Anchored at its middle. It has the size of its normal picture until it is given another, which
/// the pictures then fill. Under a finger it shrinks a little, children included.
class Button : public Widget {
public:
    /// Names of frames or files. A missing look falls back on the normal picture, shaded.
    struct Looks {
        std::string normal;
        std::string pressed{};
        /// Shown while the button is not bright.
        std::string disabled{};
    };

    Button() : Button(Looks{}) {}
    explicit Button(const Looks& looks);

    void setLooks(const Looks& looks);
    /// In place of the pictures' own.
    void setInsets(Insets insets) { _face->setInsets(insets); }
    void setContentSize(Size size) override;

    /// Keeps the label in the button's middle, in place of any former title.
    void setTitle(std::shared_ptr<Label> title);
    /// Null for a button without one.
    Label* getTitle() const { return _title.get(); }

protected:
    void init() override;
    void onLookChanged() override;
    void update(Seconds elapsed) override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    void showLook();

    std::shared_ptr<NineSlice> _face = create<NineSlice>();
    SpriteFrame _normal;
    SpriteFrame _pressed;
    SpriteFrame _disabled;
    std::shared_ptr<Label> _title;
    float _pressScale = 1;
};

}  // namespace engine
