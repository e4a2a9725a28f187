#pragma once
// The entry point through which persistent adapters write and read themselves: it hands its
// registry to the writer or reader and writes or reads one top-level value.
#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/BinaryDataWriter.h"
#include "persistence/binary/Borrowed.h"
#include "persistence/binary/SerializerSettings.h"

namespace Torvane::Persistence {

class BinarySerializer {
 public:
  // The registry handed to every writer and reader (not owned); set by the owner.
  const SerializerSettings* Settings = nullptr;

  template <class T>
  void Write(BinaryDataWriter& writer, const T& value) {
    writer.Settings = Settings;
    writer.WriteObj<T>(value);
  }
  template <class T>
  T Read(BinaryDataReader& reader, T populate) {
    reader.Settings = Settings;
    return reader.ReadObj<T>(std::move(populate));
  }

  // An object owned elsewhere (an adapter writing or reading itself) through its converter of
  // std::shared_ptr<R>.
  template <class R>
  void WriteSelf(BinaryDataWriter& writer, R& self) {
    Write<std::shared_ptr<R>>(writer, Borrow(self));
  }
  template <class R>
  void ReadSelf(BinaryDataReader& reader, R& self) {
    Read<std::shared_ptr<R>>(reader, Borrow(self));
  }
};

}  // namespace Torvane::Persistence
