#include "engine/Context.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Context* current = nullptr;

}  // namespace

Context::Context() {
    if (current) throw std::logic_error("a context is already current");
    current = this;
}

Context::~Context() {
    // A shutdown may make or drop objects, so the keys are walked and not the entries.
    std::vector<Key> keys;
    keys.reserve(_entries.size());
    for (const Entry& entry : _entries) keys.push_back(entry.key);
    for (; !keys.empty(); keys.pop_back()) {
        const auto entry = std::ranges::find(_entries, keys.back(), &Entry::key);
        if (entry != _entries.end()) entry->shutdown(entry->object.get());
    }
    while (!_entries.empty()) drop(_entries.back().key);
    current = nullptr;
}

void* Context::lookUp(Key key) {
    if (!current) return nullptr;
    const auto found = current->_index.find(key);
    return found == current->_index.end() ? nullptr : found->second;
}

void* Context::adopt(Entry entry) {
    if (!current) throw std::logic_error("no context is current");
    if (!current->_index.emplace(entry.key, entry.object.get()).second) {
        throw std::logic_error("the context already holds an object of this type");
    }
    return current->_entries.emplace_back(std::move(entry)).object.get();
}

void Context::drop(Key key) {
    if (!lookUp(key)) return;
    // The destructor may use the context, so it runs once the tables are in order again.
    const auto entry = std::ranges::find(current->_entries, key, &Entry::key);
    const auto doomed = std::move(entry->object);
    current->_entries.erase(entry);
    current->_index.erase(key);
}

}  // namespace engine
