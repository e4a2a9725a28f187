#pragma once
// A UTF-8 text writer (no byte-order mark) over a stream that it owns; lines end with "\n".
#include <memory>
#include <string_view>

#include "persistence/binary/OwnedStream.h"
#include "persistence/binary/Stream.h"

namespace Torvane::Persistence {

class TextWriter {
 public:
  explicit TextWriter(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  void Flush() { stream_->Flush(); }
  // Flush, then wait until the bytes are on the storage device.
  void Sync() { stream_->Sync(); }
  // Flushes and closes the stream.
  void Dispose() { stream_.Dispose(); }

 private:
  OwnedStream stream_;
};

// Reads UTF-8 text line by line (a leading byte-order mark is skipped; "\n" or "\r\n" ends a
// line) from a stream that it owns.
class TextReader {
 public:
  explicit TextReader(std::shared_ptr<Stream> stream);
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // The next line without its end, or false at the end of the text.
  bool ReadLine(std::string& line);
  void Dispose() { stream_->Dispose(); }

 private:
  std::shared_ptr<Stream> stream_;
  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace Torvane::Persistence
