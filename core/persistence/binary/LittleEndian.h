/*
 * Store and Load pass the number through a local byte array and reverse it only on a big-endian
 * host, so the stored bytes are the same on every platform.
 */
#pragma once
// Little-endian byte images of the fixed-size numbers of the binary format.
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Torvane::Persistence::LittleEndian {

// The caller provides sizeof(T) bytes at `out`, at any alignment; the int16 0x0102 is stored as 02
// 01.
template <class T>
void Store(T value, std::uint8_t* out) {
  static_assert(std::is_arithmetic_v<T>);
  std::uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, bytes, sizeof(T));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = bytes[sizeof(T) - 1 - i];
  }
}

template <class T>
T Load(const std::uint8_t* in) {
  static_assert(std::is_arithmetic_v<T>);
  std::uint8_t bytes[sizeof(T)];
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(bytes, in, sizeof(T));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = in[sizeof(T) - 1 - i];
  }
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

}  // namespace Torvane::Persistence::LittleEndian
