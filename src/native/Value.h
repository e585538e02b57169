// Dynamic values as they cross the wire, and the one lenient way to read them.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace nxq {

/// An object keeps its members in arrival order.
using Value = nlohmann::ordered_json;

/// Reads a whole text as a decimal number, whatever the locale. Blanks around it, a sign, a
/// fraction and an exponent are allowed; hex, "inf" and "nan" are not.
std::optional<double> parseNumber(std::string_view text);

/// Writes a whole number without fraction or exponent, and any other to 14 significant digits.
std::string formatNumber(double number);

/// The number without its fraction, or none when that does not fit in a T.
template <std::signed_integral T>
std::optional<T> toInteger(std::optional<double> number) {
    constexpr double LIMIT = -static_cast<double>(std::numeric_limits<T>::min());
    if (!number || !(*number >= -LIMIT && *number < LIMIT)) return std::nullopt;
    return static_cast<T>(*number);
}

/// A borrowed look at a value that never throws. A number may come as an integer, a double or a
/// text; null, a missing member and a value of another kind all read as absent.
class View {
public:
    View() = default;
    View(const Value& value) : _value(value.is_null() ? nullptr : &value) {}

    bool present() const { return _value != nullptr; }

    View operator[](std::string_view key) const;
    /// The element of a list, counting from 0.
    View at(std::size_t index) const;
    std::vector<View> items() const;
    std::vector<std::pair<std::string, View>> members() const;

    std::optional<double> number() const;
    /// For ids, codes and small counts.
    std::optional<int> integer() const { return toInteger<int>(number()); }
    /// For quantities and times.
    std::optional<std::int64_t> int64() const { return toInteger<std::int64_t>(number()); }
    /// A text, or a number as `formatNumber` writes it.
    std::optional<std::string> text() const;
    std::optional<bool> boolean() const;
    /// The content of a byte array.
    std::optional<std::string> bytes() const;
    /// Present and not false: 0 and "" count as set.
    bool truthy() const { return present() && boolean() != false; }

    /// The value as it came, for a field that is echoed back or whose kind matters.
    Value raw() const { return _value ? *_value : Value(); }

private:
    const Value* _value = nullptr;
};

}  // namespace nxq
