#include "native/Value.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace nxq {

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string formatNumber(double number) {
    const auto whole = toInteger<std::int64_t>(number);
    if (whole && static_cast<double>(*whole) == number) return std::to_string(*whole);
    return fmt::format("{:.14g}", number);
}

View View::operator[](std::string_view key) const {
    if (!_value) return {};
    const auto member = _value->find(key);
    return member == _value->end() ? View() : View(*member);
}

View View::at(std::size_t index) const {
    if (!_value || !_value->is_array() || index >= _value->size()) return {};
    return (*_value)[index];
}

std::vector<View> View::items() const {
    if (!_value || !_value->is_array()) return {};
    return {_value->begin(), _value->end()};
}

std::vector<std::pair<std::string, View>> View::members() const {
    std::vector<std::pair<std::string, View>> members;
    if (!_value || !_value->is_object()) return members;
    for (const auto& [key, value] : _value->get_ref<const Value::object_t&>()) {
        members.emplace_back(key, value);
    }
    return members;
}

std::optional<double> View::number() const {
    if (!_value) return std::nullopt;
    if (_value->is_string()) return parseNumber(_value->get_ref<const std::string&>());
    if (!_value->is_number()) return std::nullopt;
    const auto number = _value->get<double>();
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<std::string> View::text() const {
    if (_value && _value->is_string()) return _value->get<std::string>();
    const auto value = number();
    return value ? std::optional(formatNumber(*value)) : std::nullopt;
}

std::optional<bool> View::boolean() const {
    if (!_value || !_value->is_boolean()) return std::nullopt;
    return _value->get<bool>();
}

std::optional<std::string> View::bytes() const {
    if (!_value || !_value->is_binary()) return std::nullopt;
    const auto& bytes = _value->get_binary();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace nxq
