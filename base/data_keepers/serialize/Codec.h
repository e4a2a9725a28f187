#pragma once
// The engines behind every record form: the JSON writer and reader, the object-graph writer and
// reader, and the deep copier, all driven by a record's Reflect declaration. Included by
// Record.h; records and callers use JsonSerialization, BinarySerialization and Record.h.
//
// Value kinds a record member may have: bool, integers of every width, float, double,
// std::string (always written), std::optional<std::string> (nullable text), std::optional<T>,
// enumerations, Common::Guid, Common::DateTime, Common::TimeSpan, std::vector<T>,
// OrderedDictionary<K,V>, std::shared_ptr<R> of a registered record R (null is an empty
// reference; a run-time subclass is kept), records held by value, the holders (RawValue and
// RawUpdating), ObsList<T> and its subclasses (RawList) and ObsDictionary<K,V> (RawDictionary).
//
// Extension point: a type with a hand-made form specialises Codec<T> (in the type's header,
// right after it) with `static constexpr bool Defined = true` and
//   static void WriteJson(const T&, JsonOut&);
//   static void ReadJson(T&, const Json&, JsonIn&);
//   static void WriteBinary(const T&, BinOut&);
//   static void ReadBinary(T&, BinIn&);
//   static void Copy(const T& from, T& to, CopyContext&);
// and optionally `static std::string TypeName()` and `static bool IsNull(const T&)` (a null
// member is left out of JSON). A key type of a plain map that is not a built-in value gives
// its JSON key text through KeyCodec<K> (below).
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/ByteBuffer.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/JsonOut.h"
#include "data_keepers/serialize/JsonValue.h"
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/TimeSpan.h"

namespace Common::DataKeepers {
class BoolHolder;
class IntHolder;
class LongHolder;
class FloatHolder;
class StringHolder;
class SecretIntHolder;
class IntHolderWithLimit;
class FloatHolderWithLimit;
}  // namespace Common::DataKeepers

namespace Common::IO::Serialize {


// A failure of a reader or writer: malformed or hostile input, an unknown or unfitting
// "$type", a type that is not registered, a limit exceeded. The message names the member path.
class SerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bounds for input from outside.
struct Limits {
  static constexpr int MaxDepth = 200;                       // nesting of records and collections
  static constexpr std::size_t MaxObjects = 4'000'000;       // records in one graph
  static constexpr std::size_t MaxLength = 64 * 1024 * 1024;  // bytes of one text or stream
  // Reading the copies of earlier records in a stream reads at most this many times the
  // stream's bytes again (so at most that many more records than the stream itself holds).
  static constexpr std::size_t CopyFactor = 8;
};

template <class T, class = void>
struct Codec {
  static constexpr bool Defined = false;
};

// The text form of a key of a plain map in JSON, for a key type that is not an integer, bool,
// enumeration, text or GUID: specialise with
//   static std::string ToKey(const K&);  static K FromKey(std::string_view);
template <class K>
struct KeyCodec;

// The "$type" name of a keeper class that is not registered as a record.
template <class T>
struct KeeperTypeName {
  static constexpr std::string_view Value{};
};
#define TORVANE_KEEPER_NAME(T, NAME)                                        \
  template <>                                                               \
  struct KeeperTypeName<::Common::DataKeepers::T> {                         \
    static constexpr std::string_view Value = NAME ", Torvane.CommonsEntity"; \
  }
TORVANE_KEEPER_NAME(BoolHolder, "Common.DataKeepers.BoolHolder");
TORVANE_KEEPER_NAME(IntHolder, "Common.DataKeepers.IntHolder");
TORVANE_KEEPER_NAME(LongHolder, "Common.DataKeepers.LongHolder");
TORVANE_KEEPER_NAME(FloatHolder, "Common.DataKeepers.FloatHolder");
TORVANE_KEEPER_NAME(StringHolder, "Common.DataKeepers.StringHolder");
TORVANE_KEEPER_NAME(SecretIntHolder, "Common.DataKeepers.SecretIntHolder");
TORVANE_KEEPER_NAME(IntHolderWithLimit, "Common.DataKeepers.IntHolderWithLimit");
TORVANE_KEEPER_NAME(FloatHolderWithLimit, "Common.DataKeepers.FloatHolderWithLimit");
#undef TORVANE_KEEPER_NAME

class JsonIn;
class BinOut;
class BinIn;
class CopyContext;
struct StreamType;

// The members of one record type, gathered in one walk of its Reflect.
struct FieldTable {
  // The members of the object-graph form and of copies (all but NotSerialized), in declared
  // order, and the WireKind of each.
  std::vector<std::string_view> Names;
  std::vector<std::uint8_t> Kinds;
  // Every name the JSON reader knows, members and properties, in declared order. Slot is the
  // member's index in Names, or -1 where the reader only skips the value (a property, a member
  // that JSON leaves out).
  struct JsonName {
    std::string_view Name;
    int Slot;
    bool ReadOnly;
  };
  std::vector<JsonName> Json;
};

// The type-erased engines of one record type, working on a pointer to an object of exactly
// that type (its most-derived address).
struct RecordOps {
  void (*WriteJson)(const void* obj, JsonOut& out);  // the members, without braces and "$type"
  void (*ReadJson)(void* obj, const Json& j, JsonIn& in);
  void (*WriteBinary)(const void* obj, BinOut& out);  // the member blobs
  void (*ReadBinary)(void* obj, BinIn& in, const StreamType& st);
  void (*Copy)(const void* from, void* to, CopyContext& c);
  // A new copy of a record that nothing else in the graph refers to, for a private copy (see
  // CopyContext::Private); null when the type declares no `PrivateCopy`. It runs the after-read
  // steps of what it makes itself.
  std::shared_ptr<void> (*CopyPrivate)(const void* from, CopyContext& c);
  void (*AfterRead)(void* obj);  // OnDeserialized, or null
  const FieldTable& (*Fields)();
};

// How a member's value stands in a version-2 stream, written once per member in its record
// type's definition so that a reader can step over a member it lacks: a variable-length number
// (integers zigzag-coded when signed, enumerations by their underlying type, bools 0 or 1),
// four or eight bytes (float, double), or a value with its length in front (everything else).
enum class WireKind : std::uint8_t { Number = 0, Four = 1, Eight = 2, Sized = 3 };
inline constexpr std::uint8_t kLastWireKind = 3;

namespace Detail {

template <class T> struct IsSharedPtrT : std::false_type {};
template <class U> struct IsSharedPtrT<std::shared_ptr<U>> : std::true_type { using Elem = U; };
template <class T> struct IsOptionalT : std::false_type {};
template <class U> struct IsOptionalT<std::optional<U>> : std::true_type { using Elem = U; };
template <class T> struct IsVectorT : std::false_type {};
template <class U, class A> struct IsVectorT<std::vector<U, A>> : std::true_type { using Elem = U; };
template <class T> struct IsOrderedDictT : std::false_type {};
template <class K, class V, class H, class E>
struct IsOrderedDictT<Common::DataKeepers::OrderedDictionary<K, V, H, E>> : std::true_type {
  using Key = K;
  using Value = V;
};

template <class T>
concept HolderLike = requires(T& t, const T& c) {
  t.RawValue();
  c.RawValue();
  { t.RawUpdating() } -> std::same_as<bool&>;
};
template <class T>
concept ObsListLike = requires(T& t) { t.RawList(); };
template <class T>
concept ObsDictLike = requires(T& t) { t.RawDictionary(); };

struct ProbeVisitor {
  template <class C, class M>
  void Field(std::string_view, M C::*, Member = Member::Default) {}
  template <class G>
  void Property(std::string_view, G) {}
};
template <class T>
concept HasReflect = requires(ProbeVisitor& v) { T::Reflect(v); };
template <class T>
concept HasAfterRead = requires(T& t) { t.OnDeserialized(); };
template <class T>
concept HasPrivateCopy = requires(const T& from, CopyContext& c) {
  { T::PrivateCopy(from, c) } -> std::same_as<std::shared_ptr<T>>;
};
template <class T>
concept HasCustomCodec = Codec<T>::Defined;

template <class T>
inline constexpr bool IsScalar =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Common::Guid> || std::is_same_v<T, Common::DateTime> || std::is_same_v<T, Common::TimeSpan>;

// Values that a plain assignment copies completely (no records, no keepers inside).
template <class T>
constexpr bool IsPlainCopy() {
  if constexpr (HasCustomCodec<T>) {
    return false;
  } else if constexpr (IsScalar<T>) {
    return true;
  } else if constexpr (IsOptionalT<T>::value) {
    return IsPlainCopy<typename IsOptionalT<T>::Elem>();
  } else if constexpr (IsVectorT<T>::value) {
    return IsPlainCopy<typename IsVectorT<T>::Elem>();
  } else {
    return false;
  }
}

// A path step prefixed to the message of an error raised below it.
[[noreturn]] inline void Rethrow(std::string_view step, const std::exception& e) {
  std::string_view m = e.what();
  std::string msg(step);
  if (!m.empty() && m.front() != '.' && m.front() != '[' && m.front() != ':') msg += ": ";
  msg += m;
  throw SerializationError(msg);
}

[[noreturn]] void ThrowUnregistered(const std::type_info& t);

// The registered type of the run-time type of obj, cached per static type and thread.
template <class B>
const RecordType& RuntimeRecordType(const B& obj) {
  if constexpr (!std::is_polymorphic_v<B>) {
    return TypeOf<B>();
  } else {
    const std::type_info& ti = typeid(obj);
    if (ti == typeid(B)) return TypeOf<B>();
    struct Entry {
      const std::type_info* Info = nullptr;
      const RecordType* Type = nullptr;
    };
    thread_local std::array<Entry, 8> cache{};
    thread_local unsigned next = 0;
    for (const Entry& e : cache) {
      if (e.Info == &ti) return *e.Type;
    }
    const RecordType* rt = RecordRegistry::Find(std::type_index(ti));
    if (rt == nullptr) ThrowUnregistered(ti);
    cache[next++ % cache.size()] = {&ti, rt};
    return *rt;
  }
}

template <class B>
const void* MostDerived(const B* p) {
  if constexpr (std::is_polymorphic_v<B>) {
    return dynamic_cast<const void*>(p);
  } else {
    return p;
  }
}

const RecordOps& OpsOf(const RecordType& rt);

}  // namespace Detail

// ---------------------------------------------------------------------------------------------
// Type names.

template <class T>
std::string TypeNameOf();
// "ClassName, ModuleName".
std::string QualifiedName(std::string_view className, std::string_view moduleName);

namespace Detail {
inline std::string Generic(std::string_view name, std::initializer_list<std::string> args, std::string_view module) {
  std::string s(name);
  s += '[';
  bool first = true;
  for (const auto& a : args) {
    if (!first) s += ',';
    first = false;
    s += '[';
    s += a;
    s += ']';
  }
  s += "], ";
  s += module;
  return s;
}
}  // namespace Detail

// The "$type" spelling of T: registered records and enumerations by their registered names;
// the built-in values as "System.Int32, mscorlib" and so on; generic collections as
// "System.Collections.Generic.List`1[[<element>]], mscorlib" and
// "System.Collections.Generic.Dictionary`2[[<key>],[<value>]], mscorlib"; keepers as
// "Common.DataKeepers.IntHolder, Torvane.CommonsEntity" (the typed kinds) or
// "Common.DataKeepers.Holder`1[[<value>]], Torvane.CommonsEntity".
template <class T>
std::string TypeNameOf() {
  using namespace Detail;
  if constexpr (HasCustomCodec<T> && requires { Codec<T>::TypeName(); }) {
    return Codec<T>::TypeName();
  } else if constexpr (!KeeperTypeName<T>::Value.empty()) {
    return std::string(KeeperTypeName<T>::Value);
  } else if constexpr (IsRecordV<T>) {
    return TypeOf<T>().FullName;
  } else if constexpr (std::is_same_v<T, bool>) {
    return "System.Boolean, mscorlib";
  } else if constexpr (std::is_same_v<T, std::int8_t>) {
    return "System.SByte, mscorlib";
  } else if constexpr (std::is_same_v<T, std::uint8_t>) {
    return "System.Byte, mscorlib";
  } else if constexpr (std::is_same_v<T, char>) {
    return "System.Char, mscorlib";
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 2) {
    return "System.Int16, mscorlib";
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 2) {
    return "System.UInt16, mscorlib";
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 4) {
    return "System.Int32, mscorlib";
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 4) {
    return "System.UInt32, mscorlib";
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) {
    return "System.Int64, mscorlib";
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8) {
    return "System.UInt64, mscorlib";
  } else if constexpr (std::is_same_v<T, float>) {
    return "System.Single, mscorlib";
  } else if constexpr (std::is_same_v<T, double>) {
    return "System.Double, mscorlib";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "System.String, mscorlib";
  } else if constexpr (std::is_same_v<T, Common::Guid>) {
    return "System.Guid, mscorlib";
  } else if constexpr (std::is_same_v<T, Common::DateTime>) {
    return "System.DateTime, mscorlib";
  } else if constexpr (std::is_same_v<T, Common::TimeSpan>) {
    return "System.TimeSpan, mscorlib";
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (IsNamedEnumV<T>) {
      const auto& e = EnumTypeOf<T>();
      return QualifiedName(e.ClassName, e.ModuleName);
    } else {
      return TypeNameOf<std::underlying_type_t<T>>();
    }
  } else if constexpr (IsSharedPtrT<T>::value) {
    return TypeNameOf<std::remove_const_t<typename IsSharedPtrT<T>::Elem>>();
  } else if constexpr (IsOptionalT<T>::value) {
    using U = typename IsOptionalT<T>::Elem;
    if constexpr (std::is_same_v<U, std::string>) {
      return TypeNameOf<std::string>();
    } else {
      return Generic("System.Nullable`1", {TypeNameOf<U>()}, "mscorlib");
    }
  } else if constexpr (IsVectorT<T>::value) {
    return Generic("System.Collections.Generic.List`1", {TypeNameOf<typename IsVectorT<T>::Elem>()}, "mscorlib");
  } else if constexpr (IsOrderedDictT<T>::value) {
    return Generic("System.Collections.Generic.Dictionary`2",
                   {TypeNameOf<typename IsOrderedDictT<T>::Key>(), TypeNameOf<typename IsOrderedDictT<T>::Value>()},
                   "mscorlib");
  } else if constexpr (HolderLike<T>) {
    using V = std::decay_t<decltype(std::declval<T&>().RawValue())>;
    return Generic("Common.DataKeepers.Holder`1", {TypeNameOf<V>()}, "Torvane.CommonsEntity");
  } else if constexpr (ObsListLike<T>) {
    using V = typename std::decay_t<decltype(std::declval<T&>().RawList())>::value_type;
    return Generic("Common.DataKeepers.ObsList`1", {TypeNameOf<V>()}, "Torvane.CommonsEntity");
  } else if constexpr (ObsDictLike<T>) {
    using D = std::decay_t<decltype(std::declval<T&>().RawDictionary())>;
    return Generic("Common.DataKeepers.ObsDictionary`2",
                   {TypeNameOf<typename IsOrderedDictT<D>::Key>(), TypeNameOf<typename IsOrderedDictT<D>::Value>()},
                   "Torvane.CommonsEntity");
  } else {
    static_assert(sizeof(T) == 0, "no serialized form for this member type");
  }
}

// ---------------------------------------------------------------------------------------------
// Contexts.

// State of one JSON read: nesting depth and object count.
class JsonIn {
 public:
  int Depth = 0;
  std::size_t Objects = 0;

