#pragma once
// A growable in-memory byte stream with seek, position and length. With PreventDispose set,
// disposing it does nothing: it stays open with its bytes, length and position, so the memory
// file store can hand the same stream out again and again.
#include <cstdint>
#include <vector>

#include "persistence/binary/Stream.h"

namespace Torvane::Persistence {

class MemoryStreamEx final : public Stream {
 public:
  MemoryStreamEx() = default;

  bool PreventDispose = false;

  std::size_t Read(std::uint8_t* buffer, std::size_t count) override;
  void Write(const std::uint8_t* data, std::size_t count) override;
  std::int64_t Remaining() const override;
  void Dispose() override;

  std::int64_t Position() const;
  void SetPosition(std::int64_t position);
  std::int64_t Length() const;
  // Cuts the contents or extends them with zero bytes; the position stays where it is.
  void SetLength(std::int64_t length);
  // The bytes of the stream (its whole length).
  const std::uint8_t* Data() const;
  bool IsDisposed() const { return disposed_; }

 private:
  void CheckOpen() const;

  std::vector<std::uint8_t> bytes_;  // its size is the capacity in use; length_ the contents
  std::size_t length_ = 0;
  std::size_t position_ = 0;
  bool disposed_ = false;
};

}  // namespace Torvane::Persistence
