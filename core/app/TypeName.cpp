/*
 * Demangles a type's name and turns each "::" outside template brackets into "."; the short name
 * is what follows the last such dot. For a::B<c::D> the results are "a.B<c::D>" and "B<c::D>".
 */
#include "app/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Torvane::Core {

std::string FullTypeName(std::type_index type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, so free must release it. If demangling fails, the
  // raw type name is used instead.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
  std::string text = (status == 0 && name) ? std::string(name.get()) : std::string(type.name());
  std::string out;
  out.reserve(text.size());
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (depth == 0 && c == ':' && i + 1 < text.size() && text[i + 1] == ':') {
      out += '.';
      ++i;
      continue;
    }
    out += c;
  }
  return out;
}

std::string ShortTypeName(std::type_index type) {
  const std::string full = FullTypeName(type);
  int depth = 0;
  std::size_t cut = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    // Dots inside template arguments do not count; without any dot the cut stays 0 and the whole
    // name is returned.
    if (depth == 0 && full[i] == '.') cut = i + 1;
  }
  return full.substr(cut);
}

}  // namespace Torvane::Core
