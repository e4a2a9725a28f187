#pragma once
// The cycling dots of a loading text. The word before them is the label's own text, as the view
// pool localised it from the template's key; each step shows that word with the new dots.
#include <string>
#include <string_view>

namespace Common::Quarn::Generic {

// `shown` without the dots (or the ellipsis) it ends in, followed by `dots`.
inline std::string WithLoadingDots(std::string_view shown, const std::string& dots) {
  constexpr std::string_view kEllipsis = "\u2026";
  for (;;) {
    if (!shown.empty() && shown.back() == '.') {
      shown.remove_suffix(1);
    } else if (shown.size() >= kEllipsis.size() && shown.substr(shown.size() - kEllipsis.size()) == kEllipsis) {
      shown.remove_suffix(kEllipsis.size());
    } else {
      break;
    }
  }
  return std::string(shown) + dots;
}

}  // namespace Common::Quarn::Generic
