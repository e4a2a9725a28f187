#include "app_base/CompositeFormat.h"

#include <cctype>
#include <stdexcept>

#include "app_base/Utf8Text.h"

namespace Torvane::Core {

namespace {
[[noreturn]] void BadFormat() { throw std::invalid_argument("Input string was not in a correct format."); }
}  // namespace

std::string FormatComposite(std::string_view format, std::span<const std::string> args) {
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      BadFormat();
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    std::size_t index = 0;
    bool any = false;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
      index = index * 10 + static_cast<std::size_t>(format[i] - '0');
      any = true;
      ++i;
      if (index > 1000000) BadFormat();
    }
    if (!any) BadFormat();
    long width = 0;
    if (i < format.size() && format[i] == ',') {
      ++i;
      bool negative = false;
      if (i < format.size() && format[i] == '-') {
        negative = true;
        ++i;
      }
      bool digits = false;
      while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
        width = width * 10 + (format[i] - '0');
        digits = true;
        ++i;
        if (width > 100000) BadFormat();
      }
      if (!digits) BadFormat();
      if (negative) width = -width;
    }
    if (i < format.size() && format[i] == ':') {
      while (i < format.size() && format[i] != '}') ++i;
    }
    if (i >= format.size() || format[i] != '}') BadFormat();
    ++i;
    if (index >= args.size()) {
      throw std::invalid_argument(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    const std::string& text = args[index];
    const std::size_t pad = static_cast<std::size_t>(width < 0 ? -width : width);
    const std::size_t length = pad == 0 ? 0 : Utf8Text::Utf16Length(text);  // the width counts characters
    if (width > 0 && length < pad) out.append(pad - length, ' ');
    out += text;
    if (width < 0 && length < pad) out.append(pad - length, ' ');
  }
  return out;
}

}  // namespace Torvane::Core
