/*
 * Reads end in ReadExact, which fills the whole request or throws; bytes consumed before a failure
 * are not put back. Text takes a varint length, checks it against the stream, then reads and
 * repairs the bytes.
 */
#include "persistence/binary/PrimitiveReader.h"

#include <algorithm>

#include "persistence/binary/Utf8.h"

namespace Torvane::Persistence {

void PrimitiveReader::ReadExact(std::uint8_t* buffer, std::size_t count) {
  while (count > 0) {
    const std::size_t n = stream_->Read(buffer, count);
    // Zero with bytes still wanted means the end; without this test the loop would never finish.
    if (n == 0) throw EndOfStreamError();
    buffer += n;
    count -= n;
  }
}

std::uint32_t PrimitiveReader::Read7BitEncodedInt() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const std::uint8_t b = ReadByte();
    // The fifth byte has room for four bits only, so a larger one would overflow or ask for a
    // sixth.
    if (shift == 28 && b > 0x0F) throw BinaryFormatError("Bad 7-bit encoded integer: more than 32 bits.");
    // Low groups come first: AC 02 gives 44 + (2 << 7) = 300.
    value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return value;
  }
  throw BinaryFormatError("Bad 7-bit encoded integer: longer than 5 bytes.");
}

void PrimitiveReader::RequireAvailable(std::int64_t count, const char* what) const {
  const std::int64_t left = stream_->Remaining();
  // A negative value means an unknown length, so ReadExact has to find the end.
  if (left >= 0 && count > left) {
    throw EndOfStreamError(std::string(what) + " " + std::to_string(count) + " exceeds the " + std::to_string(left) +
                           " bytes left.");
  }
}

std::string PrimitiveReader::ReadText() {
  const std::uint32_t length = Read7BitEncodedInt();
  if (length > 0x7FFFFFFFu) throw BinaryFormatError("Negative string length: " + std::to_string(static_cast<std::int32_t>(length)) + ".");
  RequireAvailable(length, "String length");
  std::string text;
  // A stream that does not know its length is read in bounded steps, so the text grows only as
  // far as bytes actually arrive.
  constexpr std::size_t kStep = 64 * 1024;
  std::size_t done = 0;
  while (done < length) {
    const std::size_t step = std::min<std::size_t>(kStep, length - done);
    text.resize(done + step);
    ReadExact(reinterpret_cast<std::uint8_t*>(text.data()) + done, step);
    done += step;
  }
  return Utf8::Sanitize(std::move(text));
}

}  // namespace Torvane::Persistence
