/*
 * Keeps the contents in a vector whose size is capacity, with length_ marking where the contents
 * end. Cutting the length leaves old bytes behind in the vector, so Write and SetLength zero
 * whatever gap they expose when the contents grow again.
 */
#include "persistence/files/MemoryStreamEx.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Torvane::Persistence {

void MemoryStreamEx::CheckOpen() const {
  if (disposed_) throw ObjectDisposedError();
}

std::size_t MemoryStreamEx::Read(std::uint8_t* buffer, std::size_t count) {
  CheckOpen();
  // The position may lie past the end after SetPosition or a cut; without this test the unsigned
  // subtraction below would wrap.
  if (position_ >= length_) return 0;
  const std::size_t n = std::min(count, length_ - position_);
  std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return n;
}

void MemoryStreamEx::Write(const std::uint8_t* data, std::size_t count) {
  CheckOpen();
  if (count == 0) return;
  const std::size_t end = position_ + count;
  // Grows at least twofold to keep repeated small writes cheap: from 100 bytes, an end of 120
  // gives 200, an end of 350 gives 350.
  if (end > bytes_.size()) bytes_.resize(std::max(end, bytes_.size() * 2));
  if (position_ > length_) std::memset(bytes_.data() + length_, 0, position_ - length_);
  std::memcpy(bytes_.data() + position_, data, count);
  position_ = end;
  length_ = std::max(length_, end);
}

std::int64_t MemoryStreamEx::Remaining() const {
  CheckOpen();
  return position_ >= length_ ? 0 : static_cast<std::int64_t>(length_ - position_);
}

void MemoryStreamEx::Dispose() {
  if (PreventDispose) return;
  disposed_ = true;
}

std::int64_t MemoryStreamEx::Position() const {
  CheckOpen();
  return static_cast<std::int64_t>(position_);
}

void MemoryStreamEx::SetPosition(std::int64_t position) {
  CheckOpen();
  if (position < 0) throw std::out_of_range("Non-negative number required. (Parameter 'value')");
  position_ = static_cast<std::size_t>(position);
}

std::int64_t MemoryStreamEx::Length() const {
  CheckOpen();
  return static_cast<std::int64_t>(length_);
}

void MemoryStreamEx::SetLength(std::int64_t length) {
  CheckOpen();
  if (length < 0) throw std::out_of_range("Non-negative number required. (Parameter 'value')");
  const auto n = static_cast<std::size_t>(length);
  if (n > bytes_.size()) bytes_.resize(n);
  // resize zeroes only the bytes it adds; those between length_ and the old size may be left from
  // earlier contents.
  if (n > length_) std::memset(bytes_.data() + length_, 0, n - length_);
  length_ = n;
}

const std::uint8_t* MemoryStreamEx::Data() const { return bytes_.data(); }

}  // namespace Torvane::Persistence
