#pragma once
// JSON form of the running-game record. A record names its fields once
// (`fields`), a row names its positions once (`positions`); the writer and the
// reader both walk that one list. The reader is tolerant so that older saves
// load: a missing field or position keeps its default, an empty list or
// table may be stored as [] or {}, and an optional number, flag, text or row
// stored as an empty table is absent. Absent optional fields are not written.
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/json.h"

namespace game {

using Json = platform::Json;

template <typename T>
concept JsonRecord = requires(T& record) { T::fields(record, [](const char*, auto&) {}); };

template <typename T>
concept JsonRow = requires(T& row) { T::positions(row, [](auto&) {}); };

// A value of one of a few JSON kinds, such as a count that may also be a
// text. Read by the kind found in the JSON.
template <typename... Alternatives>
struct OneOf : std::variant<Alternatives...> {
    using std::variant<Alternatives...>::variant;
};
using NumberOrText = OneOf<int, std::string>;
using FlagOrNumber = OneOf<bool, int>;

template <typename... Alternatives>
void to_json(Json& j, const OneOf<Alternatives...>& value) {
    std::visit([&j](const auto& alternative) { j = alternative; }, value);
}

// Whether the JSON value is of the kind that T is read from.
template <typename T>
bool isKindOf(const Json& j) {
    if constexpr (std::is_same_v<T, bool>) return j.is_boolean();
    else if constexpr (std::is_arithmetic_v<T>) return j.is_number();
    else return j.is_string();
}

template <typename... Alternatives>
void from_json(const Json& j, OneOf<Alternatives...>& value) {
    const bool read = ((isKindOf<Alternatives>(j) && (value = j.get<Alternatives>(), true)) || ...);
    if (!read) throw std::invalid_argument("unexpected JSON kind " + std::string(j.type_name()));
}

namespace json_detail {

using platform::IsOptional;
using platform::json_detail::isEmptyContainer;

// Lists, keyed tables and records: what an empty Lua-style table can hold.
template <typename T>
concept TableLike = JsonRecord<T> || platform::JsonListType<T> || platform::JsonMapType<T>;

template <typename T>
void read(const Json& j, T& out) {
    if constexpr (IsOptional<T>::value) {
        // An empty table given for an optional plain value or row: absent.
        if (isEmptyContainer(j) && !TableLike<typename T::value_type>) out.reset();
        else read(j, out.emplace());
    } else if (isEmptyContainer(j)) {
        // An empty Lua-style table: an empty list, table or record; a plain
        // value keeps its default.
        if constexpr (requires { out.clear(); }) out.clear();
        else if constexpr (JsonRecord<T> || JsonRow<T>) out = T{};
    } else {
        platform::readValue(j, out);
    }
}

template <typename T>
Json write(const T& value) {
    if constexpr (IsOptional<T>::value) return Json(*value);
    else return Json(value);
}

}  // namespace json_detail

template <JsonRecord T>
void to_json(Json& j, const T& record) {
    j = Json::object();
    T::fields(record, [&j](const char* key, const auto& field) {
        if constexpr (json_detail::IsOptional<std::remove_cvref_t<decltype(field)>>::value) {
            if (!field) return;
        }
        j[key] = json_detail::write(field);
    });
}

template <JsonRecord T>
void from_json(const Json& j, T& record) {
    record = T{};
    if (json_detail::isEmptyContainer(j)) return;
    if (!j.is_object()) throw std::invalid_argument("a record must be a JSON object");
    T::fields(record, [&j](const char* key, auto& field) {
        const auto found = j.find(key);
        if (found != j.end() && !found->is_null()) json_detail::read(*found, field);
    });
}

// A row is a JSON array; optional positions stand last and are left out when
// absent. A row type with empty() is written as [] while empty.
template <JsonRow T>
void to_json(Json& j, const T& row) {
    j = Json::array();
    if constexpr (requires { row.empty(); }) {
        if (row.empty()) return;
    }
    T::positions(row, [&j](const auto& position) {
        if constexpr (json_detail::IsOptional<std::remove_cvref_t<decltype(position)>>::value) {
            if (!position) return;
        }
        j.push_back(json_detail::write(position));
    });
}

template <JsonRow T>
void from_json(const Json& j, T& row) {
    row = T{};
    if (json_detail::isEmptyContainer(j)) return;
    if (!j.is_array()) throw std::invalid_argument("a row must be a JSON array");
    std::size_t index = 0;
    T::positions(row, [&j, &index](auto& position) {
        if (index < j.size() && !j[index].is_null()) json_detail::read(j[index], position);
        ++index;
    });
}

}  // namespace game
