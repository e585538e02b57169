// The screen with a bar, which the update and the preload share.
#pragma once

#include <string_view>

#include "foundation/dialog/Panel.h"

class ProgressPanel : public Panel {
public:
    static constexpr int FULL = 100;

    /// The text is the percent's whole part.
    void setProgress(double percent);
    void setProgress(std::string_view text, double percent);
    void setCaption(std::string_view text);

protected:
    void init() override;

private:
    engine::Layout* _layout = nullptr;
};