  void CountObject() {
    if (++Objects > Limits::MaxObjects) throw SerializationError("too many objects in the text");
  }
  struct Nest {
    explicit Nest(JsonIn& in) : in_(in) {
      if (++in_.Depth > Limits::MaxDepth) throw SerializationError("the text nests too deeply");
    }
    ~Nest() { --in_.Depth; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

   private:
    JsonIn& in_;
  };
};

// The object-graph stream writer. Layout: see BinarySerialization.h.
class BinOut {
 public:
  // The tables and the byte buffer are those a writer that ended earlier on this thread left
  // (emptied), so that writing stream after stream does not grow them again each time.
  BinOut();
  ~BinOut();
  BinOut(const BinOut&) = delete;
  BinOut& operator=(const BinOut&) = delete;

  ByteBuffer Bytes;
  // Records written with an index (those referenced more than once), by most-derived address.
  std::unordered_map<const void*, std::uint32_t> Objects;
  std::uint32_t NextObject = 0;
  std::unordered_map<const RecordType*, std::uint32_t> Types;
  // The type written last: the records of a list are mostly of one type.
  const RecordType* LastType = nullptr;
  std::uint32_t LastTypeIndex = 0;
  // Version 3: a record referenced once that equals an earlier such record is written as a copy
  // of it (see BinarySerialization.h). Off, the stream is a version-2 body.
  bool CopyEqualRecords = true;
  std::size_t RootAt = 0;  // where the root value starts (after the header)
  // The records referenced once that later ones may copy (tag 5), by index: what reading a copy
  // of each costs the reader (the length of its bytes and the costs of the copies inside).
  std::vector<std::uint64_t> Copyables;
  // Classes of equal records, found by key: a record's bytes with the bytes of each record of a
  // class inside replaced by that class's number (so that a record written in full and one
  // written as a copy stand alike there); a record with none inside is its own key. The keys are
  // kept one after another in KeyStore; a class's number is its place in Classes.
  struct RecordClass {
    std::uint32_t KeyAt, KeyLength;
    std::uint32_t Copy;  // the copyable record that stands for the class
    bool Parts;          // the key holds records of classes (else it is the record's bytes)
  };
  std::vector<RecordClass> Classes;
  // Open addressing, a power of two long: the low half of a key's hash (which picks the slot)
  // above its class number + 1 (0 for a free slot).
  std::vector<std::uint64_t> ClassSlots;
  std::string KeyStore;
  ByteBuffer Key;
  // The records of a class written inside the records still open, innermost last.
  struct Part {
    std::size_t Begin, End;
    std::uint32_t Class;
  };
  std::vector<Part> Parts;
  std::uint32_t SharedWritten = 0;  // tags 2 and 3 written
  std::uint64_t CopyCost = 0;       // what reading every copy written so far costs the reader
  // Version 4: a list of Guids is written in chunks, literal runs and copies of runs of the
  // Guids that earlier literal chunks held (see BinarySerialization.h). Off, the stream is a
  // version-3 body; set it before WriteBinaryHeader, which writes the version it gives.
  bool CopyGuidRuns = true;
  // Version 5: every dictionary is followed by its freed slots in the order new keys take them,
  // so that the table read back goes on as the written one would (see BinarySerialization.h).
  // Off, the stream is a version-4 body; set it before WriteBinaryHeader (it needs CopyGuidRuns).
  bool KeepSlots = false;
  // The Guids of the literal chunks that the reader adds to its history, in order, and an index
  // of the first place of each: open addressing, a power of two long, each slot a place + 1 (0
  // for free; entries taken back with a record that was written as a copy are marked free).
  std::vector<Common::Guid> GuidHistory;
  std::vector<std::uint32_t> GuidSlots;
  std::size_t GuidSlotsUsed = 0;
  // The list's Guids: varint n, then chunks.
  void GuidList(const Common::Guid* v, std::size_t n);
  // The writer's state before a record referenced once, to tell whether it may be copied.
  struct OnceMark {
    std::size_t Tag;
    std::uint32_t Shared, Types, Copyables, Parts;
    std::uint64_t Cost;
    std::size_t Guids;
  };
  OnceMark BeginOnce() {
    OnceMark m{Bytes.size(),
               SharedWritten,
               static_cast<std::uint32_t>(Types.size()),
               static_cast<std::uint32_t>(Copyables.size()),
               static_cast<std::uint32_t>(Parts.size()),
               CopyCost,
               GuidHistory.size()};
    Byte(1);
    return m;
  }
  // After the record's bytes: keeps them as a copyable record, replaces them by a copy of an
  // earlier equal one, or leaves them as they are (tag 1).
  void EndOnce(const OnceMark& m);

