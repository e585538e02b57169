// Puts content into the holders and texts of a layout.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace ui {

/// Empties the holder and centres the content in it, if there is any.
inline void fillHolder(engine::Node& holder, const engine::NodePtr& content) {
    holder.removeAllChildren();
    if (content) holder.addChild(content).setPosition(holder.getContentSize().extent() / 2.f);
}

inline void setText(const engine::Node& parent, std::string_view path, std::string text) {
    parent.child<engine::Label>(path).setString(std::move(text));
}

}  // namespace ui
