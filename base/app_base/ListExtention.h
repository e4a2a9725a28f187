#pragma once
// Random picks, shuffling and reordering of lists, drawing from the shared random source.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app_base/RandomGenerator.h"

namespace Torvane::Core {

class ListExtention {
 public:
  ListExtention() = delete;

  // A random element of a list of references; null for an empty or missing list.
  template <class T>
  static T GetRandom(const std::vector<T>* list) {
    if (list == nullptr || list->empty()) return T{};
    return (*list)[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(list->size())))];
  }
  // A random element of a list of values; the type's default value for an empty list.
  template <class T>
  static T GetRandomStruct(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(list.size())))];
  }
  // For n = count, count - 1, ..., 2: a = GetRandom(n), then elements a and n - 1 swap.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const std::int32_t count = static_cast<std::int32_t>(list.size());
    for (std::int32_t n = count; n > 1; --n) {
      const std::int32_t a = RandomGenerator::GetRandom(n);
      std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(n - 1)]);
    }
  }
  // One place toward the front (nothing when absent or first).
  template <class T>
  static void Up(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end() || it == list.begin()) return;
    std::iter_swap(it, it - 1);
  }
  // One place toward the end (nothing when absent or last).
  template <class T>
  static void Down(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end() || it + 1 == list.end()) return;
    std::iter_swap(it, it + 1);
  }
  // The elements that are not null.
  template <class T>
  static std::vector<T> RemoveNull(const std::vector<T>& sequence) {
    std::vector<T> out;
    for (const T& e : sequence) {
      if (e != nullptr) out.push_back(e);
    }
    return out;
  }
};

}  // namespace Torvane::Core
