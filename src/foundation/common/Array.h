// A list addressed by positions that count from 1. Misuse is logged and changes nothing.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/common/Maybe.h"
#include "foundation/util/log.h"

// Wraps a vector behind a shared pointer and translates positions from 1 into iterators. Public
// methods check positions and values first, then use at and take, which check nothing. Reads
// outside the range give an empty Maybe, and refused changes leave the list alone. Copies are
// deep; a list is shared only through the constructor that takes a shared pointer.
template <class T>
class Array {
public:
    using List = std::vector<T>;

    struct Removed {
        T element;
        int position;
    };

    Array(List list = {}) : _arr(std::make_shared<List>(std::move(list))) {}
    /// Works on the very list: its other holders see the changes.
    explicit Array(std::shared_ptr<List> list) : _arr(std::move(list)) {}
    // Declaring this also suppresses the implicit move constructor, so moving an Array copies it
    // and leaves the source usable.
    Array(const Array& other) : Array(*other._arr) {}

    Array& operator=(Array other) {
        // Swaps the pointers, not the elements: other holders of a shared list keep the old one
        // and no longer see changes made here.
        std::swap(_arr, other._arr);
        return *this;
    }

    int length() const { return static_cast<int>(_arr->size()); }
    const List& getArr() const { return *_arr; }
    auto begin() const { return _arr->cbegin(); }
    auto end() const { return _arr->cend(); }

    Maybe<T> get(int position) const {
        if (!checkPosition(position, length())) return {};
        return *at(position);
    }

    void set(int position, T value) {
        // Unlike insert, this refuses the position just past the end, so it never lengthens the
        // list.
        if (position < 1 || position > length())
            util::log::error("the index out of boundary");
        else if (checkValue(value))
            *at(position) = std::move(value);
    }

    /// Gives the new length.
    int push(T value) {
        // An absent value is refused, and the length returned is then unchanged.
        insert(length() + 1, std::move(value));
        return length();
    }

    void insert(int position, T value) {
        // One past the last element is allowed and appends.
        if (!checkValue(value) || !checkPosition(position, length() + 1)) return;
        _arr->insert(at(position), std::move(value));
    }

    int unshift(const List& list) {
        splice(1, 0, list);
        return length();
    }

    /// -1 when no element is equal.
    int indexOf(const T& value) const {
        const auto found = checkValue(value) ? std::ranges::find(*this, value) : end();
        return found == end() ? -1 : static_cast<int>(found - begin()) + 1;
    }

    std::optional<Removed> remove(const T& value) {
        const int position = indexOf(value);
        if (position < 0) return std::nullopt;
        return Removed{take(position), position};
    }

    // The emptiness test is needed because take would otherwise move from a missing element.
    Maybe<T> shift() { return _arr->empty() ? Maybe<T>() : take(1); }
    Maybe<T> pop() { return _arr->empty() ? Maybe<T>() : take(length()); }

    /// Inserts `list` when `count` is 0, and else removes up to `count` elements. Gives the
    /// elements inserted or removed.
    Array splice(int start, int count, List list = {}) {
        // Starting one past the end is valid, which is how concat appends.
        if (!checkPosition(start, length() + 1)) return {};
        if (count == 0) {
            _arr->insert(at(start), list.begin(), list.end());
            return list;
        }
        Array removed;
        // Takes from the same position each time, as later elements move down. With 4 elements,
        // start 2 and count 5, it removes 3; a negative count removes nothing.
        for (; count > 0 && start <= length(); --count) removed.push(take(start));
        return removed;
    }

    Array concat(const List& list = {}) const {
        // Works on a deep copy, so this list is unchanged.
        Array joined = *this;
        joined.splice(length() + 1, 0, list);
        return joined;
    }

    /// Both ends are included.
    Array slice(int from, int to) const {
        // Clamped without a warning: 0 to 9 on 3 elements gives all three, and 3 to 2 gives an
        // empty list.
        from = std::max(from, 1);
        to = std::min(to, length());
        return from > to ? List() : List(at(from), at(to + 1));
    }

    Array& reverse() {
        // Reverses in place, and so for other holders of a shared list too.
        std::ranges::reverse(*_arr);
        return *this;
    }

    std::string join(std::string_view separator) const {
        return fmt::to_string(fmt::join(*_arr, separator));
    }

private:
    // Position 1 is the first element, and length() + 1 is the end iterator.
    auto at(int position) const { return _arr->begin() + (position - 1); }

    T take(int position) {
        // Moved out before the erase, which destroys the slot. The position must already be valid.
        T element = std::move(*at(position));
        _arr->erase(at(position));
        return element;
    }

    // The upper bound is passed in, because insertion allows one position more than reading.
    static bool checkPosition(int position, int last) {
        if (position >= 1 && position <= last) return true;
        util::log::warn(fmt::format("the parameter of index:{} is out of boundary", position));
        return false;
    }

    static bool checkValue(const T& value) {
        if (isAbsent(value)) util::log::warn(ABSENT_VALUE_TEXT);
        return !isAbsent(value);
    }

    std::shared_ptr<List> _arr;
};
