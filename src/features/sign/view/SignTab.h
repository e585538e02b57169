// What the two tabs of the sign screen share: a layout in the middle of the container, and one
// claim at a time of the next slot or day.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "features/sign/SignEvent.h"
#include "features/sign/SignService.h"
#include "foundation/dialog/Panel.h"

namespace sign {

class SignTab : public Panel {
protected:
    explicit SignTab(const engine::Node& container) : _area(container.getContentSize()) {}

    /// Loads the layout, centred in the container, and gives its node "main".
    engine::Node& loadTab(std::string_view path);

    /// Does nothing until the state has come. Touches wait for the reply, since a second claim
    /// would take over the first one's reply and its reward would be looked up under the wrong
    /// key. A success tells the bus even when the tab has gone meanwhile.
    void claim(void (SignService::*send)(Reply), SignEvent::Key key, std::function<void()> then);

    /// The slot or day that the next claim stamps, once the state has come.
    std::optional<int> _next;

private:
    engine::Size _area;
};

}  // namespace sign
