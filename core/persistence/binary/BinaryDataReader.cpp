/*
 * Gives the generic reads their converter registry and fails with BinaryFormatError while Settings
 * is null.
 */
#include "persistence/binary/BinaryDataReader.h"

namespace Torvane::Persistence {

const SerializerSettings& BinaryDataReader::RequireSettings() const {
  if (Settings == nullptr) throw BinaryFormatError("BinaryDataReader: no converter settings.");
  return *Settings;
}

}  // namespace Torvane::Persistence