  void Put(const void* p, std::size_t n) { Bytes.append(static_cast<const char*>(p), n); }
  void Byte(std::uint8_t b) { Bytes.push_back(static_cast<char>(b)); }
  template <class I>
  void Fixed(I v) {
    using U = std::make_unsigned_t<I>;
    U u = static_cast<U>(v);
    char* b = Bytes.Reserve(sizeof(I));
    for (std::size_t i = 0; i < sizeof(I); ++i) b[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    Bytes.Commit(sizeof(I));
  }
  void VarUInt(std::uint64_t v) {
    if (v < 0x80) {
      Bytes.push_back(static_cast<char>(v));
      return;
    }
    VarUIntLong(v);
  }
  void VarUIntLong(std::uint64_t v) {
    char* b = Bytes.Reserve(10);
    std::size_t k = 0;
    for (; v >= 0x80; v >>= 7) b[k++] = static_cast<char>((v & 0x7F) | 0x80);
    b[k++] = static_cast<char>(v);
    Bytes.Commit(k);
  }
  // An integer as a variable-length number, zigzag-coded when signed (small magnitudes of
  // either sign take one byte).
  template <class I>
  void VarInt(I v) {
    if constexpr (std::is_signed_v<I>) {
      const auto s = static_cast<std::int64_t>(v);
      VarUInt((static_cast<std::uint64_t>(s) << 1) ^ static_cast<std::uint64_t>(s >> 63));
    } else {
      VarUInt(static_cast<std::uint64_t>(v));
    }
  }
  void Text(std::string_view s) {
    VarUInt(s.size());
    Bytes.append(s);
  }
  // The type reference before a record body: 0 and the definition (full name, member count,
  // member names and kinds) on first use, else 1 + the type's index.
  void TypeRef(const RecordType& rt);
  // A sized member: a one-byte length placeholder, made the value's length by EndMember (which
  // moves the value up when its length needs more bytes).
  std::size_t BeginMember() {
    std::size_t at = Bytes.size();
    Bytes.push_back('\0');
    return at;
  }
  void EndMember(std::size_t at) {
    const std::size_t n = Bytes.size() - at - 1;
    if (n < 0x80) {
      Bytes[at] = static_cast<char>(n);
      return;
    }
    EndLongMember(at, n);
  }
  void EndLongMember(std::size_t at, std::size_t n);
  // A version-1 member blob (4-byte length placeholder, patched by EndBlob): only for making
  // streams of that version in tests.
  std::size_t BeginBlob() {
    std::size_t at = Bytes.size();
    Bytes.append(4, '\0');
    return at;
  }
  void EndBlob(std::size_t at) {
    auto n = static_cast<std::uint32_t>(Bytes.size() - at - 4);
    for (int i = 0; i < 4; ++i) Bytes[at + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  }
};

// A record type as a stream defines it: the local type and, for each member of the stream,
// the index of the local member of that name (-1 when the local type has none).
struct StreamType {
  const RecordType* Type = nullptr;
  std::vector<std::string> Names;
  std::vector<std::uint8_t> Kinds;  // version 2: each member's WireKind
  std::vector<int> Local;
  bool Identity = false;  // the stream's members are exactly the local ones, in order (and kinds)
};

// The object-graph stream reader.
class BinIn {
 public:
  BinIn(const char* begin, const char* end, std::uint16_t version)
      : Version(version), CopyBudget(static_cast<std::size_t>(end - begin) * Limits::CopyFactor), p_(begin), end_(end) {}

  std::uint16_t Version;  // of the stream's format
  int Depth = 0;
  std::size_t ObjectCount = 0;
  struct Object {
    std::shared_ptr<void> Ptr;  // most-derived
    const RecordType* Type;
  };
  std::vector<Object> Objects;
  std::deque<StreamType> Types;  // stable references while nested records are read
  std::vector<std::pair<std::shared_ptr<void>, void (*)(void*)>> AfterRead;
  // Version 3: the bytes of the records that later ones may copy (tag 5), by index, and the
  // bytes that reading copies may still take.
  struct Span {
    const char* Begin;
    const char* End;
  };
  std::vector<Span> Copyable;
  std::size_t CopyBudget;
  int Copying = 0;  // the depth of copies being read: their records are not copyable again
  // Version 4: the Guids of the literal chunks of lists read outside copies, in order, that
  // later chunks may copy.
  std::vector<Common::Guid> GuidHistory;
  // A list of Guids written by BinOut::GuidList.
  void GuidList(std::vector<Common::Guid>& v);

  // Reads the bytes of an earlier copyable record again, then goes on where it was.
  class Copy {
   public:
    Copy(BinIn& in, Span s) : in_(in), p_(in.p_), end_(in.end_) {
      const auto n = static_cast<std::size_t>(s.End - s.Begin);
      if (n > in.CopyBudget) Fail("the copies of earlier records exceed what the stream may hold");
      in.CopyBudget -= n;
      in.p_ = s.Begin;
      in.end_ = s.End;
      ++in.Copying;
    }
    ~Copy() {
      in_.p_ = p_;
      in_.end_ = end_;
      --in_.Copying;
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

   private:
    BinIn& in_;
    const char* p_;
    const char* end_;
  };

  std::size_t Remaining() const { return static_cast<std::size_t>(end_ - p_); }
  const char* Position() const { return p_; }
  [[noreturn]] static void Fail(const std::string& what) { throw SerializationError(what); }
  void Need(std::size_t n) const {
    if (Remaining() < n) Fail("the stream ends early");
  }
  std::uint8_t Byte() {
    Need(1);
    return static_cast<std::uint8_t>(*p_++);
  }
  void Get(void* dst, std::size_t n) {
    Need(n);
    std::memcpy(dst, p_, n);
    p_ += n;
  }
  template <class I>
  I Fixed() {
    using U = std::make_unsigned_t<I>;
    Need(sizeof(I));
    U u = 0;
    for (std::size_t i = 0; i < sizeof(I); ++i) u |= static_cast<U>(static_cast<U>(static_cast<unsigned char>(p_[i])) << (8 * i));
    p_ += sizeof(I);
    return static_cast<I>(u);
  }
  std::uint64_t VarUInt() {
    if (p_ != end_ && static_cast<unsigned char>(*p_) < 0x80) return static_cast<unsigned char>(*p_++);
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      std::uint8_t b = Byte();
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return v;
    }
    Fail("malformed variable-length number");
  }
  // An integer written by BinOut::VarInt; one that does not fit I fails.
  template <class I>
  I VarInt() {
    const std::uint64_t u = VarUInt();
    if constexpr (std::is_signed_v<I>) {
      const auto s = static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
      if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max()) OutOfRange(std::to_string(s));
      return static_cast<I>(s);
    } else {
      if (u > std::numeric_limits<I>::max()) OutOfRange(std::to_string(u));
      return static_cast<I>(u);
    }
  }
  [[noreturn]] static void OutOfRange(const std::string& value) { Fail("the number " + value + " is out of its range"); }
  // A count of items that each take at least one byte: never more than the bytes left.
  std::size_t Count() {
    std::uint64_t n = VarUInt();
    if (n > Remaining() || n > Limits::MaxLength) Fail("a count of " + std::to_string(n) + " exceeds the stream");
    return static_cast<std::size_t>(n);
  }
  std::string Text() {
    std::size_t n = Count();
    std::string s(p_, n);
    p_ += n;
    return s;
  }
  void Skip(std::size_t n) {
    Need(n);
    p_ += n;
  }
  const StreamType& TypeRef();

  struct Nest {
    explicit Nest(BinIn& in) : in_(in) {
      if (++in_.Depth > Limits::MaxDepth) Fail("the graph nests too deeply");
    }
    ~Nest() { --in_.Depth; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

   private:
    BinIn& in_;
  };
  void CountObject() {
    if (++ObjectCount > Limits::MaxObjects) Fail("too many objects in the stream");
  }

 private:
  const char* p_;
  const char* end_;
};

// State of one deep copy: the copies of records referenced more than once, and the after-read
// steps to run once the whole graph is copied.
class CopyContext {
 public:
  // The copies of dictionaries keep the source's freed slots (OrderedDictionary::FreeSlots), so
  // that they go on as the source would; off, a copy holds its entries in its first slots.
  bool KeepSlots = false;
  // A private copy is never packed, hashed or compared by reference counts: a record referenced
  // once may then be copied with the records it owns in one allocation (its `PrivateCopy`), so
  // that their reference counts are the allocation's.
  bool Private = false;
  // The memory a private copy makes records in now (CopyBlock.h); let go of when the copy ends.
  std::shared_ptr<void> PrivatePiece;
  struct Copied {
    std::shared_ptr<void> Ptr;  // most-derived
    const RecordType* Type;
  };
  std::unordered_map<const void*, Copied> Shared;
  std::vector<std::pair<std::shared_ptr<void>, void (*)(void*)>> AfterRead;

  void RunAfterRead() {
    for (auto& [p, f] : AfterRead) f(p.get());
    AfterRead.clear();
  }
};

// ---------------------------------------------------------------------------------------------
// Value dispatch.

template <class T> void WriteJsonValue(const T& v, JsonOut& out);
template <class T> void ReadJsonValue(T& v, const Json& j, JsonIn& in, bool inPlace);
template <class T> void WriteBinValue(const T& v, BinOut& out);
template <class T> void ReadBinValue(T& v, BinIn& in);
template <class T> void CopyValue(const T& from, T& to, CopyContext& c);

template <class T>
bool IsNullValue(const T& v) {
  using namespace Detail;
  if constexpr (HasCustomCodec<T>) {
    if constexpr (requires { Codec<T>::IsNull(v); }) {
      return Codec<T>::IsNull(v);
    } else {
      return false;
    }
  } else if constexpr (IsSharedPtrT<T>::value || IsOptionalT<T>::value) {
    return !v;
  } else {
    return false;
  }
}

namespace Detail {

[[noreturn]] void JsonKindError(const Json& j, std::string_view expected);

// Records: the members of static type T.
//
// A visitor's Field is instantiated once per record and member, so it stays small: the value
// codecs are reached through functions instantiated once per member type (Erased...), and the
// work around them (keys, blobs, member paths in errors) is done once, untyped, in Codec.cpp.

template <class M>
void ErasedWriteJson(const void* m, JsonOut& out) { WriteJsonValue(*static_cast<const M*>(m), out); }
template <class M>
void ErasedReadJson(void* m, const Json& j, JsonIn& in, bool inPlace) { ReadJsonValue(*static_cast<M*>(m), j, in, inPlace); }
template <class M>
void ErasedWriteBin(const void* m, BinOut& out) { WriteBinValue(*static_cast<const M*>(m), out); }
template <class M>
void ErasedReadBin(void* m, BinIn& in) { ReadBinValue(*static_cast<M*>(m), in); }

// True for the "$type" member of a JSON object, which must be its first member.
bool IsTypeNameMember(std::string_view key, bool first);

// "name": value, with the member's name on the path of an error.
void WriteJsonMember(std::string_view name, const void* m, void (*write)(const void*, JsonOut&), JsonOut& out);
// The member read from j, with its name on the path of an error.
void ReadJsonMember(std::string_view name, void* m, void (*read)(void*, const Json&, JsonIn&, bool), const Json& j,
                    JsonIn& in, bool inPlace);
// The member with its length in front.
void WriteBinMember(std::string_view name, const void* m, void (*write)(const void*, BinOut&), BinOut& out);
// The member read from its version-1 blob, which it must fill exactly.
void ReadBinMember(std::string_view name, void* m, void (*read)(void*, BinIn&), BinIn& in);
// A version-2 member read with its name on the path of an error; a sized one must fill its
// length exactly.
void ReadBinSizedMember(std::string_view name, void* m, void (*read)(void*, BinIn&), bool sized, BinIn& in);

template <class T>
struct JsonWriteVisitor {
  const T& Obj;
  JsonOut& Out;
  template <class C, class M>
  void Field(std::string_view name, M C::*member, Member flags = Member::Default) {
    if (HasFlag(flags, Member::NotSerialized) || HasFlag(flags, Member::JsonIgnore)) return;
    const M& m = Obj.*member;
    if (IsNullValue(m)) return;
    WriteJsonMember(name, &m, &ErasedWriteJson<M>, Out);
  }
  template <class G>
  void Property(std::string_view name, G getter) {
    auto value = std::invoke(getter, Obj);
    if (IsNullValue(value)) return;
    Out.Key(name);
    WriteJsonValue(value, Out);
  }
};

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

template <class T>
void WriteJsonMembers(const T& obj, JsonOut& out) {
  JsonWriteVisitor<T> v{obj, out};
  T::Reflect(v);
}

// Version 1: members whose blob is their fixed-width value, written and read in place without
// the type-erased call and the patched length.
template <class M>
inline constexpr bool IsFixedBlobV = !HasCustomCodec<M> && (std::is_arithmetic_v<M> || std::is_enum_v<M>);

// The WireKind of a member of type M.
template <class M>
constexpr WireKind WireKindOf() {
  if constexpr (!IsFixedBlobV<M>) {
    return WireKind::Sized;
  } else if constexpr (std::is_same_v<M, float>) {
    return WireKind::Four;
  } else if constexpr (std::is_floating_point_v<M>) {
    static_assert(std::is_same_v<M, double>, "no object-graph form for this floating-point type");
    return WireKind::Eight;
  } else {
    return WireKind::Number;
  }
}

// A member the reader lacks, stepped over by its kind.
void SkipBinMember(std::string_view name, std::uint8_t kind, BinIn& in);
// A member whose kind in the stream is not the local one.
[[noreturn]] void MemberKindError(std::string_view name, std::uint8_t stored, std::uint8_t local);

template <class T>
struct BinWriteVisitor {
  const T& Obj;
  BinOut& Out;
  template <class C, class M>
  void Field(std::string_view name, M C::*member, Member flags = Member::Default) {
    if (HasFlag(flags, Member::NotSerialized)) return;
    if constexpr (WireKindOf<M>() == WireKind::Sized) {
      WriteBinMember(name, &(Obj.*member), &ErasedWriteBin<M>, Out);
    } else {
      WriteBinValue(Obj.*member, Out);
    }
  }
  template <class G>
  void Property(std::string_view, G) {}
};

template <class M>
void ReadBlob(M& m, BinIn& in, std::string_view name) {
  if constexpr (IsFixedBlobV<M>) {
    // A blob of the value's width (and, for a bool, 0 or 1) is read in place; anything else
    // takes the checked path, which names the fault.
    const auto* p = reinterpret_cast<const unsigned char*>(in.Position());
    if (in.Remaining() >= 4 + sizeof(M) && p[0] == sizeof(M) && p[1] == 0 && p[2] == 0 && p[3] == 0 &&
        (!std::is_same_v<M, bool> || p[4] <= 1)) {
      in.Skip(4);
      ReadBinValue(m, in);
      return;
    }
  }
  ReadBinMember(name, &m, &ErasedReadBin<M>, in);
}

// A version-2 member. A number of one byte that fits, and a float or double with its bytes in
// the stream, are read in place; anything else takes the checked path, which names the fault.
template <class M>
void ReadMember(M& m, BinIn& in, std::string_view name) {
  constexpr WireKind kind = WireKindOf<M>();
  if constexpr (kind == WireKind::Number) {
    if (in.Remaining() != 0) {
      const auto b = static_cast<unsigned char>(*in.Position());
      if (b < 0x80 && (!std::is_same_v<M, bool> || b <= 1)) {
        in.Skip(1);
        if constexpr (std::is_same_v<M, bool>) {
          m = b == 1;
        } else {
          using I = typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>, std::type_identity<M>>::type;
          if constexpr (std::is_signed_v<I>) {
            m = static_cast<M>(static_cast<I>((b >> 1) ^ -(b & 1)));  // -64 .. 63 fits every width
          } else {
            m = static_cast<M>(static_cast<I>(b));
          }
        }
        return;
      }
    }
  } else if constexpr (kind == WireKind::Four || kind == WireKind::Eight) {
    if (in.Remaining() >= sizeof(M)) {
      ReadBinValue(m, in);
      return;
    }
  }
  ReadBinSizedMember(name, &m, &ErasedReadBin<M>, kind == WireKind::Sized, in);
}

// A member of type M read from the object-graph form of the stream's version.
template <class M>
void ReadBinMemberOf(M& m, BinIn& in, std::string_view name) {
  if (in.Version >= 2) {
    ReadMember(m, in, name);
  } else {
    ReadBlob(m, in, name);
  }
}

// Every member in order, from a stream whose members are exactly the local ones.
template <class T>
struct BinReadVisitor {
  T& Obj;
  BinIn& In;
  template <class C, class M>
  void Field(std::string_view name, M C::*member, Member flags = Member::Default) {
    if (!HasFlag(flags, Member::NotSerialized)) ReadBinMemberOf(Obj.*member, In, name);
  }
  template <class G>
  void Property(std::string_view, G) {}
};

// The readers of a member type, untyped: one table per type that records' members have.
struct MemberReaders {
  void (*ReadJson)(void*, const Json&, JsonIn&, bool);
  void (*ReadBin)(void*, BinIn&, std::string_view);
};
template <class M>
void ErasedReadBinMember(void* m, BinIn& in, std::string_view name) {
  ReadBinMemberOf(*static_cast<M*>(m), in, name);
}
template <class M>
inline constexpr MemberReaders kMemberReadersOf{&ErasedReadJson<M>, &ErasedReadBinMember<M>};

// One member of an object, found by its index in FieldTable::Names, with its readers.
struct MemberSlot {
  void* Address = nullptr;
  const MemberReaders* Readers = nullptr;
};

// The one per-member path of the readers that take members by name: the JSON reader, and the
// object-graph reader of a stream whose members differ from the local ones.
template <class T>
struct MemberSlotVisitor {
  T& Obj;
  int Target;
  int Index = 0;
  MemberSlot Slot;
  template <class C, class M>
  void Field(std::string_view, M C::*member, Member flags = Member::Default) {
    if (HasFlag(flags, Member::NotSerialized)) return;
    if (Index++ != Target) return;
    Slot.Address = &(Obj.*member);
    Slot.Readers = &kMemberReadersOf<M>;
  }
  template <class G>
  void Property(std::string_view, G) {}
};

template <class T>
MemberSlot SlotOf(void* obj, int index) {
  MemberSlotVisitor<T> v{*static_cast<T*>(obj), index, 0, {}};
  T::Reflect(v);
  return v.Slot;
}

void AddTableField(FieldTable& table, std::string_view name, Member flags, WireKind kind);
void AddTableProperty(FieldTable& table, std::string_view name);

struct FieldTableVisitor {
  FieldTable& Table;
  template <class C, class M>
  void Field(std::string_view name, M C::*, Member flags = Member::Default) {
    AddTableField(Table, name, flags, WireKindOf<M>());
  }
  template <class G>
  void Property(std::string_view name, G) {
    AddTableProperty(Table, name);
  }
};

template <class T>
const FieldTable& FieldTableOf() {
  static const FieldTable table = [] {
    FieldTable t;
    FieldTableVisitor v{t};
    T::Reflect(v);
    return t;
  }();
  return table;
}

// The members of a JSON object, each found by name (exactly, else ignoring case) in the table;
// names the record lacks are skipped.
void ReadJsonMembersBySlot(void* obj, MemberSlot (*slotOf)(void*, int), const FieldTable& table, const Json& j,
                           JsonIn& in);
// The members of a stream whose members differ from the local ones, by the stream type's map.
void ReadBinMembersBySlot(void* obj, MemberSlot (*slotOf)(void*, int), const FieldTable& table, BinIn& in,
                          const StreamType& st);

template <class T>
void ReadJsonMembers(T& obj, const Json& j, JsonIn& in) {
  ReadJsonMembersBySlot(&obj, &SlotOf<T>, FieldTableOf<T>(), j, in);
}

template <class T>
void WriteBinMembers(const T& obj, BinOut& out) {
  BinWriteVisitor<T> v{obj, out};
  T::Reflect(v);
}

template <class T>
void ReadBinMembers(T& obj, BinIn& in, const StreamType& st) {
  if (st.Identity) {
    BinReadVisitor<T> v{obj, in};
    T::Reflect(v);
    return;
  }
  ReadBinMembersBySlot(&obj, &SlotOf<T>, FieldTableOf<T>(), in, st);
}

template <class T>
struct CopyVisitor {
  const T& From;
  T& To;
  CopyContext& Ctx;
  template <class C, class M>
  void Field(std::string_view, M C::*member, Member flags = Member::Default) {
    if (HasFlag(flags, Member::NotSerialized)) return;
    CopyValue(From.*member, To.*member, Ctx);
  }
  template <class G>
  void Property(std::string_view, G) {}
};

template <class T>
void CopyMembers(const T& from, T& to, CopyContext& c) {
  CopyVisitor<T> v{from, to, c};
  T::Reflect(v);
}

template <class T>
struct NotSerializedProbe {
  bool Any = false;
  template <class C, class M>
  void Field(std::string_view, M C::*, Member flags = Member::Default) {
    if (HasFlag(flags, Member::NotSerialized) || !IsPlainCopy<M>()) Any = true;
  }
  template <class G>
  void Property(std::string_view, G) {}
};

// A record held by value that one assignment copies completely: trivially copyable, every
// member a plain value that is copied, and no after-read step.
template <class T>
bool IsPlainRecord() {
  if constexpr (!std::is_trivially_copyable_v<T> || HasAfterRead<T> || !HasReflect<T>) {
    return false;
  } else {
    static const bool plain = [] {
      NotSerializedProbe<T> p;
      T::Reflect(p);
      return !p.Any;
    }();
    return plain;
  }
}

// Records by value or behind shared_ptr. The work is done once, untyped, in Codec.cpp: the
// templates only find the most-derived address and cast the result, so a record's engines do
// not grow with every record type it refers to.

// The record at p (its most-derived address, of registered type rt) as a JSON object.
void WriteJsonRecordAt(const void* p, const RecordType& rt, JsonOut& out);
// A new record read from the JSON object j at a place declared as `declared`; *runtime is
// its registered type.
std::shared_ptr<void> ReadJsonSharedAt(const RecordType& declared, const Json& j, JsonIn& in,
                                       const RecordType*& runtime);
// The shared reference to the record at p (null when p is null); useCount tells whether other
// references may name it again.
void WriteBinSharedAt(const void* p, long useCount, const RecordType* rt, BinOut& out);
// The shared reference read at a place declared as `declared`: null, a record read earlier,
// or a new one; *runtime is its registered type.
std::shared_ptr<void> ReadBinSharedAt(const RecordType& declared, BinIn& in, const RecordType*& runtime);
// The copy of the record at p (shared: other references may name it again).
std::shared_ptr<void> CopySharedAt(const void* p, bool shared, const RecordType& rt, CopyContext& c,
                                   const RecordType*& runtime);
// The address of the `target` part of the object at p of registered type rt.
void* UpcastAt(void* p, const RecordType* rt, const RecordType& target);

template <class B>
std::shared_ptr<B> Upcast(std::shared_ptr<void>&& obj, const RecordType* rt) {
  if (!obj) return nullptr;
  B* p = static_cast<B*>(UpcastAt(obj.get(), rt, TypeOf<B>()));
  return std::shared_ptr<B>(std::move(obj), p);
}

template <class T>
void WriteJsonRecord(const T& obj, JsonOut& out) {
  WriteJsonRecordAt(MostDerived(&obj), RuntimeRecordType(obj), out);
}

template <class B>
std::shared_ptr<B> ReadJsonShared(const Json& j, JsonIn& in) {
  const RecordType* rt = nullptr;
  std::shared_ptr<void> obj = ReadJsonSharedAt(TypeOf<B>(), j, in, rt);
  return Upcast<B>(std::move(obj), rt);
}

template <class T>
void WriteBinShared(const std::shared_ptr<T>& v, BinOut& out) {
  if (!v) {
    WriteBinSharedAt(nullptr, 0, nullptr, out);
    return;
  }
  WriteBinSharedAt(MostDerived(v.get()), v.use_count(), &RuntimeRecordType(*v), out);
}

template <class B>
void ReadBinShared(std::shared_ptr<B>& v, BinIn& in) {
  const RecordType* rt = nullptr;
  std::shared_ptr<void> obj = ReadBinSharedAt(TypeOf<B>(), in, rt);
  v = Upcast<B>(std::move(obj), rt);
}

template <class B>
void CopyShared(const std::shared_ptr<B>& from, std::shared_ptr<B>& to, CopyContext& c) {
  if (!from) {
    to = nullptr;
    return;
  }
  const RecordType* rt = nullptr;
  std::shared_ptr<void> obj = CopySharedAt(MostDerived(from.get()), from.use_count() > 1, RuntimeRecordType(*from), c, rt);
  to = Upcast<B>(std::move(obj), rt);
}

// Keys of plain maps in JSON.
template <class K>
std::string KeyToText(const K& k) {
  if constexpr (requires { KeyCodec<K>::ToKey(k); }) {
    return KeyCodec<K>::ToKey(k);
  } else if constexpr (HasCustomCodec<K> && requires { Codec<K>::ToKey(k); }) {
    return Codec<K>::ToKey(k);
  } else if constexpr (std::is_same_v<K, std::string>) {
    return k;
  } else if constexpr (std::is_same_v<K, bool>) {
    return k ? "True" : "False";
  } else if constexpr (std::is_enum_v<K>) {
    return EnumName(k);
  } else if constexpr (std::is_integral_v<K>) {
    return std::to_string(k);
  } else if constexpr (std::is_same_v<K, Common::Guid>) {
    return k.ToString();
  } else if constexpr (std::is_floating_point_v<K>) {
    return JsonOut::FormatDouble(static_cast<double>(k));
  } else {
    static_assert(sizeof(K) == 0, "this key type has no text form; give it a Codec with ToKey/FromKey");
  }
}

template <class K>
K KeyFromText(const std::string& s) {
  if constexpr (requires { KeyCodec<K>::FromKey(s); }) {
    return KeyCodec<K>::FromKey(s);
  } else if constexpr (HasCustomCodec<K> && requires { Codec<K>::FromKey(s); }) {
    return Codec<K>::FromKey(s);
  } else if constexpr (std::is_same_v<K, std::string>) {
    return s;
  } else if constexpr (std::is_same_v<K, bool>) {
    if (EqualsIgnoreCase(s, "true")) return true;
    if (EqualsIgnoreCase(s, "false")) return false;
    throw SerializationError("key \"" + s + "\" is not a bool");
  } else if constexpr (std::is_enum_v<K>) {
    auto v = ParseEnum<K>(s);
    if (!v) throw SerializationError("key \"" + s + "\" is not a value of the enumeration");
    return *v;
  } else if constexpr (std::is_integral_v<K>) {
    K v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) throw SerializationError("key \"" + s + "\" is not an integer");
    return v;
  } else if constexpr (std::is_same_v<K, Common::Guid>) {
    auto g = Common::Guid::TryParse(s);
    if (!g) throw SerializationError("key \"" + s + "\" is not a GUID");
    return *g;
  } else if constexpr (std::is_floating_point_v<K>) {
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) throw SerializationError("key \"" + s + "\" is not a number");
    return static_cast<K>(d);
  } else {
    static_assert(sizeof(K) == 0, "this key type has no text form; give it a Codec with ToKey/FromKey");
  }
}

template <class I>
I ReadJsonInteger(const Json& j) {
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) throw SerializationError("integer " + j.dump() + " out of range");
    return static_cast<I>(u);
  }
  if (j.is_number_integer()) {
    auto s = j.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<I>) {
      if (s < 0) throw SerializationError("integer " + j.dump() + " out of range");
      if (static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
        throw SerializationError("integer " + j.dump() + " out of range");
      }
    } else {
      if (s < static_cast<std::int64_t>(std::numeric_limits<I>::min()) || s > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
        throw SerializationError("integer " + j.dump() + " out of range");
      }
    }
    return static_cast<I>(s);
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    I v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return v;
  }
  JsonKindError(j, "an integer");
}

