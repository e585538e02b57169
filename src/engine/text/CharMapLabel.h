// One line of characters cut from a picture of equal cells, anchored at its centre.
#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class CharMapLabel : public Node {
public:
    /// The cells run in rows from the top left, starting with the character `first`.
    CharMapLabel(std::string_view image, Size cell, char first);

    const std::string& getString() const { return _text; }
    /// A character that has no cell leaves a gap.
    void setString(std::string text);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFrame _map;
    Size _cell;
    char _first;
    std::string _text;
};

}  // namespace engine
