#pragma once
// The little-endian primitive reader over a stream: fixed-size numbers, the 7-bit varint and
// UTF-8 text (ill-formed bytes read as U+FFFD). Lengths are checked against the bytes the
// stream has left, so a hostile length fails instead of allocating.
#include <cstdint>
#include <memory>
#include <string>

#include "persistence/binary/BinaryFormatError.h"
#include "persistence/binary/LittleEndian.h"
#include "persistence/binary/OwnedStream.h"
#include "persistence/binary/Stream.h"

namespace Torvane::Persistence {

class PrimitiveReader {
 public:
  explicit PrimitiveReader(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}

  Stream& BaseStream() const { return *stream_; }
  // Closes the stream; a reader that is not disposed closes it when it goes away.
  void Dispose() { stream_.Dispose(); }

  template <class T>
  T Read() {
    std::uint8_t bytes[sizeof(T)];
    ReadExact(bytes, sizeof(T));
    return LittleEndian::Load<T>(bytes);
  }
  std::uint8_t ReadByte() {
    std::uint8_t b;
    ReadExact(&b, 1);
    return b;
  }
  // The unsigned 32-bit 7-bit varint; more than 5 bytes fails.
  std::uint32_t Read7BitEncodedInt();
  // A varint byte count, then that many UTF-8 bytes.
  std::string ReadText();
  // Fails with an end-of-stream error when fewer than `count` bytes are left.
  void ReadExact(std::uint8_t* buffer, std::size_t count);
  // Fails when the stream knows that fewer than `count` bytes are left; `what` names the count.
  void RequireAvailable(std::int64_t count, const char* what) const;

 private:
  OwnedStream stream_;
};

}  // namespace Torvane::Persistence
