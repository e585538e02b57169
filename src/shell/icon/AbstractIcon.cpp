/*
 * Takes an icon from creation to tap. `init` loads the picture and puts the touch listener on it;
 * showing asks for the visibility, works out a place and adds the icon to its layer; a completed
 * tap starts the activity by name. The layer is held weakly, and a handle locks its icon just for
 * the length of a call.
 */
#include "shell/icon/AbstractIcon.h"

#include "foundation/music/MusicManager.h"
#include "shell/activity/ActivityLoader.h"
#include "shell/icon/IconChecks.h"

using engine::Touch;
using engine::Vec2;

namespace {

constexpr std::string_view PROMPT_NAME = "prompt";
constexpr int PROMPT_Z_ORDER = 10;

}  // namespace

AbstractIcon::AbstractIcon(const IconParam& param, engine::Node& parent)
    : _param(param), _layer(parent.weak_from_this()) {
    setName(std::string(param.name));
}

// The picture comes from the virtual `createIcon`, which the base constructor could not dispatch
// to a derived class. `bindActivity` goes last because it searches `_icon` for the node to touch.
void AbstractIcon::init() {
    _icon = createIcon(_param.background);
    addChild(_icon);
    bindActivity();
}

engine::NodePtr AbstractIcon::loadLook(ResLoader::Descriptor look) {
    const auto loaded = ResLoader::loadRes(look);
    return loaded ? loaded : engine::create<Node>();
}

void AbstractIcon::bindActivity() {
    Node& focus = getFocusIcon();
    const auto hits = [this, &focus](Vec2 location) {
        return _isEnabled && !isReleased() &&
               CoordinateController::isTouch({.location = location}, focus);
    };
    const auto onBegan = [this](const Touch&) {
        setPressed(true);
        return true;
    };
    const auto onEnded = [this](const Touch& touch) {
        // Ahead of the tests, so that the pressed look also ends when the touch turns out to be no
        // tap.
        setPressed(false);
        // The guard is tested again because `destory` may come during the press. `_isEnabled` is
        // not, so disabling the icon does not stop a press under way.
        if (touch.again || isReleased() ||
            !CoordinateController::isClosed(touch.start, touch.location)) {
            return false;
        }
        MusicManager::getInstance().playClickEffectMusic();
        startActivity();
        onTapped();
        return true;
    };
    focus.addTouchListener({.hits = hits,
                            .onBegan = onBegan,
                            .onEnded = onEnded,
                            .onCancelled = [this](const Touch&) { setPressed(false); },
                            .swallows = true});
}

void AbstractIcon::startActivity() const {
    ActivityLoader::startActivity(_param.activity);
}

engine::Node& AbstractIcon::getFocusIcon() const {
    // Without a node of that name the whole picture takes the touches.
    Node* focus = _icon->seek(_param.focusName.empty() ? _param.name : _param.focusName);
    return focus ? *focus : *_icon;
}

engine::Size AbstractIcon::getContentSize() const {
    return _icon->child(_param.name).getContentSize();
}

engine::Node* AbstractIcon::getPromptSprite() const {
    return getChildByName(PROMPT_NAME);
}

void AbstractIcon::updateIcon(IconState state, const Callback<Node&>& callback) {
    if (!_param.promptType) return;
    Node* badge = getPromptSprite();
    if (state == IconState::prompt && !badge) {
        badge = &addChild(loadLook(*_param.promptType), PROMPT_Z_ORDER);
        badge->setName(std::string(PROMPT_NAME));
        badge->setPosition(_param.promptPosition);
        callback(*badge);
    } else if (state == IconState::finish && badge) {
        // Before the removal, while the badge is still in the tree.
        callback(*badge);
        badge->removeFromParent();
    }
}

void AbstractIcon::isVisible(Callback<bool> callback) {
    if (const auto* check = std::get_if<VisibilityCheck>(&_param.isVisible))
        IconChecks::getInstance().valid(check->name, guarded(std::move(callback)));
    else
        callback(std::get<bool>(_param.isVisible));
}

void AbstractIcon::showInParent(Vec2 slot) {
    // Kept, because the check may answer after this call, and a later refresh may show the icon
    // again.
    _slot = slot;
    refreshVisibility();
}

void AbstractIcon::refreshVisibility() {
    // An icon that already shows is left alone, so a refresh in every frame does not pull it back
    // home while an action moves it.
    isVisible([this](bool visible) {
        if (!visible)
            removeFromParent();
        else if (!isShow())
            show();
    });
}

void AbstractIcon::show() {
    const auto& screen = CoordinateController::getInstance();
    _place = _param.position ? screen.getCoordinate(_param.benchmark, *_param.position) : _slot;
    setPosition(*_place);
    if (const auto layer = _layer.lock()) layer->addChild(share(this), _param.zOrder);
}

Vec2 AbstractIcon::_getPosition() const {
    // With a position of (10, 20) this gives (10, 20) until the first `show`, and from then on
    // what `getCoordinate` made of it. Without one it gives the slot.
    return _place.value_or(_param.position.value_or(_slot));
}

void IconHandle::setEnabled(bool enabled) const {
    if (const auto icon = lock()) icon->setEnabled(enabled);
}

void IconHandle::updateIcon(IconState state) const {
    if (const auto icon = lock()) icon->updateIcon(state);
}

void IconHandle::removeFromParent() const {
    if (const auto icon = lock()) icon->removeFromParent();
}
