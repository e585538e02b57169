// A tree of nodes built from a baked layout file, with the timeline that animates it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"

namespace engine {

/// Its parts are found by name: `layout->child<Button>("panel/ok")`. It shows its timeline's first
/// frame until that is played; a file that says `autoplay` is already playing when it is loaded.
class Layout : public Node {
public:
    /// Reports an error and gives null when the file is missing or damaged. A file is parsed only
    /// once, so a list may load one for every row.
    static std::shared_ptr<Layout> load(std::string_view path);

    /// For a layout that the caller cannot do without: throws where `load` gives null.
    static std::shared_ptr<Layout> require(std::string_view path);

    /// Makes later loads read their files again, for when the files have been replaced.
    static void clearCache();

    explicit Layout(std::string source) : _source(std::move(source)) { setUpdating(true); }

    std::string_view getSource() const override { return _source; }
    Timeline& getTimeline() { return _timeline; }

protected:
    void update(Seconds elapsed) override { _timeline.advance(elapsed); }

private:
    std::string _source;
    Timeline _timeline{*this};
};

using LayoutPtr = std::shared_ptr<Layout>;

}  // namespace engine
