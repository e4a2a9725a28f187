/*
 * Writes text straight through to the stream, while reading loads the whole text at construction
 * and then cuts lines from memory.
 */
#include "persistence/files/TextWriter.h"

#include "persistence/files/StreamExtensions.h"

namespace Torvane::Persistence {

void TextWriter::Write(std::string_view text) { StreamExtensions::WriteString(*stream_, text); }

void TextWriter::WriteLine(std::string_view text) {
  Write(text);
  Write("\n");
}

TextReader::TextReader(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {
  text_ = StreamExtensions::ReadString(*stream_, true);
}

bool TextReader::ReadLine(std::string& line) {
  if (position_ >= text_.size()) return false;
  std::size_t end = text_.find('\n', position_);
  if (end == std::string::npos) end = text_.size();
  std::size_t stop = end;
  if (stop > position_ && text_[stop - 1] == '\r') --stop;
  line.assign(text_, position_, stop - position_);
  // Steps past the "\n": "a\r\nb" gives "a" and moves to 3, then "b" and 5, beyond the size.
  position_ = end + 1;
  return true;
}

}  // namespace Torvane::Persistence
