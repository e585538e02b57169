// A thumb that the player drags along a track to choose a whole percentage.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Anchored at its middle. Its size is the track's; the thumb takes touches beyond it.
class Slider : public Widget {
public:
    using ChangeListener = std::function<void(int percent)>;

    /// The names are of frames or files. The slider starts at 0.
    Slider(std::string_view track, std::string_view fill, std::string_view thumb);

    int getPercent() const { return _percent; }
    /// Kept within 0 to 100.
    void setPercent(int percent);
    /// Hears the player's changes only.
    void setChangeListener(ChangeListener listener) { _changeListener = std::move(listener); }
    void setContentSize(Size size) override;

protected:
    void init() override;
    Rect getTouchArea() const override;
    /// Every touch moves it, however soon it follows the last.
    bool hearsRepeats() const override { return true; }
    void onTouchBegan(const Touch& touch) override { follow(touch); }
    void onTouchMoved(const Touch& touch) override { follow(touch); }

private:
    void follow(const Touch& touch);

    NodePtr _track;
    std::shared_ptr<LoadingBar> _fill;
    NodePtr _thumb;
    ChangeListener _changeListener;
    int _percent = 0;
};

}  // namespace engine
