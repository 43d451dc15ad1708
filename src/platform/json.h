#pragma once
// JSON on nlohmann-json, for tolerant readers of stored files: a missing or
// null field keeps its default, an empty list may be written [] or {}, an
// optional value given an empty list stays absent, and a value of the wrong
// type throws JsonError, which decodeJson turns into an error value.
// Documents nested deeper than kMaxJsonDepth are refused before parsing, so
// that no later copy or walk of them can exhaust the stack.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::json;
using JsonError = nlohmann::json::exception;

// Deeper than any file the game reads or writes.
inline constexpr int kMaxJsonDepth = 64;

// Any list with begin/end, clear and push_back (std::vector, game::OneList).
template <typename T>
concept JsonListType = !std::same_as<T, std::string> && std::ranges::range<T> &&
                       requires(T list, std::ranges::range_value_t<T> item) {
                           list.clear();
                           list.push_back(std::move(item));
                       };

template <typename T>
concept JsonMapType = std::same_as<typename T::key_type, std::string> && requires(T map) {
    typename T::mapped_type;
    map.clear();
};

namespace json_detail {

[[noreturn]] inline void wrongType(const Json& json, const std::string& expected) {
    throw Json::type_error::create(302, "type must be " + expected + ", but is " + json.type_name(), &json);
}

inline bool isEmptyContainer(const Json& json) { return json.is_structured() && json.empty(); }

template <std::integral T>
T readIntegral(const Json& json) {
    if (!json.is_number()) wrongType(json, "number");
    constexpr auto low = static_cast<long double>(std::numeric_limits<T>::min());
    constexpr auto high = static_cast<long double>(std::numeric_limits<T>::max());
    long double value = 0;
    if (json.is_number_unsigned())
        value = static_cast<long double>(json.get<std::uint64_t>());
    else if (json.is_number_integer())
        value = static_cast<long double>(json.get<std::int64_t>());
    else
        value = std::trunc(static_cast<long double>(json.get<double>()));
    if (!(value >= low && value <= high)) wrongType(json, "a number in range");
    return static_cast<T>(value);
}

}  // namespace json_detail

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
void readValue(const Json& json, T& out) {
    if constexpr (IsOptional<T>::value) {
        using Item = typename T::value_type;
        out.reset();
        if (json.is_null()) return;
        // An empty list given for a value that is no list or table: absent.
        if (json_detail::isEmptyContainer(json) && !JsonListType<Item> && !JsonMapType<Item>) return;
        Item item{};
        readValue(json, item);
        out = std::move(item);
    } else if constexpr (std::same_as<T, bool>) {
        out = json.get<bool>();
    } else if constexpr (std::integral<T>) {
        out = json_detail::readIntegral<T>(json);
    } else if constexpr (JsonListType<T>) {
        out.clear();
        if (json_detail::isEmptyContainer(json)) return;
        if (!json.is_array()) json_detail::wrongType(json, "array");
        for (const auto& element : json) {
            std::ranges::range_value_t<T> item{};
            readValue(element, item);
            out.push_back(std::move(item));
        }
    } else if constexpr (JsonMapType<T>) {
        out.clear();
        if (json_detail::isEmptyContainer(json)) return;
        if (!json.is_object()) json_detail::wrongType(json, "object");
        for (const auto& [key, element] : json.items()) {
            typename T::mapped_type item{};
            readValue(element, item);
            out.emplace(key, std::move(item));
        }
    } else {
        out = json.get<T>();
    }
}

// Reads object[key] into `out`; a missing or null field leaves `out` as it is.
template <typename T>
void readField(const Json& object, std::string_view key, T& out) {
    if (!object.is_object()) json_detail::wrongType(object, "object");
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    readValue(*found, out);
}

// The parsed document, or nothing with the reason in `error`; a document
// nested deeper than kMaxJsonDepth is refused.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);

// The decoded value, or nothing with the reason in `error`; never throws
// for bad input.
template <typename T>
std::optional<T> decodeJson(std::string_view text, std::string* error = nullptr) {
    const auto json = parseJson(text, error);
    if (!json) return std::nullopt;
    try {
        T value{};
        readValue(*json, value);
        return value;
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
    } catch (const std::logic_error& failure) {
        if (error) *error = failure.what();
    }
    return std::nullopt;
}

// Compact JSON text; invalid UTF-8 in strings is replaced, never thrown.
std::string dumpJson(const Json& json);

template <typename T>
std::string encodeJson(const T& value) {
    return dumpJson(Json(value));
}

}  // namespace platform
