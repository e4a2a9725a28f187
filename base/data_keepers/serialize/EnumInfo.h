#pragma once
// Names of enumeration values, for the texts that print them (log lines, table keys in JSON).
//
//   enum class TerrainTypeEnum { None = 0, Grassland = 1 };
//   TORVANE_ENUM(TerrainTypeEnum, "Torvane.CommonsEntity.TerrainTypeEnum", "Torvane.CommonsEntity",
//                {TerrainTypeEnum::None, "None"}, {TerrainTypeEnum::Grassland, "Grassland"});
//
// Use at namespace scope in the enumeration's own namespace.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "data_keepers/serialize/Tag.h"

namespace Common::IO::Serialize {

template <class E>
struct EnumEntry {
  E Value;
  std::string_view Name;
};

// The named values of E, in declared order. A plain pointer and count rather than std::span:
// TORVANE_ENUM's inline function is compiled in every source that includes an enumeration,
// and span's constructor templates cost a noticeable part of a second per enumeration there.
template <class E>
struct EnumEntries {
  const EnumEntry<E>* Data = nullptr;
  std::size_t Count = 0;
  const EnumEntry<E>* begin() const { return Data; }
  const EnumEntry<E>* end() const { return Data + Count; }
  std::size_t size() const { return Count; }
};

template <class E>
struct EnumType {
  std::string_view ClassName;
  std::string_view ModuleName;
  EnumEntries<E> Entries;
};

template <class E, class = void>
struct IsNamedEnum : std::false_type {};
template <class E>
struct IsNamedEnum<E, std::void_t<decltype(TorvaneEnumTypeOf(Tag<E>{}))>> : std::true_type {};
template <class E>
inline constexpr bool IsNamedEnumV = IsNamedEnum<E>::value;

template <class E>
const EnumType<E>& EnumTypeOf() {
  static_assert(IsNamedEnumV<E>, "E is not registered with TORVANE_ENUM");
  return TorvaneEnumTypeOf(Tag<E>{});
}

// The value's name; a value without a name prints as its number.
template <class E>
std::string EnumName(E value) {
  if constexpr (IsNamedEnumV<E>) {
    for (const auto& e : EnumTypeOf<E>().Entries) {
      if (e.Value == value) return std::string(e.Name);
    }
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The value named `name` (exact spelling), or a number given as decimal text.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  if constexpr (IsNamedEnumV<E>) {
    for (const auto& e : EnumTypeOf<E>().Entries) {
      if (e.Name == name) return e.Value;
    }
  }
  if (name.empty()) return std::nullopt;
  long long n = 0;
  bool negative = name.front() == '-';
  std::size_t i = negative ? 1 : 0;
  if (i == name.size()) return std::nullopt;
  for (; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    n = n * 10 + (name[i] - '0');
    if (n > (1LL << 40)) return std::nullopt;
  }
  return static_cast<E>(negative ? -n : n);
}

}  // namespace Common::IO::Serialize

#define TORVANE_ENUM(E, CLASS_NAME, MODULE_NAME, ...)                                 \
  inline const ::Common::IO::Serialize::EnumType<E>& TorvaneEnumTypeOf(               \
      ::Common::IO::Serialize::Tag<E>) {                                              \
    static constexpr ::Common::IO::Serialize::EnumEntry<E> entries[] = {__VA_ARGS__}; \
    static const ::Common::IO::Serialize::EnumType<E> t{                              \
        CLASS_NAME, MODULE_NAME, {entries, sizeof(entries) / sizeof(entries[0])}};    \
    return t;                                                                         \
  }                                                                                   \
  static_assert(true, "")
