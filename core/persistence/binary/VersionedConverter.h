#pragma once
// A converter with a layout version: WriteVersion is the version it writes; ReadVersion holds
// the version byte of the last record of its type whose header was read, so that ReadObj knows
// which fields the stored record has (a field added in version k is there when ReadVersion >= k).
#include <cstdint>

#include "persistence/binary/BinaryConverter.h"

namespace Torvane::Persistence {

template <class T>
class VersionedConverter : public BinaryConverter<T> {
 public:
  virtual std::uint8_t WriteVersion() const { return 0; }
  // The fields of a value known to exist, in the converter's fixed order.
  virtual void WriteObj(BinaryDataWriter& writer, const T& value) = 0;
  // The fields stored under ReadVersion, read into `populate`.
  virtual T ReadObj(BinaryDataReader& reader, T populate) = 0;

  std::uint8_t ReadVersion = 0;
};

}  // namespace Torvane::Persistence
