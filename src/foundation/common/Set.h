// A set of values in no particular order.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_set>

#include "foundation/common/Maybe.h"

/// An absent value throws `std::invalid_argument`.
template <class T>
class Set {
public:
    int size() const { return static_cast<int>(_values.size()); }
    // Even a look-up throws for an absent value, instead of answering false.
    bool contains(const T& value) const { return _values.contains(checked(value)); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }
    Set copy() const { return *this; }

    void add(const T& value) { _values.insert(checked(value)); }
    void remove(const T& value) { _values.erase(checked(value)); }
    void clear() { _values.clear(); }

    void adds(std::initializer_list<T> values) {
        // Values go in one by one, so when an absent one throws, those before it stay in the set.
        for (const T& value : values) add(value);
    }

    // The set is taken by value, so the left operand keeps its content.
    friend Set operator+(Set set, const T& value) {
        set.add(value);
        return set;
    }

    friend Set operator-(Set set, const T& value) {
        set.remove(value);
        return set;
    }

private:
    // Only types with a null state can fail here; for others, such as int, isAbsent is false.
    static const T& checked(const T& value) {
        if (isAbsent(value)) throw std::invalid_argument(ABSENT_VALUE_TEXT);
        return value;
    }

    std::unordered_set<T> _values;
};
