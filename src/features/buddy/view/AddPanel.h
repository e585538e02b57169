// The dialog that sends a friend request, by nickname or by account number.
#pragma once

#include <array>
#include <string>

#include "engine/ui/TextField.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/ButtonGroup.h"

namespace buddy {

class AddPanel : public PanelWithImages<AddPanel> {
public:
    static constexpr std::array pngs{"activity/buddy/add/add.png"};

private:
    enum class Mode { NICKNAME = 1, USERNAME = 2 };

    void init() override;
    void setMode(Mode mode);
    std::string getPrompt() const;
    void onOk();

    Mode _mode = Mode::NICKNAME;
    engine::TextField* _content = nullptr;
    ButtonGroup _modes;
};

}  // namespace buddy
