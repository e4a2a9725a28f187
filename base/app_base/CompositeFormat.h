#pragma once
// Composite formatting: each placeholder "{N}" (optionally "{N,width}" or "{N:format}") is replaced
// by the text form of argument N; "{{" and "}}" stand for braces. A width right-aligns (positive)
// or left-aligns (negative) the text; the format part is ignored, the text form is used as is.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app_base/TextForm.h"

namespace Torvane::Core {

// Throws std::invalid_argument for a malformed format or an index outside the arguments.
std::string FormatComposite(std::string_view format, std::span<const std::string> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  const std::vector<std::string> texts{ToText(args)...};
  return FormatComposite(format, texts);
}

}  // namespace Torvane::Core
