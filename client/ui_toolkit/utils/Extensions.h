#pragma once
// Small generic operations over containers that the views use instead of repeating the same
// guard code: look-ups that give the value type's default instead of failing, removal that
// hands back the removed value, sorted insertion into a linked list (ties keep their order of
// insertion), safe index tests, first and last element with a default, filling and resizing.
// "Default" is T{}: null for pointers, zero for numbers, the zero value of a record.
// Stateless; nothing allocates beyond what a container must grow by.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "data_keepers/IClearable.h"

namespace Common::Utils {

// The value under `key`, or the default when it is absent; the map is not changed.
template <class Map, class Key>
typename Map::mapped_type Get(const Map& map, const Key& key) {
  auto it = map.find(key);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// Removes the entry under `key`, moving its value into `removed`; false (and `removed` reset to
// the default) when the key is absent.
template <class Map, class Key>
bool TryRemove(Map& map, const Key& key, typename Map::mapped_type& removed) {
  auto it = map.find(key);
  if (it == map.end()) {
    removed = typename Map::mapped_type{};
    return false;
  }
  removed = std::move(it->second);
  map.erase(it);
  return true;
}

// The removed value, or the default when the key was absent.
template <class Map, class Key>
typename Map::mapped_type RemoveGet(Map& map, const Key& key) {
  typename Map::mapped_type removed{};
  TryRemove(map, key, removed);
  return removed;
}

// 0 <= index < size; false for a null container.
template <class Container>
bool IsValidIndex(const Container& items, std::ptrdiff_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < std::size(items);
}
template <class Container>
bool IsValidIndex(const Container* items, std::ptrdiff_t index) {
  return items != nullptr && IsValidIndex(*items, index);
}

// Lists of object pointers (raw or smart) are equal when they are the same list, or have the
// same count and hold the very same objects index by index (identity, not value equality).
// A null list equals only another null list.
template <class ListX, class ListY>
bool IsEqual(const ListX* x, const ListY* y) {
  if (static_cast<const void*>(x) == static_cast<const void*>(y)) return true;
  if (x == nullptr || y == nullptr || std::size(*x) != std::size(*y)) return false;
  return std::equal(std::begin(*x), std::end(*x), std::begin(*y),
                    [](const auto& a, const auto& b) {
                      return static_cast<const void*>(std::to_address(a)) ==
                             static_cast<const void*>(std::to_address(b));
                    });
}

// The first and last element, or the default when there is none.
template <class Container>
auto First(const Container& items) -> std::remove_cvref_t<decltype(*std::begin(items))> {
  if (std::empty(items)) return {};
  return *std::begin(items);
}
template <class Container>
auto Last(const Container& items) -> std::remove_cvref_t<decltype(*std::begin(items))> {
  if (std::empty(items)) return {};
  return *std::prev(std::end(items));
}

// Appends `value` `count` times; a count below 1 adds nothing.
template <class T>
void Add(std::vector<T>& items, const T& value, int count) {
  if (count > 0) items.insert(items.end(), static_cast<std::size_t>(count), value);
}

template <class T>
void Fill(std::span<T> items, const T& value) {
  std::fill(items.begin(), items.end(), value);
}

// Resets every element to the default.
template <class T>
void Clear(std::span<T> items) {
  std::fill(items.begin(), items.end(), T{});
}

// Copies the first min(values, copyTo) elements of `values` to the start of `copyTo`.
template <class T>
std::span<T> Copy(std::span<const T> values, std::span<T> copyTo) {
  std::copy_n(values.begin(), std::min(values.size(), copyTo.size()), copyTo.begin());
  return copyTo;
}

// Resizes the list to exactly `count` elements (new ones default-constructed, surplus ones
// removed from the end), then clears every one of them from index 0 upward.
template <class T>
  requires requires(T& t) { t.Clear(); }
void FillWithClearable(std::vector<T>& items, std::size_t count) {
  while (items.size() > count) items.pop_back();
  while (items.size() < count) items.emplace_back();
  for (T& item : items) item.Clear();
}

// For each item in order removes its first occurrence; returns how many were removed.
template <class T, class Items>
int RemoveAll(std::vector<T>& items, const Items& toRemove) {
  int removed = 0;
  for (const auto& item : toRemove) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) continue;
    items.erase(it);
    ++removed;
  }
  return removed;
}

// Inserts before the first node the element orders strictly before, else at the end, so equal
// keys keep their order of insertion (first in, first out). Returns the new node.
template <class T, class Less = std::less<>>
typename std::list<T>::iterator AddSorted(std::list<T>& items, T element, Less less = {}) {
  auto it = std::find_if(items.begin(), items.end(),
                         [&](const T& node) { return less(element, node); });
  return items.insert(it, std::move(element));
}

// The nearest integer, halves to the even neighbour. NaN gives 0 and values beyond the 32-bit
// range give its nearest end, so no input leads to an undefined conversion.
inline std::int32_t RoundToInt(float value) {
  if (std::isnan(value)) return 0;
  double whole = 0;
  double fraction = std::modf(static_cast<double>(value), &whole);
  double rounded;
  if (fraction == 0.5 || fraction == -0.5) {
    bool even = std::fmod(whole, 2.0) == 0.0;
    rounded = even ? whole : whole + (fraction > 0 ? 1.0 : -1.0);
  } else {
    rounded = value >= 0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
  }
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(rounded, kMin, kMax));
}

}  // namespace Common::Utils
