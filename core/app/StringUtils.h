#pragma once
// Line splitting and joining.
#include <string>
#include <string_view>
#include <vector>

#include "app_base/TextForm.h"

namespace Torvane::Core {

class StringUtils {
 public:
  StringUtils() = delete;

  static bool FastEquals(std::string_view a, std::string_view b) { return a == b; }
  // The text's lines; a line ends at "\r\n", "\r" or "\n"; a last line without an end is
  // included; an empty text gives no line. The views point into `text`.
  static std::vector<std::string_view> SplitToLines(std::string_view text);
  // The elements' text forms; the separator goes before an element only when the text built so
  // far is not empty. A null array gives "".
  template <class T>
  static std::string Join(const std::vector<T>* array, char separator) {
    std::string out;
    if (array == nullptr) return out;
    for (const T& e : *array) {
      if (!out.empty()) out += separator;
      out += ToText(e);
    }
    return out;
  }
  template <class T>
  static std::string Join(const std::vector<T>& array, char separator) {
    return Join(&array, separator);
  }
  // "[" + the elements' text forms separated by ", " + "]".
  template <class T>
  static std::string ArrayToString(const std::vector<T>& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ", ";
      out += ToText(list[i]);
    }
    out += "]";
    return out;
  }
};

}  // namespace Torvane::Core
