#pragma once
// The text form of a value, as log lines and composite formats print it: texts as they are,
// bools as "True"/"False", numbers in the invariant culture (shortest round-trip form), named
// enumerations by name, objects by their ToString(), empty pointers as "".
#include <charconv>
#include <cmath>
#include <concepts>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::Core {

// The general text of a double: shortest round-trip digits, fixed notation for decimal
// exponents -4 to 14, otherwise "d.dddE+XX" (at least two exponent digits).
std::string DoubleToText(double value);
std::string FloatToText(float value);

template <class T>
std::string ToText(const T& value);

namespace Detail {
template <class T>
concept HasToStringMember = requires(const T& t) {
  { t.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept Streamable = requires(std::ostream& os, const T& t) { os << t; };
template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
}  // namespace Detail

template <class T>
std::string ToText(const T& value) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<U, std::string_view>) {
    return std::string(value);
  } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
    return value ? std::string(value) : std::string();
  } else if constexpr (std::is_array_v<U> && std::is_same_v<std::remove_extent_t<U>, char>) {
    return std::string(value);
  } else if constexpr (std::is_same_v<U, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<U, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_same_v<U, float>) {
    return FloatToText(value);
  } else if constexpr (std::is_floating_point_v<U>) {
    return DoubleToText(static_cast<double>(value));
  } else if constexpr (std::is_integral_v<U>) {
    return std::to_string(value);
  } else if constexpr (std::is_enum_v<U>) {
    return Common::IO::Serialize::EnumName(value);
  } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
    return std::string();
  } else if constexpr (std::is_pointer_v<U> || Detail::IsSmartPointer<U>::value) {
    return value ? ToText(*value) : std::string();
  } else if constexpr (Detail::HasToStringMember<U>) {
    return value.ToString();
  } else if constexpr (Detail::Streamable<U>) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else {
    static_assert(sizeof(U) == 0, "no text form for this type");
  }
}

}  // namespace Torvane::Core
