// The two lists of the friends dialog. A tap on a row opens that player's card.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "features/buddy/Buddy.h"
#include "foundation/dialog/Panel.h"
#include "foundation/ui/Grid.h"

namespace buddy {

class ListTab : public Panel {
public:
    ListTab(engine::Size size, engine::LoadingBar& indicator) : _indicator(indicator) {
        setContentSize(size);
    }

    /// Ends the tab: it stops listening and leaves the dialog.
    void _destory() { removeFromParent(); }

protected:
    void createList(std::string_view rowLayout);
    void reloadItem(std::size_t count) { _list->reloadInPlace(count); }
    /// Puts a new row view for the entry in a fresh cell, since the list keeps only the rows in
    /// sight. Counts from 0.
    virtual void getItem(Node& item, std::size_t index) = 0;

private:
    engine::LoadingBar& _indicator;
    ui::Grid* _list = nullptr;
};

/// The friends, those online first.
class SearchPanel : public ListTab {
public:
    using ListTab::ListTab;

private:
    void init() override;
    void loadBuddys();
    void getItem(Node& item, std::size_t index) override;

    BuddyList _buddies;
};

/// One friend's row. The row's tap keeps it.
class SearchView {
public:
    explicit SearchView(BuddyPtr buddy) : _buddy(std::move(buddy)) {}

    const BuddyPtr& getBuddy() const { return _buddy; }

private:
    BuddyPtr _buddy;
};

class RequestPanel;

/// One request's row, which its buttons and its tap keep. Its list outlives it.
class RequestView {
public:
    RequestView(RequestPanel& list, BuddyRequestPtr request)
        : _list(list), _request(std::move(request)) {}

    void onAgree() const;
    void onDisagree() const;
    const std::string& getRequestNickName() const { return _request->getRequestNickName(); }
    const std::string& getRequestUserName() const { return _request->getRequestUserName(); }

private:
    RequestPanel& _list;
    BuddyRequestPtr _request;
};

/// The friend requests. Showing them marks them as read.
class RequestPanel : public ListTab {
public:
    RequestPanel(engine::Size size, engine::LoadingBar& indicator, bool hasUpdate)
        : ListTab(size, indicator), _hasUpdate(hasUpdate) {}

private:
    void init() override;
    void loadRequests();
    void getItem(Node& item, std::size_t index) override;
    void answer(bool agree, const std::string& userName);

    friend RequestView;

    BuddyRequestList _requests;
    bool _hasUpdate;
};

}  // namespace buddy
