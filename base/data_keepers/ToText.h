#pragma once
// The text form of a kept value, as the keepers' ToString and event records print it: bools as
// "True"/"False", numbers in decimal, enumerations by name, null (an empty optional or pointer)
// as empty text, values with a ToString() member through it.
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "data_keepers/Guid.h"
// Record.h before EnumInfo.h: Record.h pulls in the codecs, which need EnumInfo.h complete.
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/EnumInfo.h"

namespace Common::DataKeepers {

template <class T>
std::string ToText(const T& value);

namespace Detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class F>
std::string FloatText(F v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  if (s == "inf") return "Infinity";
  if (s == "-inf") return "-Infinity";
  if (s == "nan" || s == "-nan") return "NaN";
  return s;
}
}  // namespace Detail

template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    return Common::IO::Serialize::EnumName(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return Detail::FloatText(value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (Detail::IsOptional<T>::value || Detail::IsSharedPtr<T>::value) {
    return value ? ToText(*value) : std::string();
  } else if constexpr (std::is_pointer_v<T>) {
    return value != nullptr ? ToText(*value) : std::string();
  } else if constexpr (requires { std::string(value.ToString()); }) {
    return std::string(value.ToString());
  } else if constexpr (Common::IO::Serialize::IsRecordV<T>) {
    return std::string(Common::IO::Serialize::TypeOf<T>().ClassName);
  } else {
    return std::string();
  }
}

}  // namespace Common::DataKeepers
