#pragma once
// The base of record converters: a presence byte, the version byte, then the fields that
// WriteObj writes and ReadObj reads. T is std::shared_ptr<R> for a class record (null is a
// missing record; a new R is made when none is given) or the record itself for a value type
// (never null, so its presence byte is always 1).
#include <memory>
#include <type_traits>
#include <utility>

#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/BinaryDataWriter.h"
#include "persistence/binary/Borrowed.h"
#include "persistence/binary/VersionedConverter.h"

namespace Torvane::Persistence {

template <class T>
class ClassConverter : public VersionedConverter<T> {
 public:
  // Whether Read makes a new record when none is given.
  virtual bool CreateNew() const { return true; }

  void Write(BinaryDataWriter& writer, const T& value) override {
    if (writer.WriteNullableState(value)) return;
    writer.WriteByte(this->WriteVersion());
    this->WriteObj(writer, value);
  }

  // A null record returns `populate` unchanged (an existing record keeps its content).
  T Read(BinaryDataReader& reader, T populate) override {
    if (reader.ReadNullableState()) return populate;
    this->ReadVersion = reader.ReadByte();
    if constexpr (IsSharedPtr<T>::value) {
      using R = typename T::element_type;
      if constexpr (std::is_default_constructible_v<R> && !std::is_abstract_v<R>) {
        if (!populate && CreateNew()) populate = std::make_shared<R>();
      }
    }
    BinaryDataReader::DepthScope depth(reader);
    return this->ReadObj(reader, std::move(populate));
  }
};

}  // namespace Torvane::Persistence
