/*
 * Cuts a text into lines in one forward scan, without copying characters.
 */
#include "app/StringUtils.h"

namespace Torvane::Core {

std::vector<std::string_view> StringUtils::SplitToLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      // "\r\n" is stepped over as one end; taken singly, it would add an empty line.
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace Torvane::Core
