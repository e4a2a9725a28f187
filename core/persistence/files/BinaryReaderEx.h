#pragma once
// The plain little-endian reader of binary resource assets: numbers and strings without
// presence bytes (a varint byte count, then the UTF-8 bytes). It owns its stream.
#include <cstdint>
#include <memory>
#include <string>

#include "persistence/binary/PrimitiveReader.h"

namespace Torvane::Persistence {

class BinaryReaderEx {
 public:
  explicit BinaryReaderEx(std::shared_ptr<Stream> stream) : in_(std::move(stream)) {}
  BinaryReaderEx(const BinaryReaderEx&) = delete;
  BinaryReaderEx& operator=(const BinaryReaderEx&) = delete;

  std::int32_t ReadInt() { return in_.Read<std::int32_t>(); }
  std::int16_t ReadShort() { return in_.Read<std::int16_t>(); }
  std::int64_t ReadLong() { return in_.Read<std::int64_t>(); }
  float ReadFloat() { return in_.Read<float>(); }
  std::string ReadString() { return in_.ReadText(); }
  void Dispose() { in_.Dispose(); }

 private:
  PrimitiveReader in_;
};

}  // namespace Torvane::Persistence
