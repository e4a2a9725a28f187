/*
 * Turns the return addresses of the current stack into readable lines, with both library results
 * held in malloc memory and therefore released through std::free.
 */
#include "platform/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace Torvane::Platform {

namespace {
// "module(mangled+0x1f) [0x...]" -> "module(demangled+0x1f) [0x...]" where demangling works.
std::string Demangle(const char* symbol) {
  std::string line(symbol);
  const auto open = line.find('(');
  const auto plus = line.find('+', open == std::string::npos ? 0 : open);
  // In app(+0x1f) the plus directly follows the bracket: there is no name to demangle, so the line
  // stays as it is.
  if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return line;
  const std::string mangled = line.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     &std::free);
  if (status != 0 || !name) return line;
  return line.substr(0, open + 1) + name.get() + line.substr(plus);
}
}  // namespace

std::string CaptureStackTrace(int skip) {
  constexpr int kMaxFrames = 48;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  std::string text;
  if (!symbols) return text;
  // Frame 0 is this function. With skip 2 and 10 captured frames, frames 3 to 9 are printed; a
  // negative skip counts as 0.
  for (int i = 1 + (skip > 0 ? skip : 0); i < count; ++i) {
    text += "  at ";
    text += Demangle(symbols.get()[i]);
    text += '\n';
  }
  return text;
}

}  // namespace Torvane::Platform
