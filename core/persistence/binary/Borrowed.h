#pragma once
// Handles of the binary format's reference kinds. Records, holders and collections travel as
// std::shared_ptr (null is a missing value); an object owned elsewhere (a record's member, an
// adapter) is passed as a borrowed handle that does not own it and allocates nothing.
#include <memory>
#include <optional>
#include <type_traits>

#include "data_keepers/ToText.h"

namespace Torvane::Persistence {

// A handle to `object` that shares no ownership; it must not outlive the object.
template <class T>
std::shared_ptr<T> Borrow(T& object) {
  return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

using Common::DataKeepers::Detail::IsOptional;
using Common::DataKeepers::Detail::IsSharedPtr;

// Whether a value of a nullable kind (shared_ptr, optional, pointer) is null; false for others.
template <class T>
bool IsNullValue(const T& value) {
  if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value || std::is_pointer_v<T>) {
    return !value;
  } else {
    return false;
  }
}

}  // namespace Torvane::Persistence
