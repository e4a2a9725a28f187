/*
 * One template selects the writer or reader call for T at compile time, and the aliases at the end
 * name its instantiations. Write and Read hold parallel chains of the same types, and the two must
 * change together: nothing in the stored bytes names the type, so a mismatch is not detected but
 * shifts the reads that follow.
 */
#pragma once
// The built-in converters of plain values: strings, numbers, bools, the engine's vectors and
// colour. They write no version byte; only the string has a presence byte, and only the string
// reads into `populate` (a null string returns it).
#include <cstdint>
#include <optional>
#include <string>

#include "persistence/binary/BinaryConverter.h"
#include "persistence/binary/BinaryDataReader.h"
#include "persistence/binary/BinaryDataWriter.h"
#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/Vector2.h"

namespace Torvane::Persistence {

// The chain compares exact types, so no value is widened or narrowed on its way to the stream. The
// class adds no fields, and a call depends only on its arguments.
template <class T>
class PrimitiveConverter final : public BinaryConverter<T> {
 public:
  void Write(BinaryDataWriter& writer, const T& value) override {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
      writer.WriteString(value);
    } else if constexpr (std::is_same_v<T, bool>) {
      writer.WriteBool(value);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
      writer.WriteByte(value);
    } else if constexpr (std::is_same_v<T, std::int8_t>) {
      writer.WriteSByte(value);
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
      writer.WriteShort(value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      writer.WriteInt(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      writer.WriteLong(value);
    } else if constexpr (std::is_same_v<T, float>) {
      writer.WriteFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
      writer.WriteDouble(value);
    } else if constexpr (std::is_same_v<T, Platform::Vector2>) {
      // Components go out one by one, without a count, so the layout does not depend on how the
      // struct orders or pads its members.
      writer.WriteFloat(value.x);
      writer.WriteFloat(value.y);
    } else if constexpr (std::is_same_v<T, Platform::Vector3>) {
      writer.WriteFloat(value.x);
      writer.WriteFloat(value.y);
      writer.WriteFloat(value.z);
    } else {
      // A type without a branch stops the build here instead of being written as a colour. The
      // last branch of Read has no such check of its own.
      static_assert(std::is_same_v<T, Platform::Color>);
      writer.WriteFloat(value.r);
      writer.WriteFloat(value.g);
      writer.WriteFloat(value.b);
      writer.WriteFloat(value.a);
    }
  }

  // Outside the two string branches `populate` is ignored and the result comes from the stream
  // alone.
  T Read(BinaryDataReader& reader, T populate) override {
    if constexpr (std::is_same_v<T, std::string>) {
      auto text = reader.ReadString();
      // The test is for presence, not for length: with "abc" in `populate`, a stored null gives
      // "abc" while a stored empty string gives "".
      return text ? std::move(*text) : std::move(populate);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      // T can itself be null here, so the fallback goes down to the reader and there is nothing to
      // unwrap.
      return reader.ReadString(std::move(populate));
    } else if constexpr (std::is_same_v<T, bool>) {
      return reader.ReadBool();
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
      return reader.ReadByte();
    } else if constexpr (std::is_same_v<T, std::int8_t>) {
      return reader.ReadSByte();
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
      return reader.ReadShort();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      return reader.ReadInt();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      return reader.ReadLong();
    } else if constexpr (std::is_same_v<T, float>) {
      return reader.ReadFloat();
    } else if constexpr (std::is_same_v<T, double>) {
      return reader.ReadDouble();
    } else if constexpr (std::is_same_v<T, Platform::Vector2>) {
      T v;
      // Separate statements fix the order of the reads; as arguments of one function call they
      // could run in either order and swap x and y.
      v.x = reader.ReadFloat();
      v.y = reader.ReadFloat();
      return v;
    } else if constexpr (std::is_same_v<T, Platform::Vector3>) {
      T v;
      v.x = reader.ReadFloat();
      v.y = reader.ReadFloat();
      v.z = reader.ReadFloat();
      return v;
    } else {
      T c;
      // The order must match Write: exchanging two of these lines would exchange two channels
      // without an error.
      c.r = reader.ReadFloat();
      c.g = reader.ReadFloat();
      c.b = reader.ReadFloat();
      c.a = reader.ReadFloat();
      return c;
    }
  }
};

// The nullable text of StringHolder shares the string encoding.
using StringConverter = PrimitiveConverter<std::string>;
using NullableStringConverter = PrimitiveConverter<std::optional<std::string>>;
using IntConverter = PrimitiveConverter<std::int32_t>;
using FloatConverter = PrimitiveConverter<float>;
using ByteConverter = PrimitiveConverter<std::uint8_t>;
using BoolConverter = PrimitiveConverter<bool>;
using SByteConverter = PrimitiveConverter<std::int8_t>;
using LongConverter = PrimitiveConverter<std::int64_t>;
using DoubleConverter = PrimitiveConverter<double>;
using ShortConverter = PrimitiveConverter<std::int16_t>;
using Vector2Converter = PrimitiveConverter<Platform::Vector2>;
using Vector3Converter = PrimitiveConverter<Platform::Vector3>;
using ColorConverter = PrimitiveConverter<Platform::Color>;

}  // namespace Torvane::Persistence
