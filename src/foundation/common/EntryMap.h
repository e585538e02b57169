// A keyed map that keeps the order in which its keys were first stored, since that order shows on
// screen. Look-up and removal take constant time, and an entry never moves.
#pragma once

#include <initializer_list>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/common/Maybe.h"

template <class Key, class Value>
class EntryMap {
public:
    using Entry = std::pair<const Key, Value>;

    EntryMap() = default;
    EntryMap(std::initializer_list<Entry> entries) { setTable(entries); }
    EntryMap(const EntryMap& other) { setTable(other); }
    EntryMap(EntryMap&&) noexcept = default;

    EntryMap& operator=(EntryMap other) noexcept {
        _table.swap(other._table);
        _index.swap(other._index);
        return *this;
    }

    /// Replaces the content with the pairs of another map.
    template <class Map>
    void setTable(const Map& entries) {
        clear();
        for (const auto& [key, value] : entries) push(key, value);
    }

    int size() const { return static_cast<int>(_table.size()); }
    bool empty() const { return _table.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    /// A copy of the value: a null pointer, or an empty optional, for an absent key.
    Maybe<Value> get(const Key& key) const {
        const Value* value = find(key);
        return value ? *value : Maybe<Value>();
    }

    /// The value in place.
    Value* find(const Key& key) { return lookUp(key); }
    const Value* find(const Key& key) const { return lookUp(key); }

    /// Counts from 1.
    Maybe<Value> getByIndex(int position) const {
        if (position < 1 || position > size()) return {};
        return std::next(begin(), position - 1)->second;
    }

    /// A key that is already present keeps its place.
    void push(Key key, Value value) {
        if (Value* held = find(key)) {
            *held = std::move(value);
            return;
        }
        _index.emplace(key, _table.emplace(_table.end(), key, std::move(value)));
    }

    Maybe<Value> remove(const Key& key) {
        const auto place = _index.extract(key);
        if (!place) return {};
        Value value = std::move(place.mapped()->second);
        _table.erase(place.mapped());
        return value;
    }

    void clear() { *this = EntryMap(); }

    /// A snapshot, safe to walk while the map changes.
    std::vector<Value> values() const {
        std::vector<Value> values;
        values.reserve(_table.size());
        for (const Entry& entry : _table) values.push_back(entry.second);
        return values;
    }

    auto begin() { return _table.begin(); }
    auto end() { return _table.end(); }
    auto begin() const { return _table.begin(); }
    auto end() const { return _table.end(); }

private:
    Value* lookUp(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }

    std::list<Entry> _table;
    std::unordered_map<Key, typename std::list<Entry>::iterator> _index;
};

template <class Key, class Value>
using EntryList = EntryMap<Key, Value>;