double ReadJsonFloating(const Json& j);

// Collections.
template <class T>
void ReadJsonArrayInto(std::vector<T>& list, const Json& arr, JsonIn& in) {
  JsonIn::Nest nest(in);
  std::size_t i = 0;
  for (const Json& e : arr) {
    T item{};
    if (!e.is_null()) {
      try {
        ReadJsonValue(item, e, in, false);
      } catch (const std::exception& ex) {
        Rethrow("[" + std::to_string(i) + "]", ex);
      }
    }
    list.push_back(std::move(item));
    ++i;
  }
}

template <class T>
void CopyVector(const std::vector<T>& from, std::vector<T>& to, CopyContext& c) {
  if constexpr (IsPlainCopy<T>()) {
    to = from;
  } else if constexpr (IsRecordV<T> && !IsSharedPtrT<T>::value && std::is_trivially_copyable_v<T>) {
    if (IsPlainRecord<T>()) {
      to = from;
      return;
    }
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], c);
  } else {
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], c);
  }
}

// The entries of `from` into `to` in order, each value copied by copyValue(from, to).
template <class D, class CopyV>
void CopyDictionaryWith(const D& from, D& to, CopyContext& c, CopyV&& copyValue) {
  using K = typename IsOrderedDictT<D>::Key;
  using V = typename IsOrderedDictT<D>::Value;
  to.Clear();
  to.Reserve(from.size());
  for (const auto& [k, v] : from) {
    K key{};
    CopyValue(k, key, c);
    if constexpr (IsPlainCopy<V>()) {
      to.Add(key, v);
    } else {
      V value{};
      copyValue(v, value);
      to.Add(key, std::move(value));
    }
  }
  if (c.KeepSlots) to.SetFreeSlots(from.FreeSlots());
}

