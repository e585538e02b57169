// A push button with three looks and an optional title.
#pragma once

#include <memory>
#include <string>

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

    explicit Button(const Looks& looks = {});

    void setLooks(const Looks& looks);
    void setContentSize(Size size) override;

    /// Keeps the label in the button's middle, in place of any former title.
    void setTitle(std::shared_ptr<Label> title);
    /// Null for a button without one.
    Label* getTitle() const { return _title.get(); }

protected:
    void onLookChanged() override;
    void update(Seconds elapsed) override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    NodePtr _normal;
    NodePtr _pressed;
    NodePtr _disabled;
    std::shared_ptr<Label> _title;
    float _pressScale = 1;
};

}  // namespace engine
