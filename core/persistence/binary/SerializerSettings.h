#pragma once
// The converter registry: the built-in converters shared by every registry, then the converters
// the owner registers, then the fallback for enumerations. Lookups compare exact types by a
// linear search and cache nothing.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "persistence/binary/Borrowed.h"
#include "persistence/binary/BinaryConverter.h"

namespace Torvane::Persistence {

template <class T>
class EnumConverter;

class SerializerSettings {
 public:
  // The built-in converters in lookup order (built once, shared, stateless).
  static const std::vector<IBinaryConverter*>& DefaultConverters();

  // The registered converters in lookup order; set by the owner before the first lookup.
  std::vector<std::shared_ptr<IBinaryConverter>> Converters;

  // The converter of exactly T; fails with "Type NOT supported: " and T's full name.
  template <class T>
  BinaryConverter<T>& GetConverter() const {
    if (IBinaryConverter* found = Find(std::type_index(typeid(T)))) return static_cast<BinaryConverter<T>&>(*found);
    if constexpr (std::is_enum_v<T>) {
      return EnumConverter<T>::Get();
    } else {
      Unsupported(DisplayType<T>());
    }
  }

  // The built-in or registered converter of the type, or null.
  IBinaryConverter* Find(std::type_index type) const;

 private:
  template <class T>
  static std::type_index DisplayType() {
    if constexpr (IsSharedPtr<T>::value) {
      return std::type_index(typeid(typename T::element_type));
    } else {
      return std::type_index(typeid(T));
    }
  }
  [[noreturn]] static void Unsupported(std::type_index type);
};

}  // namespace Torvane::Persistence
