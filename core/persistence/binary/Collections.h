#pragma once
// The few operations the list and dictionary encodings need, over both the plain containers
// (std::vector, OrderedDictionary) and the observable ones (ObsList, ObsDictionary). The
// observable forms go through their notifying operations where the format says so.
#include <cstdint>
#include <utility>

namespace Torvane::Persistence::Collections {

template <class L>
std::int64_t Count(const L& c) {
  if constexpr (requires { c.Count(); }) {
    return static_cast<std::int64_t>(c.Count());
  } else {
    return static_cast<std::int64_t>(c.size());
  }
}

// Clear with the container's own events.
template <class L>
void Clear(L& c) {
  if constexpr (requires { c.Clear(); }) {
    c.Clear();
  } else {
    c.clear();
  }
}

// Stores element i in place without an event.
template <class L, class T>
void SetAt(L& list, std::int64_t i, T value) {
  if constexpr (requires { list.Set(0, std::move(value)); }) {
    list.Set(static_cast<int>(i), std::move(value));
  } else {
    list[static_cast<std::size_t>(i)] = std::move(value);
  }
}

template <class L>
decltype(auto) At(const L& list, std::int64_t i) {
  if constexpr (requires { list.Get(0); }) {
    return list.Get(static_cast<int>(i));
  } else {
    return list[static_cast<std::size_t>(i)];
  }
}

// Appends, firing the add events of an observable list.
template <class L, class T>
void Add(L& list, T value) {
  if constexpr (requires { list.Add(std::move(value)); }) {
    list.Add(std::move(value));
  } else {
    list.push_back(std::move(value));
  }
}

// Stores the value under the key (the indexer's set), replacing an earlier one.
template <class D, class K, class V>
void Store(D& dict, const K& key, const V& value) {
  dict.Set(key, value);
}

}  // namespace Torvane::Persistence::Collections
