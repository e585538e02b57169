// A building of the town or an icon of the HUD: it places itself, opens its activity on a tap and
// carries a prompt badge.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/scene/Node.h"
#include "foundation/common/Callback.h"
#include "foundation/common/Guard.h"
#include "shell/BaseNodeManager.h"
#include "shell/icon/IconConfig.h"

enum class IconState { prompt = 1, finish = 2 };

class AbstractIcon : public engine::Node, public Guarded {
public:
    /// Makes and registers an icon, which does not show yet.
    template <std::derived_from<AbstractIcon> Icon>
    static std::shared_ptr<AbstractIcon> create(const IconParam& param, engine::Node& parent) {
        auto icon = engine::create<Icon>(param, parent);
        BaseNodeManager::addIcon(param.name, icon);
        return icon;
    }

    AbstractIcon(const IconParam& param, engine::Node& parent);

    /// No touch can begin on a disabled icon.
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool enabled) { _isEnabled = enabled; }

    /// Shows or removes the badge. The callback gets the badge only when that changes something.
    void updateIcon(IconState state, const Callback<engine::Node&>& callback = nullptr);
    engine::Node* getPromptSprite() const;

    using Node::isVisible;
    /// Whether the icon is to be shown. A check may answer later, but not after `destory`.
    void isVisible(Callback<bool> callback);
    /// Shows the icon once `isVisible` says so, in the slot unless it has a position of its own.
    void showInParent(engine::Vec2 slot = {});
    /// Shows or removes the icon as `isVisible` now says.
    void refreshVisibility();
    bool isShow() const { return getParent() != nullptr; }

    int getPriority() const { return _param.priority; }
    bool isSpecialIcon() const { return _param.isSpecialIcon; }
    /// Its home in the layer, wherever an action has moved it; the bare offset until it has shown.
    engine::Vec2 _getPosition() const;
    /// Of the picture. The node itself is a point, about which it scales.
    engine::Size getContentSize() const;
    engine::Node& getFocusIcon() const;

    void startActivity() const;
    virtual void destory() { releaseGuard(); }

protected:
    /// Loads the looks and gives the one that shows first.
    virtual engine::NodePtr createIcon(const IconBackground& background) = 0;
    virtual void setPressed(bool /*pressed*/) {}
    /// After a tap has started the activity.
    virtual void onTapped() {}

    /// Never null: a look whose file is missing draws nothing.
    static engine::NodePtr loadLook(ResLoader::Descriptor look);

    engine::NodePtr _icon;

private:
    void init() override;
    void bindActivity();
    void show();

    IconParam _param;
    std::weak_ptr<engine::Node> _layer;
    engine::Vec2 _slot{};
    std::optional<engine::Vec2> _place;
    bool _isEnabled = true;
};

/// Names an icon without keeping it alive, so any callback may hold a copy. Without an icon, or
/// once it has gone, every call does nothing.
class IconHandle {
public:
    IconHandle() = default;
    IconHandle(const std::shared_ptr<AbstractIcon>& icon) : _icon(icon) {}

    std::shared_ptr<AbstractIcon> lock() const { return _icon.lock(); }

    void setEnabled(bool enabled) const;
    void updateIcon(IconState state) const;
    void setPrompt(bool shown) const { updateIcon(shown ? IconState::prompt : IconState::finish); }
    void removeFromParent() const;

private:
    std::weak_ptr<AbstractIcon> _icon;
};