template <class D>
void CopyDictionary(const D& from, D& to, CopyContext& c) {
  CopyDictionaryWith(from, to, c, [&c](const auto& v, auto& value) { CopyValue(v, value, c); });
}

template <class D>
void WriteBinDictionary(const D& d, BinOut& out) {
  out.VarUInt(d.size());
  for (const auto& [k, v] : d) {
    WriteBinValue(k, out);
    WriteBinValue(v, out);
  }
  if (out.KeepSlots) {
    const std::vector<int> free = d.FreeSlots();
    out.VarUInt(free.size());
    for (int slot : free) out.VarUInt(static_cast<std::uint64_t>(slot));
  }
}

template <class D>
void ReadBinDictionary(D& d, BinIn& in) {
  using K = typename IsOrderedDictT<D>::Key;
  using V = typename IsOrderedDictT<D>::Value;
  BinIn::Nest nest(in);
  std::size_t n = in.Count();
  for (std::size_t i = 0; i < n; ++i) {
    K key{};
    ReadBinValue(key, in);
    V value{};
    ReadBinValue(value, in);
    if (!d.TryAdd(key, std::move(value))) BinIn::Fail("a dictionary names one key twice");
  }
  if (in.Version >= 5) {
    const std::size_t holes = in.Count();
    if (holes == 0) return;
    std::vector<int> free(holes);
    for (auto& slot : free) slot = static_cast<int>(in.VarInt<std::uint32_t>());
    try {
      d.SetFreeSlots(free);
    } catch (const std::invalid_argument& e) {
      BinIn::Fail(std::string("a dictionary's slots: ") + e.what());
    }
  }
}

