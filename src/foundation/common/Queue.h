// A first-in, first-out list.
#pragma once

#include <deque>
#include <utility>

#include "foundation/common/Maybe.h"

// Holds the oldest value at the front of a deque; pop is a removal at position 1, so it shares the
// range check.
template <class T>
class Queue {
public:
    int size() const { return static_cast<int>(_table.size()); }
    bool empty() const { return _table.empty(); }
    auto begin() const { return _table.begin(); }
    auto end() const { return _table.end(); }
    auto begin() { return _table.begin(); }
    auto end() { return _table.end(); }

    void push(T value) { _table.push_back(std::move(value)); }
    Maybe<T> pop() { return remove(1); }

    /// The position counts from 1.
    Maybe<T> remove(int position) {
        // With three values, 1 to 3 are valid, while 0 and 4 give an empty result.
        if (position < 1 || position > size()) return {};
        const auto place = _table.begin() + (position - 1);
        // Moved out first, because the erase destroys the slot.
        T value = std::move(*place);
        _table.erase(place);
        return value;
    }

private:
    std::deque<T> _table;
};
