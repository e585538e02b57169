// The friends dialog: a tab of friends, a tab of requests, and the way to the add dialog.
#pragma once

#include <array>

#include "foundation/dialog/Panel.h"
#include "foundation/ui/ButtonGroup.h"

namespace buddy {

class ListTab;

class BuddyPanel : public PanelWithImages<BuddyPanel> {
public:
    static constexpr std::array pngs{"activity/buddy/buddy.png", "activity/buddy/bottomframe.png"};

    /// `hasUpdate`: a request is unread.
    explicit BuddyPanel(bool hasUpdate) : _hasUpdate(hasUpdate) {}

private:
    void init() override;
    void onSearch();
    void onRequest();
    static void onAdd();
    void setUnread(bool unread);

    template <class Tab, class... Args>
    void showTab(Args... args);

    bool _hasUpdate;
    engine::Node* _main = nullptr;
    /// The one tab that exists.
    ListTab* _tab = nullptr;
    ButtonGroup _tabs;
};

}  // namespace buddy