template <class D>
void ReadJsonFlatDictionary(D& d, const Json& j, JsonIn& in) {
  using K = typename IsOrderedDictT<D>::Key;
  using V = typename IsOrderedDictT<D>::Value;
  if constexpr (IsVectorT<K>::value || IsVectorT<V>::value) {
    (void)d, (void)j, (void)in;
    throw SerializationError("Collection in dictionary not supported");
  } else {
    if (!j.is_array()) JsonKindError(j, "an array");
    JsonIn::Nest nest(in);
    if (j.size() % 2 != 0) throw SerializationError("a dictionary array ends with a key that has no value");
    for (std::size_t i = 0; i < j.size(); i += 2) {
      K key{};
      V value{};
      try {
        if (!j[i].is_null()) ReadJsonValue(key, j[i], in, false);
        if (!j[i + 1].is_null()) ReadJsonValue(value, j[i + 1], in, false);
      } catch (const std::exception& e) {
        Rethrow("[" + std::to_string(i) + "]", e);
      }
      if (!d.TryAdd(key, std::move(value))) throw SerializationError("An item with the same key has already been added.");
    }
  }
}

template <class D>
void WriteJsonFlatDictionary(const D& d, JsonOut& out) {
  out.BeginArray();
  for (const auto& [k, v] : d) {
    WriteJsonValue(k, out);
    WriteJsonValue(v, out);
  }
  out.EndArray();
}

}  // namespace Detail

