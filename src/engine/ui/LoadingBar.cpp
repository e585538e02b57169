/*
 * Shows a percentage with one picture that is either resized or cropped. Changes of percentage,
 * insets or size all end in arrange, which works the filled part out afresh.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

LoadingBar::LoadingBar(std::string_view picture, Direction direction)
    : _direction(direction), _fill(create<NineSlice>(picture)) {
    setAnchorPoint({0.5f, 0.5f});
    LoadingBar::setContentSize(_fill->getContentSize());
}

void LoadingBar::init() {
    addChild(_fill, -1);
}

void LoadingBar::setPercent(float percent) {
    _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.f, 100.f);
    arrange();
}

void LoadingBar::setInsets(Insets insets) {
    _fill->setInsets(insets);
    arrange();
}

void LoadingBar::setContentSize(Size size) {
    Node::setContentSize(size);
    arrange();
}

void LoadingBar::arrange() {
    const bool vertical = _direction == Direction::FROM_BOTTOM || _direction == Direction::FROM_TOP;
    const bool backwards = _direction == Direction::FROM_RIGHT || _direction == Direction::FROM_TOP;
    const Size full = getContentSize();

    Rect part = getContentRect();
    (vertical ? part.height : part.width) *= _percent / 100;
    // On the axis that is not shortened the difference is 0, so both can be set. At 25 percent
    // from the right, a bar 200 wide is filled from 150.
    if (backwards) {
        part.x = full.width - part.width;
        part.y = full.height - part.height;
    }

    // Without insets the picture keeps its full size and only the crop follows the percentage;
    // with them, any earlier crop is cleared.
    const bool stretched = _fill->getInsets() != Insets{};
    const Rect place = stretched ? part : getContentRect();
    _fill->setContentSize(place.size());
    _fill->setPosition(place.center());
    _fill->setCrop(stretched ? std::nullopt : std::optional(part));
    _fill->setVisible(!part.empty());
}

}  // namespace engine
