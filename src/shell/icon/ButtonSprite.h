// A button that fires only once the finger has rested on it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Subscription.h"
#include "engine/scene/Node.h"
#include "foundation/common/Callback.h"

class ButtonSprite : public engine::Node {
public:
    using Listener = Callback<const engine::Touch&>;

    /// The sprite's child of that name takes the touches.
    ButtonSprite(engine::NodePtr sprite, std::string childName)
        : _sprite(std::move(sprite)), _childName(std::move(childName)) {}

    void addOnClickListener(Listener listener) { _onClick = std::move(listener); }
    /// For the release of a press that fired.
    void addOnClickEndListener(Listener listener) { _onClickEnd = std::move(listener); }

    engine::Size getContentSize() const { return _sprite->getContentSize(); }
    Node* getChildByName(std::string_view name) const { return _sprite->getChildByName(name); }

private:
    void init() override;
    void hold(const engine::Touch& touch);
    void release(const engine::Touch& touch);
    void setPressed(bool pressed);

    engine::NodePtr _sprite;
    std::string _childName;
    Listener _onClick;
    Listener _onClickEnd;
    engine::Subscription _timer;
    bool _pressed = false;
};
