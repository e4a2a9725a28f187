#pragma once
// The one entry point of the JSON form of records, with its three switches: indented layout,
// packed text (CompressString) and type names ("$type" on every record, holder and plain
// collection; observable lists and dictionaries stay bare arrays).
//
// T is the type of the value: a record type R stands for std::shared_ptr<R> (Deserialization<R>
// answers a std::shared_ptr<R>); any other member kind of Codec.h works too
// (std::vector<int>, OrderedDictionary<...>, an ObsList, a record held by value).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "data_keepers/serialize/Codec.h"
#include "data_keepers/serialize/CompressString.h"
#include "data_keepers/serialize/Record.h"

namespace Torvane::Utils::Serializable {

namespace Detail {
template <class T>
struct RootOf {
  using Type = T;
};
template <class T>
  requires(Common::IO::Serialize::IsRecordV<T> && std::is_class_v<T> && !Common::IO::Serialize::Detail::HolderLike<T> &&
           !Common::IO::Serialize::Detail::ObsListLike<T> && !Common::IO::Serialize::Detail::ObsDictLike<T> &&
           std::is_polymorphic_v<T>)
struct RootOf<T> {
  using Type = std::shared_ptr<T>;
};

// Parses JSON text with the nesting bounded; throws SerializationError.
Common::IO::Serialize::JsonDocument ParseJson(std::string_view text);
// The text to parse: packed text (first character neither '{' nor '[') unpacked first.
std::string Unpack(std::string_view data);
}  // namespace Detail

class JsonSerialization {
 public:
  JsonSerialization() = default;

  // The JSON text of data (a null reference gives "null"), packed when isCompress.
  template <class T>
  static std::string Serialization(const T& data, bool isFormatting = false, bool isCompress = false,
                                   bool writeFullType = false) {
    using namespace Common::IO::Serialize;
    JsonOut out(isFormatting, writeFullType);
    if constexpr (IsRecordV<T> && std::is_polymorphic_v<T>) {
      Common::IO::Serialize::Detail::WriteJsonRecord(data, out);
    } else {
      WriteJsonValue(data, out);
    }
    std::string text = std::move(out.Text());
    return isCompress ? CompressString::Compress(text) : text;
  }

  // The value read from data; the zero value (null) for empty text. Text whose first character
  // is neither '{' nor '[' is unpacked first (except the bare text "null"). Throws
  // SerializationError (or PackedTextError) for malformed or unfitting text.
  template <class T>
  static typename Detail::RootOf<T>::Type Deserialization(std::string_view data) {
    const Common::IO::Serialize::JsonDocument doc = Parse(data);
    return Deserialization<T>(doc.Root());
  }

  // Text parsed once, to be read as several types without parsing it again (a reply as its
  // common part, then as itself): unpacked as Deserialization does; empty text gives a null
  // root. Throws SerializationError (or PackedTextError) for malformed text.
  static Common::IO::Serialize::JsonDocument Parse(std::string_view data) {
    if (data.empty()) return {};
    return Detail::ParseJson(Detail::Unpack(data));
  }
  // The value read from a root of Parse (which must outlive the call); the zero value for null.
  template <class T>
  static typename Detail::RootOf<T>::Type Deserialization(const Common::IO::Serialize::Json& root) {
    using R = typename Detail::RootOf<T>::Type;
    using namespace Common::IO::Serialize;
    R result{};
    if (root.is_null()) return result;
    JsonIn in;
    ReadJsonValue(result, root, in, false);
    return result;
  }

  // The record read from data as `type` or a registered subclass of it: a pointer to the
  // object of its run-time type (use the answer's RecordType to cast); null for empty text.
  static std::shared_ptr<void> Deserialization(std::string_view data, const Common::IO::Serialize::RecordType& type,
                                               const Common::IO::Serialize::RecordType** runtimeType = nullptr);
};

}  // namespace Torvane::Utils::Serializable
