#pragma once
// Reads the binary format back from a stream that it owns, asking for exactly the sequence of
// values that was written. Reads fill the caller's objects as they go. Lengths and counts that
// exceed the bytes left in the stream fail before anything is allocated for them, and records
// nest at most MaxDepth deep.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "persistence/binary/BinaryConverter.h"
#include "persistence/binary/BinaryFormatError.h"
#include "persistence/binary/Borrowed.h"
#include "persistence/binary/Collections.h"
#include "persistence/binary/PrimitiveReader.h"
#include "persistence/binary/SerializerSettings.h"
#include "persistence/binary/Stream.h"

namespace Torvane::Persistence {

class BinaryDataReader {
 public:
  static constexpr int MaxDepth = 200;

  explicit BinaryDataReader(std::shared_ptr<Stream> stream) : in_(std::move(stream)) {}
  BinaryDataReader(const BinaryDataReader&) = delete;
  BinaryDataReader& operator=(const BinaryDataReader&) = delete;

  // The registry of the generic operations (not owned); BinarySerializer sets it.
  const SerializerSettings* Settings = nullptr;

  Stream& BaseStream() const { return in_.BaseStream(); }
  void Dispose() { in_.Dispose(); }

  bool ReadBool() { return in_.ReadByte() != 0; }
  std::uint8_t ReadByte() { return in_.ReadByte(); }
  std::int8_t ReadSByte() { return in_.Read<std::int8_t>(); }
  std::int16_t ReadShort() { return in_.Read<std::int16_t>(); }
  std::int32_t ReadInt() { return in_.Read<std::int32_t>(); }
  std::int64_t ReadLong() { return in_.Read<std::int64_t>(); }
  float ReadFloat() { return in_.Read<float>(); }
  double ReadDouble() { return in_.Read<double>(); }

  // Reads the presence byte; true when the value is null (the byte is 0).
  bool ReadNullableState() { return in_.ReadByte() == 0; }

  // The string, or `populate` unchanged when it was stored as null.
  std::optional<std::string> ReadString(std::optional<std::string> populate = std::nullopt) {
    if (ReadNullableState()) return populate;
    return in_.ReadText();
  }

  // What the registered converter of exactly T reads.
  template <class T>
  T ReadValue(T populate = T()) {
    return RequireSettings().template GetConverter<T>().Read(*this, std::move(populate));
  }
  template <class T>
  T ReadObj(T populate = T()) {
    return ReadValue<T>(std::move(populate));
  }
  template <class T>
  T ReadStruct(T populate = T()) {
    return ReadValue<T>(std::move(populate));
  }

  // An int16 widened with its sign; not checked against the declared members.
  template <class T>
  T ReadEnum() {
    static_assert(std::is_enum_v<T>);
    return static_cast<T>(static_cast<std::int32_t>(ReadShort()));
  }

  // Reads the held value (into no existing object) and sets it into the holder, or into a new
  // holder when none is given; the holder's listeners fire when the value changed.
  template <class T, class H>
  std::shared_ptr<H> ReadHolder(std::shared_ptr<H> populate) {
    if (!populate) populate = std::make_shared<H>();
    T value = ReadValue<T>(T());
    if constexpr (requires { populate->SetValue(value); }) {
      populate->SetValue(std::move(value));
    } else {
      populate->Set(std::move(value));
    }
    return populate;
  }
  template <class T, class H>
  H& ReadHolder(H& populate) {
    ReadHolder<T, H>(Borrow(populate));
    return populate;
  }

  // The list encoding into `populate` (cleared first with `reset`): existing elements are read
  // in place, the rest appended, or read and dropped with `readOnlyExisting`. A null list leaves
  // `populate` as it now is.
  template <class T, class L>
  std::shared_ptr<L> ReadList(std::shared_ptr<L> populate, bool reset, bool readOnlyExisting) {
    if (populate && reset) Collections::Clear(*populate);
    if (ReadNullableState()) return populate;
    const std::int32_t count = ReadInt();
    if (!populate) populate = std::make_shared<L>();
    if (count <= 0) return populate;
    // Every element takes at least one byte.
    in_.RequireAvailable(count, "List count");
    const std::int64_t oldLength = Collections::Count(*populate);
    auto& converter = RequireSettings().template GetConverter<T>();
    DepthScope depth(*this);
    for (std::int64_t i = 0; i < count; ++i) {
      if (i < oldLength) {
        T existing = Collections::At(*populate, i);
        Collections::SetAt(*populate, i, converter.Read(*this, std::move(existing)));
      } else if (readOnlyExisting) {
        (void)converter.Read(*this, T());
      } else {
        Collections::Add(*populate, converter.Read(*this, T()));
      }
    }
    return populate;
  }
  template <class T, class L>
  L& ReadList(L& populate, bool reset = true, bool readOnlyExisting = false) {
    ReadList<T, L>(Borrow(populate), reset, readOnlyExisting);
    return populate;
  }

  // The dictionary encoding into `populate` (cleared first with `reset`); a key read again
  // replaces the earlier value. Without `reset` the pairs read are stored over what is there.
  template <class K, class V, class D>
  std::shared_ptr<D> ReadDict(std::shared_ptr<D> populate, bool reset) {
    if (populate && reset) Collections::Clear(*populate);
    if (ReadNullableState()) return populate;
    if (!populate) populate = std::make_shared<D>();
    const std::int32_t count = ReadInt();
    if (count <= 0) return populate;
    in_.RequireAvailable(count, "Dictionary count");
    auto& keys = RequireSettings().template GetConverter<K>();
    auto& values = RequireSettings().template GetConverter<V>();
    DepthScope depth(*this);
    for (std::int32_t i = 0; i < count; ++i) {
      K key = keys.Read(*this, K());
      V value = values.Read(*this, V());
      Collections::Store(*populate, key, value);
    }
    return populate;
  }
  template <class K, class V, class D>
  D& ReadDict(D& populate, bool reset = true) {
    ReadDict<K, V, D>(Borrow(populate), reset);
    return populate;
  }
  template <class K, class V, class D>
  std::shared_ptr<D> ReadObsDict(std::shared_ptr<D> populate, bool reset) {
    return ReadDict<K, V, D>(std::move(populate), reset);
  }
  template <class K, class V, class D>
  D& ReadObsDict(D& populate, bool reset = true) {
    return ReadDict<K, V, D>(populate, reset);
  }

  // Counts one level of nesting for its life; deeper than MaxDepth fails.
  class DepthScope {
   public:
    explicit DepthScope(BinaryDataReader& reader) : reader_(reader) {
      if (++reader_.depth_ > MaxDepth) {
        --reader_.depth_;
        throw BinaryFormatError("Values nested deeper than " + std::to_string(MaxDepth) + " levels.");
      }
    }
    ~DepthScope() { --reader_.depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

   private:
    BinaryDataReader& reader_;
  };

 private:
  const SerializerSettings& RequireSettings() const;

  PrimitiveReader in_;
  int depth_ = 0;
};

}  // namespace Torvane::Persistence

#include "persistence/binary/EnumConverter.h"
