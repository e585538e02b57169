// A bar that shows a percentage.
#pragma once

#include <memory>
#include <string_view>

#include "engine/gfx/NineSlice.h"

namespace engine {

/// Anchored at its middle, and as large as its picture until it is given a size. A nine-sliced
/// picture is stretched, so that it keeps both its ends; any other is uncovered.
class LoadingBar : public Node {
public:
    enum class Direction { FROM_LEFT, FROM_RIGHT, FROM_BOTTOM, FROM_TOP };

    /// `picture` names a frame or a file. The bar starts full.
    explicit LoadingBar(std::string_view picture, Direction direction = Direction::FROM_LEFT);

    float getPercent() const { return _percent; }
    /// Kept within 0 to 100; not-a-number counts as 0.
    void setPercent(float percent);
    /// In place of the picture's own.
    void setInsets(Insets insets);
    void setContentSize(Size size) override;

protected:
    void init() override;

private:
    void arrange();

    Direction _direction;
    std::shared_ptr<NineSlice> _fill;
    float _percent = 100;
};

}  // namespace engine
