// How the collections say "none".
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>

/// A pointer or a callback: something with a "none" of its own.
template <class T>
concept Nullable = std::constructible_from<T, std::nullptr_t> && std::constructible_from<bool, T>;

template <class T>
using Maybe = std::conditional_t<Nullable<T>, T, std::optional<T>>;

template <class T>
bool isAbsent([[maybe_unused]] const T& value) {
    if constexpr (Nullable<T>) return value == nullptr;
    return false;
}

constexpr const char* ABSENT_VALUE_TEXT = "the parameter of object is nil";