template <class T>
void WriteJsonValue(const T& v, JsonOut& out) {
  using namespace Detail;
  if constexpr (HasCustomCodec<T>) {
    Codec<T>::WriteJson(v, out);
  } else if constexpr (std::is_same_v<T, bool>) {
    out.Bool(v);
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    if constexpr (std::is_signed_v<U>) {
      out.Int(static_cast<std::int64_t>(v));
    } else {
      out.UInt(static_cast<std::uint64_t>(v));
    }
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    out.Int(v);
  } else if constexpr (std::is_integral_v<T>) {
    out.UInt(v);
  } else if constexpr (std::is_same_v<T, float>) {
    out.Float(v);
  } else if constexpr (std::is_same_v<T, double>) {
    out.Double(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(v);
  } else if constexpr (std::is_same_v<T, Common::Guid>) {
    out.String(v.ToString());
  } else if constexpr (std::is_same_v<T, Common::DateTime>) {
    out.String(v.ToIsoString());
  } else if constexpr (std::is_same_v<T, Common::TimeSpan>) {
    out.String(v.ToString());
  } else if constexpr (IsOptionalT<T>::value) {
    if (v) {
      WriteJsonValue(*v, out);
    } else {
      out.Null();
    }
  } else if constexpr (IsSharedPtrT<T>::value) {
    if (v) {
      WriteJsonRecord(*v, out);
    } else {
      out.Null();
    }
  } else if constexpr (IsVectorT<T>::value) {
    if (out.TypeNames()) {
      out.BeginObject();
      out.Key("$type");
      out.String(TypeNameOf<T>());
      out.Key("$values");
    }
    out.BeginArray();
    for (const auto& e : v) WriteJsonValue(static_cast<const typename IsVectorT<T>::Elem&>(e), out);
    out.EndArray();
    if (out.TypeNames()) out.EndObject();
  } else if constexpr (IsOrderedDictT<T>::value) {
    out.BeginObject();
    if (out.TypeNames()) {
      out.Key("$type");
      out.String(TypeNameOf<T>());
    }
    for (const auto& [k, e] : v) {
      out.Key(KeyToText(k));
      WriteJsonValue(e, out);
    }
    out.EndObject();
  } else if constexpr (HolderLike<T>) {
    out.BeginObject();
    if (out.TypeNames()) {
      out.Key("$type");
      out.String(TypeNameOf<T>());
    }
    const auto& value = v.RawValue();
    if (!IsNullValue(value)) {
      out.Key("Value");
      WriteJsonValue(value, out);
    }
    out.Key("Updating");
    out.Bool(v.RawUpdating());
    out.EndObject();
  } else if constexpr (ObsListLike<T>) {
    out.BeginArray();
    for (const auto& e : v.RawList()) {
      using E = typename std::decay_t<decltype(v.RawList())>::value_type;
      WriteJsonValue(static_cast<const E&>(e), out);
    }
    out.EndArray();
  } else if constexpr (ObsDictLike<T>) {
    WriteJsonFlatDictionary(v.RawDictionary(), out);
  } else if constexpr (IsRecordV<T> && HasReflect<T>) {
    WriteJsonRecord(v, out);
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this member type");
  }
}

template <class T>
void ReadJsonValue(T& v, const Json& j, JsonIn& in, bool inPlace) {
  using namespace Detail;
  if constexpr (HasCustomCodec<T>) {
    Codec<T>::ReadJson(v, j, in);
  } else if constexpr (IsScalar<T> || IsOptionalT<T>::value) {
    if (inPlace) return;  // a plain value marked ReadOnly is written but never read
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) JsonKindError(j, "true or false");
      v = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      if (j.is_string()) {
        auto e = ParseEnum<T>(j.get_ref<const std::string&>());
        if (!e) throw SerializationError("\"" + j.get<std::string>() + "\" is not a value of the enumeration");
        v = *e;
      } else {
        v = static_cast<T>(ReadJsonInteger<std::underlying_type_t<T>>(j));
      }
    } else if constexpr (std::is_integral_v<T>) {
      v = ReadJsonInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
      v = static_cast<T>(ReadJsonFloating(j));
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) JsonKindError(j, "a string");
      v = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Common::Guid>) {
      if (!j.is_string()) JsonKindError(j, "a GUID string");
      auto g = Common::Guid::TryParse(j.get_ref<const std::string&>());
      if (!g) throw SerializationError("\"" + j.get<std::string>() + "\" is not a GUID");
      v = *g;
    } else if constexpr (std::is_same_v<T, Common::DateTime>) {
      if (!j.is_string()) JsonKindError(j, "a date string");
      auto d = Common::DateTime::TryParseIso(j.get_ref<const std::string&>());
      if (!d) throw SerializationError("\"" + j.get<std::string>() + "\" is not a date and time");
      v = *d;
    } else if constexpr (std::is_same_v<T, Common::TimeSpan>) {
      if (!j.is_string()) JsonKindError(j, "a duration string");
      auto d = Common::TimeSpan::TryParse(j.get_ref<const std::string&>());
      if (!d) throw SerializationError("\"" + j.get<std::string>() + "\" is not a duration");
      v = *d;
    } else {
      if (j.is_null()) {
        v.reset();
      } else {
        typename IsOptionalT<T>::Elem e{};
        ReadJsonValue(e, j, in, false);
        v = std::move(e);
      }
    }
  } else if constexpr (IsSharedPtrT<T>::value) {
    using B = typename IsSharedPtrT<T>::Elem;
    if (j.is_null()) {
      if (!inPlace) v = nullptr;
      return;
    }
    if (inPlace) {
      // Filled in place: the object the constructor made keeps its identity.
      if (!v) return;
      if (!j.is_object()) JsonKindError(j, "an object");
      JsonIn::Nest nest(in);
      in.CountObject();
      const RecordType& rt = RuntimeRecordType(*v);
      OpsOf(rt).ReadJson(const_cast<void*>(MostDerived(v.get())), j, in);
      return;
    }
    v = ReadJsonShared<B>(j, in);
  } else if constexpr (IsVectorT<T>::value) {
    Json arr = j;
    if (j.is_object()) {
      auto it = j.find("$values");
      if (it == j.end()) JsonKindError(j, "an array or an object with \"$values\"");
      arr = *it;
    }
    if (!arr.is_array()) JsonKindError(arr, "an array");
    if (!inPlace) v.clear();
    ReadJsonArrayInto(v, arr, in);
  } else if constexpr (IsOrderedDictT<T>::value) {
    using K = typename IsOrderedDictT<T>::Key;
    using V = typename IsOrderedDictT<T>::Value;
    if (!j.is_object()) JsonKindError(j, "an object");
    JsonIn::Nest nest(in);
    if (!inPlace) v.Clear();
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it, first = false) {
      if (it.key() == "$type" && first) continue;
      K key = KeyFromText<K>(it.key());
      V value{};
      try {
        if (!it.value().is_null()) ReadJsonValue(value, it.value(), in, false);
      } catch (const std::exception& e) {
        Rethrow("." + it.key(), e);
      }
      if (!v.TryAdd(key, std::move(value))) throw SerializationError("An item with the same key has already been added.");
    }
  } else if constexpr (HolderLike<T>) {
    if (!j.is_object()) JsonKindError(j, "an object");
    JsonIn::Nest nest(in);
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it, first = false) {
      const std::string& key = it.key();
      if (IsTypeNameMember(key, first)) continue;
      if (key == "Value" || (EqualsIgnoreCase(key, "Value") && !j.contains("Value"))) {
        if (it.value().is_null()) continue;
        try {
          ReadJsonValue(v.RawValue(), it.value(), in, false);
        } catch (const std::exception& e) {
          Rethrow(".Value", e);
        }
      } else if (key == "Updating" || (EqualsIgnoreCase(key, "Updating") && !j.contains("Updating"))) {
        if (it.value().is_null()) continue;
        if (!it.value().is_boolean()) JsonKindError(it.value(), "true or false");
        v.RawUpdating() = it.value().template get<bool>();
      }
    }
  } else if constexpr (ObsListLike<T>) {
    if (!j.is_array()) JsonKindError(j, "an array");
    ReadJsonArrayInto(v.RawList(), j, in);  // appended, without notifications
  } else if constexpr (ObsDictLike<T>) {
    ReadJsonFlatDictionary(v.RawDictionary(), j, in);
  } else if constexpr (IsRecordV<T> && HasReflect<T>) {
    if (!j.is_object()) JsonKindError(j, "an object");
    JsonIn::Nest nest(in);
    in.CountObject();
    if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
      if (!inPlace) {
        T fresh{};
        OpsOf(TypeOf<T>()).ReadJson(&fresh, j, in);
        if constexpr (HasAfterRead<T>) fresh.OnDeserialized();
        v = std::move(fresh);
        return;
      }
    }
    OpsOf(TypeOf<T>()).ReadJson(&v, j, in);
    if constexpr (HasAfterRead<T>) v.OnDeserialized();
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this member type");
  }
}

template <class T>
void WriteBinValue(const T& v, BinOut& out) {
  using namespace Detail;
  if constexpr (HasCustomCodec<T>) {
    Codec<T>::WriteBinary(v, out);
  } else if constexpr (std::is_same_v<T, bool>) {
    out.Byte(v ? 1 : 0);
  } else if constexpr (std::is_enum_v<T>) {
    out.VarInt(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_integral_v<T>) {
    out.VarInt(v);
  } else if constexpr (std::is_same_v<T, float>) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    out.Fixed(bits);
  } else if constexpr (std::is_same_v<T, double>) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    out.Fixed(bits);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.Text(v);
  } else if constexpr (std::is_same_v<T, Common::Guid>) {
    out.Put(v.ToByteArray().data(), 16);
  } else if constexpr (std::is_same_v<T, Common::DateTime>) {
    out.Fixed(static_cast<std::uint64_t>(v.Ticks()) | (static_cast<std::uint64_t>(v.Kind()) << 62));
  } else if constexpr (std::is_same_v<T, Common::TimeSpan>) {
    out.Fixed(v.Ticks());
  } else if constexpr (IsOptionalT<T>::value) {
    out.Byte(v ? 1 : 0);
    if (v) WriteBinValue(*v, out);
  } else if constexpr (IsSharedPtrT<T>::value) {
    WriteBinShared(v, out);
  } else if constexpr (std::is_same_v<T, std::vector<Common::Guid>>) {
    out.GuidList(v.data(), v.size());
  } else if constexpr (IsVectorT<T>::value) {
    out.VarUInt(v.size());
    for (const auto& e : v) WriteBinValue(static_cast<const typename IsVectorT<T>::Elem&>(e), out);
  } else if constexpr (IsOrderedDictT<T>::value) {
    WriteBinDictionary(v, out);
  } else if constexpr (HolderLike<T>) {
    WriteBinValue(v.RawValue(), out);
    out.Byte(v.RawUpdating() ? 1 : 0);
  } else if constexpr (ObsListLike<T>) {
    WriteBinValue(v.RawList(), out);
  } else if constexpr (ObsDictLike<T>) {
    WriteBinDictionary(v.RawDictionary(), out);
  } else if constexpr (IsRecordV<T> && HasReflect<T>) {
    out.TypeRef(TypeOf<T>());
    OpsOf(TypeOf<T>()).WriteBinary(&v, out);
  } else {
    static_assert(sizeof(T) == 0, "no object-graph form for this member type");
  }
}

