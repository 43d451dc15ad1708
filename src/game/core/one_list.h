#pragma once
// A list numbered from 1, as the game numbers prisoners, staff slots, needs,
// gangs and text entries. Access is checked; JSON form is a plain array.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

template <typename T>
class OneList {
public:
    OneList() = default;
    OneList(std::initializer_list<T> items) : items_(items) {}
    explicit OneList(std::vector<T> items) : items_(std::move(items)) {}
    explicit OneList(std::size_t count, const T& value = T{}) : items_(count, value) {}

    T& operator[](int index) { return items_.at(checked(index)); }
    const T& operator[](int index) const { return items_.at(checked(index)); }

    bool has(int index) const { return index >= 1 && static_cast<std::size_t>(index) <= items_.size(); }
    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    void push_back(T value) { items_.push_back(std::move(value)); }
    void resize(int count, const T& value = T{}) { items_.resize(static_cast<std::size_t>(count), value); }
    // Removes entry `index`; later entries move down by one.
    void erase(int index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(checked(index))); }
    void clear() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    std::vector<T>& vector() { return items_; }
    const std::vector<T>& vector() const { return items_; }

    bool operator==(const OneList&) const = default;

private:
    std::size_t checked(int index) const {
        if (!has(index))
            throw std::out_of_range("OneList index " + std::to_string(index) + " outside 1.." +
                                    std::to_string(items_.size()));
        return static_cast<std::size_t>(index - 1);
    }

    std::vector<T> items_;
};

template <typename T>
void to_json(nlohmann::json& j, const OneList<T>& list) { j = list.vector(); }

// Tolerant: an empty list may be stored as [] or {}.
template <typename T>
void from_json(const nlohmann::json& j, OneList<T>& list) {
    if (j.is_object() && j.empty()) { list.clear(); return; }
    list = OneList<T>(j.get<std::vector<T>>());
}

}  // namespace game
