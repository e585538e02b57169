/*
 * Keeps two maps from name to weak pointer, one for layers and one for icons, in the single
 * instance that the static calls reach. Adding fills a map, a lookup locks the pointer it finds,
 * and `destory` tears down whatever still lives.
 */
#include "shell/BaseNodeManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "shell/icon/AbstractIcon.h"
#include "shell/layer/layers.h"

namespace {

void add(auto& registry, std::string_view kind, std::string_view name, const auto& node) {
    // A name stays taken after its node has died, because entries go only when `tearDown` clears
    // the map.
    if (!registry.emplace(name, node).second) {
        throw std::logic_error(fmt::format("{} is exist:{}", kind, name));
    }
}

auto lookUp(const auto& registry, std::string_view name) {
    const auto found = registry.find(name);
    // Null also for a node that has died since it was added.
    return found == registry.end() ? nullptr : found->second.lock();
}

void tearDown(auto& registry) {
    for (const auto& [name, weak] : registry) {
        // The locked pointer keeps the node alive through its own `destory`.
        if (const auto node = weak.lock()) node->destory();
    }
    registry.clear();
}

}  // namespace

void BaseNodeManager::addLayer(std::string_view name, const std::shared_ptr<AbstractLayer>& layer) {
    add(getInstance()._layers, "layer", name, layer);
}

void BaseNodeManager::addIcon(std::string_view name, const std::shared_ptr<AbstractIcon>& icon) {
    add(getInstance()._icons, "icon", name, icon);
}

std::shared_ptr<AbstractLayer> BaseNodeManager::getLayer(std::string_view name) {
    return lookUp(getInstance()._layers, name);
}

std::shared_ptr<AbstractIcon> BaseNodeManager::getIcon(std::string_view name) {
    return lookUp(getInstance()._icons, name);
}

void BaseNodeManager::destory() {
    tearDown(_icons);
    tearDown(_layers);
}