template <class T>
void ReadBinValue(T& v, BinIn& in) {
  using namespace Detail;
  if constexpr (HasCustomCodec<T>) {
    Codec<T>::ReadBinary(v, in);
  } else if constexpr (std::is_same_v<T, bool>) {
    std::uint8_t b = in.Byte();
    if (b > 1) BinIn::Fail("a bool of value " + std::to_string(b));
    v = b == 1;
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    v = static_cast<T>(in.Version >= 2 ? in.VarInt<U>() : in.Fixed<U>());
  } else if constexpr (std::is_integral_v<T>) {
    v = in.Version >= 2 ? in.VarInt<T>() : in.Fixed<T>();
  } else if constexpr (std::is_same_v<T, float>) {
    auto bits = in.Fixed<std::uint32_t>();
    std::memcpy(&v, &bits, 4);
  } else if constexpr (std::is_same_v<T, double>) {
    auto bits = in.Fixed<std::uint64_t>();
    std::memcpy(&v, &bits, 8);
  } else if constexpr (std::is_same_v<T, std::string>) {
    v = in.Text();
  } else if constexpr (std::is_same_v<T, Common::Guid>) {
    std::array<std::uint8_t, 16> b;
    in.Get(b.data(), 16);
    v = Common::Guid(b);
  } else if constexpr (std::is_same_v<T, Common::DateTime>) {
    auto raw = in.Fixed<std::uint64_t>();
    auto ticks = static_cast<std::int64_t>(raw & ((std::uint64_t{1} << 62) - 1));
    auto kind = static_cast<unsigned>(raw >> 62);
    if (kind > 2 || ticks > Common::DateTime::MaxTicks) BinIn::Fail("a date out of range");
    v = Common::DateTime(ticks, static_cast<Common::DateTimeKind>(kind));
  } else if constexpr (std::is_same_v<T, Common::TimeSpan>) {
    v = Common::TimeSpan(in.Fixed<std::int64_t>());
  } else if constexpr (IsOptionalT<T>::value) {
    std::uint8_t b = in.Byte();
    if (b > 1) BinIn::Fail("a presence byte of value " + std::to_string(b));
    if (b == 0) {
      v.reset();
    } else {
      typename IsOptionalT<T>::Elem e{};
      ReadBinValue(e, in);
      v = std::move(e);
    }
  } else if constexpr (IsSharedPtrT<T>::value) {
    ReadBinShared(v, in);
  } else if constexpr (IsVectorT<T>::value) {
    using E = typename IsVectorT<T>::Elem;
    BinIn::Nest nest(in);
    if constexpr (std::is_same_v<T, std::vector<Common::Guid>>) {
      if (in.Version >= 4) {
        in.GuidList(v);
        return;
      }
    }
    std::size_t n = in.Count();
    v.clear();
    v.reserve(n < 4096 ? n : 4096);
    for (std::size_t i = 0; i < n; ++i) {
      E e{};
      ReadBinValue(e, in);
      v.push_back(std::move(e));
    }
  } else if constexpr (IsOrderedDictT<T>::value) {
    v.Clear();
    ReadBinDictionary(v, in);
  } else if constexpr (HolderLike<T>) {
    ReadBinValue(v.RawValue(), in);
    std::uint8_t b = in.Byte();
    if (b > 1) BinIn::Fail("a bool of value " + std::to_string(b));
    v.RawUpdating() = b == 1;
  } else if constexpr (ObsListLike<T>) {
    ReadBinValue(v.RawList(), in);
  } else if constexpr (ObsDictLike<T>) {
    v.RawDictionary().Clear();
    ReadBinDictionary(v.RawDictionary(), in);
  } else if constexpr (IsRecordV<T> && HasReflect<T>) {
    BinIn::Nest nest(in);
    in.CountObject();
    const StreamType& st = in.TypeRef();
    if (st.Type != &TypeOf<T>()) {
      BinIn::Fail("a \"" + st.Type->FullName + "\" where \"" + TypeOf<T>().FullName + "\" is stored by value");
    }
    OpsOf(TypeOf<T>()).ReadBinary(&v, in, st);
    if constexpr (HasAfterRead<T>) v.OnDeserialized();
  } else {
    static_assert(sizeof(T) == 0, "no object-graph form for this member type");
  }
}

template <class T>
void CopyValue(const T& from, T& to, CopyContext& c) {
  using namespace Detail;
  if constexpr (HasCustomCodec<T>) {
    Codec<T>::Copy(from, to, c);
  } else if constexpr (IsPlainCopy<T>()) {
    to = from;
  } else if constexpr (IsOptionalT<T>::value) {
    if (!from) {
      to.reset();
    } else {
      if (!to) to.emplace();
      CopyValue(*from, *to, c);
    }
  } else if constexpr (IsSharedPtrT<T>::value) {
    CopyShared(from, to, c);
  } else if constexpr (IsVectorT<T>::value) {
    CopyVector(from, to, c);
  } else if constexpr (IsOrderedDictT<T>::value) {
    CopyDictionary(from, to, c);
  } else if constexpr (HolderLike<T>) {
    CopyValue(from.RawValue(), to.RawValue(), c);
    to.RawUpdating() = from.RawUpdating();
  } else if constexpr (ObsListLike<T>) {
    // Plain values (those an assignment copies completely): the copy shares the source's
    // elements until either list changes.
    using E = typename std::decay_t<decltype(from.RawList())>::value_type;
    bool shared = false;
    if constexpr (requires { to.ShareElementsOf(from); }) {
      if constexpr (IsPlainCopy<E>()) {
        shared = true;
      } else if constexpr (IsRecordV<E> && !IsSharedPtrT<E>::value && std::is_trivially_copyable_v<E>) {
        shared = IsPlainRecord<E>();
      }
      if (shared) to.ShareElementsOf(from);
    }
    if (!shared) CopyValue(from.RawList(), to.RawList(), c);
    // A list that keeps an index of its elements takes the source's (shared) instead of building one.
    if constexpr (requires { to.ShareIndexOf(from); }) to.ShareIndexOf(from);
    // Owner stays the one the copy's constructor set: the source's owner is not the copy's.
    if constexpr (requires { to.PersistsName = from.PersistsName; }) to.PersistsName = from.PersistsName;
  } else if constexpr (ObsDictLike<T>) {
    CopyDictionary(from.RawDictionary(), to.RawDictionary(), c);
  } else if constexpr (IsRecordV<T> && HasReflect<T>) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (IsPlainRecord<T>()) {
        to = from;
        return;
      }
    }
    OpsOf(TypeOf<T>()).Copy(&from, &to, c);
    if constexpr (HasAfterRead<T>) to.OnDeserialized();
  } else {
    static_assert(sizeof(T) == 0, "no copy for this member type");
  }
}

namespace Detail {

template <class T>
const RecordOps* OpsFor() {
  if constexpr (!HasReflect<T>) {
    return nullptr;
  } else {
    static const RecordOps ops{
        [](const void* o, JsonOut& out) { WriteJsonMembers(*static_cast<const T*>(o), out); },
        [](void* o, const Json& j, JsonIn& in) { ReadJsonMembers(*static_cast<T*>(o), j, in); },
        [](const void* o, BinOut& out) { WriteBinMembers(*static_cast<const T*>(o), out); },
        [](void* o, BinIn& in, const StreamType& st) { ReadBinMembers(*static_cast<T*>(o), in, st); },
        [](const void* from, void* to, CopyContext& c) {
          CopyMembers(*static_cast<const T*>(from), *static_cast<T*>(to), c);
        },
        HasPrivateCopy<T> ? +[](const void* from, CopyContext& c) -> std::shared_ptr<void> {
          if constexpr (HasPrivateCopy<T>) return T::PrivateCopy(*static_cast<const T*>(from), c);
          return nullptr;
        }
                          : nullptr,
        HasAfterRead<T> ? +[](void* o) {
          if constexpr (HasAfterRead<T>) static_cast<T*>(o)->OnDeserialized();
        }
                        : nullptr,
        &FieldTableOf<T>,
    };
    return &ops;
  }
}

}  // namespace Detail

}  // namespace Common::IO::Serialize
