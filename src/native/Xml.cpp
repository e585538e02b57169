#include "native/Xml.h"

#include <pugixml.hpp>

namespace nxq {
namespace {

constexpr int MAX_DEPTH = 32;
constexpr int MAX_NODES = 4096;

class LimitCheck : public pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override { return depth() < MAX_DEPTH && ++_nodes <= MAX_NODES; }

    int _nodes = 0;
};

Value toValue(pugi::xml_node element) {
    Value tree = Value::object();
    std::string content;
    for (const pugi::xml_node child : element) {
        if (child.type() != pugi::node_element) {
            content += child.value();
        } else if (!tree.contains(child.name())) {
            tree[child.name()] = toValue(child);
        }
    }
    if (!content.empty()) tree["_content"] = std::move(content);
    return tree;
}

}  // namespace

Value xmlParseString(std::string_view text) {
    pugi::xml_document document;
    LimitCheck limits;
    if (!document.load_buffer(text.data(), text.size()) || !document.traverse(limits)) return {};
    return toValue(document.root());
}

}  // namespace nxq
