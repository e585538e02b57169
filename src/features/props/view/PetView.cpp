/*
 * Draws a pet tile, turns touches into listener calls, and closes itself to input once a limit is
 * reached. `init` finds the tile's sprite, draws the icon and name once, then lets the subclass
 * draw the rest through `showValues`; `update` repeats only that last part. `_onLimit` is the
 * shared switch: once set, taps, long presses and the press effect do nothing.
 */
#include "features/props/view/PetView.h"

#include <fmt/format.h>

#include "engine/ui/LoadingBar.h"
#include "features/pet/view/PetIconLoader.h"
#include "foundation/ui/fill.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/descendants.h"
#include "foundation/util/number.h"
#include "foundation/util/shader.h"

namespace props {

using engine::Node;
using engine::Sprite;

namespace {

constexpr float PRESSED_SCALE = 0.98f;

}  // namespace

void PetView::init() {
    _view = &loadLayout(_filename).child<Sprite>("pet");
    initData();
    // Virtual, so it runs here and not in the constructor, where a subclass's override would not
    // be reached. It needs `_view`, and may already call `onLimit`.
    showValues();
    uihelper::addCellTapListener(*_view, {.onTap = [this] { notify(_callback); },
                                          .onPress = [this] { onPressStateChangedToPressed(); },
                                          .onRelease = [this] { onPressStateChangedToNormal(); },
                                          .onLongPress = [this] { notify(_onLongClickCallBack); }});
}

void PetView::initData() {
    pet::PetIconLoader::addNormalIcon(_view->child("icon"), _pet->getRaceId());
    setText("name", _pet->getName());
}

void PetView::update(const pet::PetPtr& pet) {
    _pet = pet;
    showValues();
}

void PetView::onLimit() {
    _onLimit = true;
    util::shader::setGrayScaleSprite(*_view);
    util::forEachDescendant<Sprite>(*_view, util::shader::setGrayScaleSprite);
}

void PetView::setText(std::string_view path, std::string text) {
    // The qualifier is needed: a plain `setText` would find this member and not the helper.
    ui::setText(*_view, path, std::move(text));
}

// A part of 30 and a whole of 120 read "30/120". The text is looked up below the bar, not below
// the tile.
void PetView::showProgress(std::string_view text, std::int64_t part, std::int64_t whole) {
    auto& bar = _view->child<engine::LoadingBar>("progress");
    bar.setPercent(util::number::percent(part, whole));
    ui::setText(bar, text, fmt::format("{}/{}", part, whole));
}

void PetView::notify(const Listener& listener) const {
    // A listener that was never added is an empty std::function, and calling one throws.
    if (listener && !_onLimit) listener(*this);
}

void PetView::onPressStateChangedToPressed() {
    if (!_onLimit) _view->setScale(PRESSED_SCALE);
}

void PetView::onPressStateChangedToNormal() {
    // Not tied to `_onLimit`, so a tile that reaches its limit while held down still returns to
    // full size.
    _view->setScale(1);
}

void PetView::setBadge(const Badge& badge, bool shown) {
    Node& icon = _view->child("icon");
    // Removing the old badge first keeps repeated calls from stacking sprites. The two badges have
    // different tags, so one can change without touching the other.
    if (Node* old = icon.getChildByTag(badge.tag)) old->removeFromParent();
    if (!shown) return;

    auto& sprite = icon.add<Sprite>(badge.frame);
    sprite.setTag(badge.tag);
    sprite.setPosition({badge.x, badge.y});
}

}  // namespace props
