#pragma once
// Writes the binary format onto a stream that it owns: little-endian numbers, presence bytes,
// length-prefixed UTF-8 strings, and the generic operations (values of registered types,
// enumerations, holders, lists, dictionaries) that hand each value to its converter from
// Settings. Writes go straight to the stream, strictly in order.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "persistence/binary/BinaryConverter.h"
#include "persistence/binary/BinaryFormatError.h"
#include "persistence/binary/Borrowed.h"
#include "persistence/binary/Collections.h"
#include "persistence/binary/LittleEndian.h"
#include "persistence/binary/OwnedStream.h"
#include "persistence/binary/SerializerSettings.h"
#include "persistence/binary/Stream.h"

namespace Torvane::Persistence {

class BinaryDataWriter {
 public:
  explicit BinaryDataWriter(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}
  BinaryDataWriter(const BinaryDataWriter&) = delete;
  BinaryDataWriter& operator=(const BinaryDataWriter&) = delete;

  // The registry of the generic operations (not owned); BinarySerializer sets it.
  const SerializerSettings* Settings = nullptr;

  Stream& BaseStream() const { return *stream_; }
  // Closes the stream (a memory stream that prevents disposal survives); a writer that is not
  // disposed closes it when it goes away.
  void Dispose() { stream_.Dispose(); }

  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteByte(std::uint8_t value) { stream_->Write(&value, 1); }
  void WriteSByte(std::int8_t value) { Put(value); }
  void WriteShort(std::int16_t value) { Put(value); }
  void WriteInt(std::int32_t value) { Put(value); }
  void WriteLong(std::int64_t value) { Put(value); }
  void WriteFloat(float value) { Put(value); }
  void WriteDouble(double value) { Put(value); }

  // The presence byte of the value (0 for null); true when it is null and nothing follows.
  template <class T>
  bool WriteNullableState(const T& value) {
    const bool isNull = IsNullValue(value);
    WriteByte(isNull ? 0 : 1);
    return isNull;
  }

  // Presence byte, varint byte count, UTF-8 bytes; text that is not well-formed UTF-8 fails.
  void WriteString(std::string_view value);
  void WriteString(const std::optional<std::string>& value);
  void WriteString(const std::string& value) { WriteString(std::string_view(value)); }
  void WriteString(const char* value) { WriteString(std::string_view(value)); }

  // The value through the registered converter of exactly T.
  template <class T>
  void WriteValue(const T& value) {
    RequireSettings().template GetConverter<T>().Write(*this, value);
  }
  template <class T>
  void WriteObj(const T& value) {
    WriteValue<T>(value);
  }
  template <class T>
  void WriteStruct(const T& value) {
    WriteValue<T>(value);
  }

  // The enumeration's number as int16; a number outside -32768..32767 fails and writes nothing.
  template <class T>
  void WriteEnum(T value) {
    static_assert(std::is_enum_v<T>);
    const auto number = static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value));
    if (number < std::numeric_limits<std::int16_t>::min() || number > std::numeric_limits<std::int16_t>::max()) {
      throw OverflowError("Value was either too large or too small for an Int16.");
    }
    WriteShort(static_cast<std::int16_t>(number));
  }

  // The held value in T's encoding; the holder must exist.
  template <class T, class H>
  void WriteHolder(const H* holder) {
    if (holder == nullptr) throw BinaryFormatError("Value cannot be null. (Parameter 'holder')");
    WriteValue<T>(HeldValue(*holder));
  }
  template <class T, class H>
  void WriteHolder(const H& holder) {
    WriteHolder<T, H>(&holder);
  }

  // Presence byte, int32 count, the elements in index order (one converter lookup).
  template <class T, class L>
  void WriteList(const L* list) {
    if (WriteNullableState(list)) return;
    const std::int64_t count = CheckedCount(*list);
    WriteInt(static_cast<std::int32_t>(count));
    if (count == 0) return;
    auto& converter = RequireSettings().template GetConverter<T>();
    for (std::int64_t i = 0; i < count; ++i) converter.Write(*this, Collections::At(*list, i));
  }
  template <class T, class L>
  void WriteList(const L& list) {
    WriteList<T, L>(&list);
  }

  // Presence byte, int32 count, then key and value of each pair in enumeration order.
  template <class K, class V, class D>
  void WriteDict(const D* dict) {
    if (WriteNullableState(dict)) return;
    const std::int64_t count = CheckedCount(*dict);
    WriteInt(static_cast<std::int32_t>(count));
    if (count == 0) return;
    auto& keys = RequireSettings().template GetConverter<K>();
    auto& values = RequireSettings().template GetConverter<V>();
    for (const auto& pair : *dict) {
      keys.Write(*this, pair.first);
      values.Write(*this, pair.second);
    }
  }
  template <class K, class V, class D>
  void WriteDict(const D& dict) {
    WriteDict<K, V, D>(&dict);
  }
  // The observable dictionary, encoded exactly like a plain one.
  template <class K, class V, class D>
  void WriteObsDict(const D* dict) {
    WriteDict<K, V, D>(dict);
  }
  template <class K, class V, class D>
  void WriteObsDict(const D& dict) {
    WriteDict<K, V, D>(&dict);
  }

 private:
  template <class T>
  void Put(T value) {
    std::uint8_t bytes[sizeof(T)];
    LittleEndian::Store(value, bytes);
    stream_->Write(bytes, sizeof(T));
  }
  template <class H>
  static auto HeldValue(const H& holder) {
    if constexpr (requires { holder.GetValue(); }) {
      return holder.GetValue();
    } else {
      return holder.Get();
    }
  }
  template <class L>
  static std::int64_t CheckedCount(const L& c) {
    const std::int64_t count = Collections::Count(c);
    if (count > std::numeric_limits<std::int32_t>::max()) throw OverflowError("Collection too large for an int32 count.");
    return count;
  }
  const SerializerSettings& RequireSettings() const;

  OwnedStream stream_;
};

}  // namespace Torvane::Persistence

#include "persistence/binary/EnumConverter.h"
