#pragma once
// The fallback converter of enumerations that no list registers: the number as int16. One
// instance per enumeration type, made on first use.
#include <type_traits>

#include "persistence/binary/BinaryConverter.h"
#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/BinaryDataWriter.h"

namespace Torvane::Persistence {

template <class T>
class EnumConverter final : public BinaryConverter<T> {
  static_assert(std::is_enum_v<T>);

 public:
  static EnumConverter& Get() {
    static EnumConverter instance;
    return instance;
  }
  void Write(BinaryDataWriter& writer, const T& value) override { writer.WriteEnum<T>(value); }
  T Read(BinaryDataReader& reader, T /*populate*/) override { return reader.ReadEnum<T>(); }

 private:
  EnumConverter() = default;
};

}  // namespace Torvane::Persistence
