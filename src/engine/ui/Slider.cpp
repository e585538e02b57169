/*
 * Turns the place of a touch along the track into a whole percentage, shown by the fill and the
 * thumb. Touches go through follow, which calls setPercent and then notifies if the number
 * changed; setPercent alone stays silent. A new size runs setPercent again, because the thumb's
 * position depends on it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(std::string_view track, std::string_view fill, std::string_view thumb)
    : _track(create<NineSlice>(track)),
      _fill(create<LoadingBar>(fill)),
      _thumb(create<Sprite>(thumb)) {
    setAnchorPoint({0.5f, 0.5f});
    Slider::setContentSize(_track->getContentSize());
}

void Slider::init() {
    Widget::init();
    addChild(_track, -1);
    addChild(_fill, -1);
    addChild(_thumb);
}

void Slider::setPercent(int percent) {
    _percent = std::clamp(percent, 0, 100);
    const auto shown = static_cast<float>(_percent);
    _fill->setPercent(shown);
    _thumb->setPosition(getContentSize().extent() * Vec2(shown / 100, 0.5f));
}

void Slider::setContentSize(Size size) {
    Node::setContentSize(size);
    fillWith(*_track);
    fillWith(*_fill);
    setPercent(_percent);
}

Rect Slider::getTouchArea() const {
    const Size track = getContentSize();
    const Size thumb = _thumb->getContentSize();
    const float height = std::max(track.height, thumb.height);
    // Half a thumb is added at both ends: a track of 200 by 10 with a thumb of 30 by 30 gives
    // {-15, -10, 230, 30}.
    return {-thumb.width / 2, (track.height - height) / 2, track.width + thumb.width, height};
}

void Slider::follow(const Touch& touch) {
    const float share = convertToNodeSpace(touch.location).x / getContentSize().width;
    // A track of no width makes the division infinite or NaN, which has no percentage.
    if (!std::isfinite(share)) return;
    const int before = _percent;
    setPercent(static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * 100)));
    if (_percent != before) notify(_changeListener, _percent);
}

}  // namespace engine
