#include "data_keepers/serialize/Codec.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Common::IO::Serialize {

std::string QualifiedName(std::string_view className, std::string_view moduleName) {
  std::string name;
  name.reserve(className.size() + 2 + moduleName.size());
  name.append(className).append(", ").append(moduleName);
  return name;
}

namespace Detail {

void ThrowUnregistered(const std::type_info& t) {
  int status = 0;
  char* name = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name != nullptr ? name : t.name();
  std::free(name);
  throw SerializationError("Type \"" + text + "\" is not registered as a record");
}

const RecordOps& OpsOf(const RecordType& rt) {
  if (rt.Ops == nullptr) throw SerializationError("Type \"" + rt.FullName + "\" declares no members (no Reflect)");
  return *rt.Ops;
}

void JsonKindError(const Json& j, std::string_view expected) {
  std::string found;
  switch (j.kind()) {
    case Json::Kind::Null: found = "null"; break;
    case Json::Kind::Object: found = "an object"; break;
    case Json::Kind::Array: found = "an array"; break;
    case Json::Kind::String: found = "the string " + j.dump(); break;
    case Json::Kind::Boolean: found = j.dump(); break;
    default: found = "the number " + j.dump(); break;
  }
  throw SerializationError("expected " + std::string(expected) + ", found " + found);
}

void WriteJsonMember(std::string_view name, const void* m, void (*write)(const void*, JsonOut&), JsonOut& out) {
  out.Key(name);
  try {
    write(m, out);
  } catch (const std::exception& e) {
    Rethrow("." + std::string(name), e);
  }
}

bool IsTypeNameMember(std::string_view key, bool first) {
  if (key != "$type") return false;
  if (!first) throw SerializationError("\"$type\" must be the first member of its object");
  return true;
}

void ReadJsonMember(std::string_view name, void* m, void (*read)(void*, const Json&, JsonIn&, bool), const Json& j,
                    JsonIn& in, bool inPlace) {
  try {
    read(m, j, in, inPlace);
  } catch (const std::exception& e) {
    Rethrow("." + std::string(name), e);
  }
}

void WriteBinMember(std::string_view name, const void* m, void (*write)(const void*, BinOut&), BinOut& out) {
  std::size_t at = out.BeginMember();
  try {
    write(m, out);
  } catch (const std::exception& e) {
    Rethrow("." + std::string(name), e);
  }
  out.EndMember(at);
}

namespace {

// Reads a member's value from the next n bytes of the stream, which it must fill exactly.
void ReadBlobOf(std::uint64_t n, void* m, void (*read)(void*, BinIn&), BinIn& in) {
  in.Need(n);
  const char* end = in.Position() + n;
  read(m, in);
  if (in.Position() != end) throw SerializationError("its length does not match its contents");
}

}  // namespace

void ReadBinMember(std::string_view name, void* m, void (*read)(void*, BinIn&), BinIn& in) {
  try {
    ReadBlobOf(in.Fixed<std::uint32_t>(), m, read, in);
  } catch (const std::exception& e) {
    Rethrow("." + std::string(name), e);
  }
}

void ReadBinSizedMember(std::string_view name, void* m, void (*read)(void*, BinIn&), bool sized, BinIn& in) {
  try {
    if (!sized) {
      read(m, in);
      return;
    }
    ReadBlobOf(in.VarUInt(), m, read, in);
  } catch (const std::exception& e) {
    Rethrow("." + std::string(name), e);
  }
}

void SkipBinMember(std::string_view name, std::uint8_t kind, BinIn& in) {
  try {
    switch (static_cast<WireKind>(kind)) {
      case WireKind::Number: (void)in.VarUInt(); break;
      case WireKind::Four: in.Skip(4); break;
      case WireKind::Eight: in.Skip(8); break;
      case WireKind::Sized: in.Skip(in.VarUInt()); break;
    }
  } catch (const std::exception& e) {
    Rethrow("." + std::string(name), e);
  }
}

void MemberKindError(std::string_view name, std::uint8_t stored, std::uint8_t local) {
  throw SerializationError("." + std::string(name) + ": stored as a value of kind " + std::to_string(stored) +
                           " where this program keeps kind " + std::to_string(local));
}

void AddTableField(FieldTable& table, std::string_view name, Member flags, WireKind kind) {
  if (HasFlag(flags, Member::NotSerialized)) {
    table.Json.push_back({name, -1, false});
    return;
  }
  const int slot = static_cast<int>(table.Names.size());
  table.Names.push_back(name);
  table.Kinds.push_back(static_cast<std::uint8_t>(kind));
  table.Json.push_back({name, HasFlag(flags, Member::JsonIgnore) ? -1 : slot, HasFlag(flags, Member::ReadOnly)});
}

void AddTableProperty(FieldTable& table, std::string_view name) { table.Json.push_back({name, -1, false}); }

namespace {

// The first name equal to key, else the first equal to it ignoring case; null when none is.
const FieldTable::JsonName* FindJsonName(const FieldTable& table, std::string_view key) {
  for (const auto& n : table.Json) {
    if (n.Name == key) return &n;
  }
  for (const auto& n : table.Json) {
    if (EqualsIgnoreCase(n.Name, key)) return &n;
  }
  return nullptr;
}

}  // namespace

void ReadJsonMembersBySlot(void* obj, MemberSlot (*slotOf)(void*, int), const FieldTable& table, const Json& j,
                           JsonIn& in) {
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it, first = false) {
    const std::string& key = it.key();
    if (IsTypeNameMember(key, first)) continue;
    const FieldTable::JsonName* name = FindJsonName(table, key);
    if (name == nullptr || name->Slot < 0) continue;  // skipped: unknown, written only, or not in JSON
    const Json value = it.value();
    if (value.is_null()) continue;
    const MemberSlot slot = slotOf(obj, name->Slot);
    ReadJsonMember(name->Name, slot.Address, slot.Readers->ReadJson, value, in, name->ReadOnly);
  }
}

void ReadBinMembersBySlot(void* obj, MemberSlot (*slotOf)(void*, int), const FieldTable& table, BinIn& in,
                          const StreamType& st) {
  for (std::size_t i = 0; i < st.Local.size(); ++i) {
    if (in.Version >= 2) {
      if (st.Local[i] < 0) {
        SkipBinMember(st.Names[i], st.Kinds[i], in);  // a member this version no longer has
        continue;
      }
      const std::uint8_t local = table.Kinds[static_cast<std::size_t>(st.Local[i])];
      if (st.Kinds[i] != local) MemberKindError(st.Names[i], st.Kinds[i], local);
    } else if (st.Local[i] < 0) {
      std::uint32_t n = in.Fixed<std::uint32_t>();
      in.Skip(n);  // a member this version no longer has
      continue;
    }
    const MemberSlot slot = slotOf(obj, st.Local[i]);
    slot.Readers->ReadBin(slot.Address, in, table.Names[static_cast<std::size_t>(st.Local[i])]);
  }
}

void WriteJsonRecordAt(const void* p, const RecordType& rt, JsonOut& out) {
  for (const auto& [open, openType] : out.Open) {
    if (open == p && openType == &rt) throw SerializationError("Self referencing loop detected for type \"" + rt.FullName + "\"");
  }
  out.Open.emplace_back(p, &rt);
  out.BeginObject();
  if (out.TypeNames()) {
    out.Key("$type");
    out.String(rt.FullName);
  }
  OpsOf(rt).WriteJson(p, out);
  out.EndObject();
  out.Open.pop_back();
}

namespace {

// The record type that a JSON object asks for at a place declared as `declared`.
const RecordType& JsonRecordType(const RecordType& declared, const Json& j) {
  if (j.empty() || j.begin().key() != "$type") return declared;
  const Json name = j.begin().value();
  if (!name.is_string()) throw SerializationError("\"$type\" must be a string");
  const auto& text = name.get_ref<const std::string&>();
  const RecordType* rt = RecordRegistry::FindByName(text);
  if (rt == nullptr) throw SerializationError("Unknown \"$type\" \"" + text + "\"");
  if (!rt->IsA(declared)) {
    throw SerializationError("\"$type\" \"" + text + "\" does not fit the declared type \"" + declared.FullName + "\"");
  }
  return *rt;
}

}  // namespace

std::shared_ptr<void> ReadJsonSharedAt(const RecordType& declared, const Json& j, JsonIn& in,
                                       const RecordType*& runtime) {
  if (!j.is_object()) JsonKindError(j, "an object");
  JsonIn::Nest nest(in);
  in.CountObject();
  const RecordType& rt = JsonRecordType(declared, j);
  if (rt.Create == nullptr) throw SerializationError("Cannot create an instance of abstract type \"" + rt.FullName + "\"");
  std::shared_ptr<void> obj = rt.Create();
  const RecordOps& ops = OpsOf(rt);
  ops.ReadJson(obj.get(), j, in);
  if (ops.AfterRead != nullptr) ops.AfterRead(obj.get());
  runtime = &rt;
  return obj;
}

void WriteBinSharedAt(const void* p, long useCount, const RecordType* rt, BinOut& out) {
  if (p == nullptr) {
    out.Byte(0);
    return;
  }
  if (useCount <= 1) {
    const BinOut::OnceMark mark = out.BeginOnce();
    out.TypeRef(*rt);
    OpsOf(*rt).WriteBinary(p, out);
    out.EndOnce(mark);
    return;
  }
  ++out.SharedWritten;
  auto it = out.Objects.find(p);
  if (it != out.Objects.end()) {
    out.Byte(2);
    out.VarUInt(it->second);
    return;
  }
  out.Objects.emplace(p, out.NextObject++);
  out.Byte(3);  // a record that later references name by index
  out.TypeRef(*rt);
  OpsOf(*rt).WriteBinary(p, out);
}

namespace {

// A new record of the type at the stream's position (its type reference, then its members),
// read at a place declared as `declared`.
std::shared_ptr<void> ReadBinRecordBody(const RecordType& declared, BinIn& in, const RecordType*& runtime, bool indexed) {
  BinIn::Nest nest(in);
  in.CountObject();
  const StreamType& st = in.TypeRef();
  const RecordType& rt = *st.Type;
  if (!rt.IsA(declared)) BinIn::Fail("a \"" + rt.FullName + "\" where \"" + declared.FullName + "\" is declared");
  if (rt.Create == nullptr) BinIn::Fail("Cannot create an instance of abstract type \"" + rt.FullName + "\"");
  std::shared_ptr<void> obj = rt.Create();
  if (indexed) in.Objects.push_back({obj, &rt});
  const RecordOps& ops = OpsOf(rt);
  ops.ReadBinary(obj.get(), in, st);
  if (ops.AfterRead != nullptr) in.AfterRead.emplace_back(obj, ops.AfterRead);
  runtime = &rt;
  return obj;
}

}  // namespace

std::shared_ptr<void> ReadBinSharedAt(const RecordType& declared, BinIn& in, const RecordType*& runtime) {
  std::uint8_t tag = in.Byte();
  if (tag == 0) return nullptr;
  if (tag == 2) {
    std::uint64_t index = in.VarUInt();
    if (index >= in.Objects.size()) BinIn::Fail("a reference to record " + std::to_string(index) + " that was not read");
    const auto& o = in.Objects[static_cast<std::size_t>(index)];
    if (!o.Type->IsA(declared)) {
      BinIn::Fail("a reference to a \"" + o.Type->FullName + "\" where \"" + declared.FullName + "\" is declared");
    }
    runtime = o.Type;
    return o.Ptr;
  }
  const bool copies = in.Version >= 3;
  if (tag == 4 && copies) {
    // A new record read from the bytes of an earlier copyable one.
    const std::uint64_t index = in.VarUInt();
    if (index >= in.Copyable.size()) BinIn::Fail("a copy of record " + std::to_string(index) + " that was not read");
    const BinIn::Span span = in.Copyable[static_cast<std::size_t>(index)];
    BinIn::Copy copy(in, span);
    std::shared_ptr<void> obj = ReadBinRecordBody(declared, in, runtime, false);
    if (in.Position() != span.End) BinIn::Fail("a copy of record " + std::to_string(index) + " does not fill its bytes");
    return obj;
  }
  if (tag != 1 && tag != 3 && !(tag == 5 && copies)) BinIn::Fail("unknown reference tag " + std::to_string(tag));
  const char* begin = in.Position();
  std::shared_ptr<void> obj = ReadBinRecordBody(declared, in, runtime, tag == 3);
  if (tag == 5 && in.Copying == 0) in.Copyable.push_back({begin, in.Position()});
  return obj;
}

std::shared_ptr<void> CopySharedAt(const void* p, bool shared, const RecordType& rt, CopyContext& c,
                                   const RecordType*& runtime) {
  if (shared) {
    auto it = c.Shared.find(p);
    if (it != c.Shared.end()) {
      runtime = it->second.Type;
      return it->second.Ptr;
    }
  }
  runtime = &rt;
  // Referenced once, the record cannot be met again in the graph: it needs no entry in Shared.
  if (!shared && c.Private && rt.Ops != nullptr && rt.Ops->CopyPrivate != nullptr) return rt.Ops->CopyPrivate(p, c);
  if (rt.Create == nullptr) throw SerializationError("Cannot create an instance of type \"" + rt.FullName + "\"");
  std::shared_ptr<void> obj = rt.Create();
  if (shared) c.Shared.emplace(p, CopyContext::Copied{obj, &rt});
  const RecordOps& ops = OpsOf(rt);
  ops.Copy(p, obj.get(), c);
  if (ops.AfterRead != nullptr) c.AfterRead.emplace_back(obj, ops.AfterRead);
  return obj;
}

void* UpcastAt(void* p, const RecordType* rt, const RecordType& target) {
  for (const RecordType* t = rt; t != &target; t = t->Base) p = t->ToBase(p);
  return p;
}

double ReadJsonFloating(const Json& j) {
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") return std::nan("");
    if (s == "Infinity") return HUGE_VAL;
    if (s == "-Infinity") return -HUGE_VAL;
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return d;
  }
  JsonKindError(j, "a number");
}

}  // namespace Detail

namespace {

// What a writer leaves for the next one on its thread: its emptied tables and buffer. Kept only
// while they are of a size that streams here reach, so a rare huge stream does not pin its memory.
struct SpareWriterTables {
  bool Held = false;
  ByteBuffer Bytes;
  std::unordered_map<const void*, std::uint32_t> Objects;
  std::unordered_map<const RecordType*, std::uint32_t> Types;
  std::vector<std::uint64_t> Copyables;
  std::vector<BinOut::RecordClass> Classes;
  std::vector<std::uint64_t> ClassSlots;
  std::string KeyStore;
  ByteBuffer Key;
  std::vector<BinOut::Part> Parts;
  std::vector<Common::Guid> GuidHistory;
  std::vector<std::uint32_t> GuidSlots;
};
thread_local SpareWriterTables tSpareWriterTables;
constexpr std::size_t kLargestSpareBuffer = std::size_t{64} << 20;
constexpr std::size_t kLargestSpareSlots = std::size_t{1} << 22;

void SwapWriterTables(BinOut& out, SpareWriterTables& t) {
  out.Bytes.swap(t.Bytes);
  out.Objects.swap(t.Objects);
  out.Types.swap(t.Types);
  out.Copyables.swap(t.Copyables);
  out.Classes.swap(t.Classes);
  out.ClassSlots.swap(t.ClassSlots);
  out.KeyStore.swap(t.KeyStore);
  out.Key.swap(t.Key);
  out.Parts.swap(t.Parts);
  out.GuidHistory.swap(t.GuidHistory);
  out.GuidSlots.swap(t.GuidSlots);
}

}  // namespace

BinOut::BinOut() {
  SpareWriterTables& spare = tSpareWriterTables;
  if (!spare.Held) return;
  SwapWriterTables(*this, spare);
  spare.Held = false;
}

BinOut::~BinOut() {
  SpareWriterTables& spare = tSpareWriterTables;
  if (spare.Held || Bytes.capacity() > kLargestSpareBuffer || KeyStore.capacity() > kLargestSpareBuffer ||
      ClassSlots.size() > kLargestSpareSlots || GuidSlots.size() > kLargestSpareSlots) {
    return;
  }
  Bytes.clear();
  Objects.clear();
  Types.clear();
  Copyables.clear();
  Classes.clear();
  std::fill(ClassSlots.begin(), ClassSlots.end(), 0);
  KeyStore.clear();
  Key.clear();
  Parts.clear();
  GuidHistory.clear();
  std::fill(GuidSlots.begin(), GuidSlots.end(), 0);
  SwapWriterTables(*this, spare);
  spare.Held = true;
}

void BinOut::TypeRef(const RecordType& rt) {
  if (&rt == LastType) {
    VarUInt(LastTypeIndex + 1);
    return;
  }
  auto it = Types.find(&rt);
  if (it != Types.end()) {
    LastType = &rt;
    LastTypeIndex = it->second;
    VarUInt(it->second + 1);
    return;
  }
  const RecordOps& ops = Detail::OpsOf(rt);
  const auto& names = ops.Fields().Names;
  const auto& kinds = ops.Fields().Kinds;
  LastType = &rt;
  LastTypeIndex = static_cast<std::uint32_t>(Types.size());
  Types.emplace(&rt, LastTypeIndex);
  VarUInt(0);
  Text(rt.FullName);
  VarUInt(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    Text(names[i]);
    Byte(kinds[i]);
  }
}

namespace {

constexpr std::size_t kSmallestCopyable = 4;         // a copy takes 2 to 4 bytes
constexpr std::size_t kLargestCopyable = 64 * 1024;  // larger records are hardly ever equal
// The keys' offsets are 32-bit: past this, a stream's later records are written in full.
constexpr std::size_t kLargestKeyStore = std::size_t{1} << 31;

void AppendKeyNumber(ByteBuffer& key, std::uint64_t v) {
  for (; v >= 0x80; v >>= 7) key.push_back(static_cast<char>((v & 0x7F) | 0x80));
  key.push_back(static_cast<char>(v));
}

// A stretch of bytes in a key, its length in front so that no two keys read alike.
void AppendKeyBytes(ByteBuffer& key, const ByteBuffer& bytes, std::size_t from, std::size_t to) {
  AppendKeyNumber(key, to - from);
  key.append(bytes.data() + from, to - from);
}

// A hash of a key, eight bytes at a time.
std::uint64_t KeyHash(const char* p, std::size_t n, bool parts) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ (n << 1) ^ static_cast<std::uint64_t>(parts);
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  std::uint64_t w = 0;
  std::memcpy(&w, p, n);
  h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 29);
}

// The class of the key of n bytes at key: an earlier one, or a new one (added) that the next
// copyable record stands for.
std::uint32_t FindRecordClass(BinOut& out, const char* key, std::size_t n, bool parts, bool& added) {
  auto& slots = out.ClassSlots;
  if (out.Classes.size() * 2 >= slots.size()) {
    std::vector<std::uint64_t> grown(slots.empty() ? 4096 : slots.size() * 2, 0);
    const std::size_t mask = grown.size() - 1;
    for (const std::uint64_t slot : slots) {
      if (slot == 0) continue;
      std::size_t i = (slot >> 32) & mask;
      while (grown[i] != 0) i = (i + 1) & mask;
      grown[i] = slot;
    }
    slots = std::move(grown);
  }
  const std::uint64_t hash = KeyHash(key, n, parts) & 0xFFFFFFFFull;
  const std::uint64_t high = hash << 32;
  const std::size_t mask = slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t slot = slots[i];
    if (slot == 0) {
      added = true;
      const auto number = static_cast<std::uint32_t>(out.Classes.size());
      out.Classes.push_back({static_cast<std::uint32_t>(out.KeyStore.size()), static_cast<std::uint32_t>(n),
                             static_cast<std::uint32_t>(out.Copyables.size()), parts});
      out.KeyStore.append(key, n);
      slots[i] = high | (number + 1);
      return number;
    }
    if ((slot & 0xFFFFFFFF00000000ull) != high) continue;
    const auto number = static_cast<std::uint32_t>(slot) - 1;
    const auto& c = out.Classes[number];
    if (c.KeyLength == n && c.Parts == parts && std::memcmp(out.KeyStore.data() + c.KeyAt, key, n) == 0) {
      added = false;
      return number;
    }
  }
}

}  // namespace

namespace {

static_assert(sizeof(Common::Guid) == 16 && std::is_trivially_copyable_v<Common::Guid>);
constexpr std::uint32_t kNoGuidPlace = 0xFFFFFFFFu;
// A slot whose entry was taken back with its record: looked past, and free to take.
constexpr std::uint32_t kTakenBackGuid = 0xFFFFFFFFu;
// A copy chunk takes 2 to 6 bytes: a run of one Guid is left in its literal chunk.
constexpr std::size_t kShortestGuidRun = 2;
// Slot values are 32-bit places + 1: the Guids past this place are not indexed (so not copied).
constexpr std::size_t kLargestGuidPlace = 0xFFFFFFF0u;

std::size_t GuidSlotOf(const Common::Guid& g, std::size_t mask) {
  std::uint64_t a, b;
  std::memcpy(&a, g.ToByteArray().data(), 8);
  std::memcpy(&b, g.ToByteArray().data() + 8, 8);
  std::uint64_t h = (a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
  return static_cast<std::size_t>(h ^ (h >> 32)) & mask;
}

// The place of g in the writer's history (its first), or kNoGuidPlace. At a miss, `free` is the
// slot that an entry for g takes.
std::uint32_t FindGuidPlace(const BinOut& out, const Common::Guid& g, std::size_t& free) {
  const auto& slots = out.GuidSlots;
  const std::size_t mask = slots.size() - 1;
  const std::size_t size = out.GuidHistory.size();
  free = SIZE_MAX;
  for (std::size_t i = GuidSlotOf(g, mask);; i = (i + 1) & mask) {
    const std::uint32_t slot = slots[i];
    if (slot == 0) {
      if (free == SIZE_MAX) free = i;
      return kNoGuidPlace;
    }
    if (slot == kTakenBackGuid) {
      if (free == SIZE_MAX) free = i;
      continue;
    }
    const std::uint32_t place = slot - 1;
    if (place < size && out.GuidHistory[place] == g) return place;
  }
}

// Rolls the history back to its first `size` Guids, taking their entries out of the index, so
// that every entry names the first place of its Guid in the history (what is looked up does
// not depend on the index's size, nor so on what the writer wrote before).
void TakeBackGuids(BinOut& out, std::size_t size) {
  if (!out.GuidSlots.empty()) {
    const std::size_t mask = out.GuidSlots.size() - 1;
    for (std::size_t place = size; place < out.GuidHistory.size(); ++place) {
      for (std::size_t i = GuidSlotOf(out.GuidHistory[place], mask); out.GuidSlots[i] != 0; i = (i + 1) & mask) {
        if (out.GuidSlots[i] == place + 1) {
          out.GuidSlots[i] = kTakenBackGuid;
          break;
        }
      }
    }
  }
  out.GuidHistory.resize(size);
}

// Makes the index twice as large (at least 4096 slots), from the history.
void GrowGuidIndex(BinOut& out) {
  out.GuidSlots.assign(out.GuidSlots.empty() ? 4096 : out.GuidSlots.size() * 2, 0);
  out.GuidSlotsUsed = 0;
  const std::size_t size = out.GuidHistory.size();
  for (std::size_t place = 0; place < size && place < kLargestGuidPlace; ++place) {
    std::size_t free = 0;
    if (FindGuidPlace(out, out.GuidHistory[place], free) != kNoGuidPlace) continue;
    ++out.GuidSlotsUsed;
    out.GuidSlots[free] = static_cast<std::uint32_t>(place + 1);
  }
}

}  // namespace

void BinOut::EndOnce(const OnceMark& m) {
  // Only a record that reads back alone to an equal one may be copied or copy: no record shared
  // in the graph and no type defined inside it.
  const std::size_t at = m.Tag + 1;
  const std::size_t n = Bytes.size() - at;
  if (!CopyEqualRecords || SharedWritten != m.Shared || Types.size() != m.Types || n < kSmallestCopyable ||
      n > kLargestCopyable || KeyStore.size() > kLargestKeyStore) {
    Parts.resize(m.Parts);
    return;
  }
  // A record with no record of a class inside is its own key; else the key is made in Key.
  const bool parts = Parts.size() > m.Parts;
  if (parts) {
    Key.clear();
    std::size_t from = at;
    for (std::size_t i = m.Parts; i < Parts.size(); ++i) {
      AppendKeyBytes(Key, Bytes, from, Parts[i].Begin);
      AppendKeyNumber(Key, Parts[i].Class);
      from = Parts[i].End;
    }
    AppendKeyBytes(Key, Bytes, from, Bytes.size());
    Parts.resize(m.Parts);
  }
  bool added = false;
  const std::uint32_t number =
      parts ? FindRecordClass(*this, Key.data(), Key.size(), true, added) : FindRecordClass(*this, Bytes.data() + at, n, false, added);
  const std::uint32_t earlier = Classes[number].Copy;
  const std::uint64_t cost = n + (CopyCost - m.Cost);
  // A copy is made only while the reader's bound on the bytes it reads again allows it.
  if (!added && m.Cost + Copyables[earlier] <= Limits::CopyFactor * (m.Tag - RootAt)) {
    // The records inside were never seen by the reader: they are not copyable. None of them
    // stands for a class: each is of a class older than this record, as the earlier record of
    // this record's class holds records of the same classes.
    Copyables.resize(m.Copyables);
    CopyCost = m.Cost + Copyables[earlier];
    // The reader adds no Guids from the bytes of a copy.
    TakeBackGuids(*this, m.Guids);
    Bytes.resize(m.Tag);
    Byte(4);
    VarUInt(earlier);
    Parts.push_back({m.Tag, Bytes.size(), number});
    return;
  }
  Bytes[m.Tag] = 5;
  Copyables.push_back(cost);
  Parts.push_back({m.Tag, Bytes.size(), number});
}

void BinOut::GuidList(const Common::Guid* v, std::size_t n) {
  VarUInt(n);
  if (!CopyGuidRuns) {
    Put(v, 16 * n);
    return;
  }
  std::size_t literal = 0;  // where the literal run not yet written starts
  auto writeLiterals = [&](std::size_t end) {
    if (end == literal) return;
    VarUInt((end - literal) << 1);
    Put(v + literal, 16 * (end - literal));
  };
  for (std::size_t i = 0; i < n;) {
    if ((GuidSlotsUsed + 1) * 2 > GuidSlots.size()) GrowGuidIndex(*this);
    std::size_t free = 0;
    const std::uint32_t from = FindGuidPlace(*this, v[i], free);
    if (from != kNoGuidPlace) {
      // The run goes on while the Guids after it follow in the history too.
      const std::size_t size = GuidHistory.size();
      std::size_t k = 1;
      while (i + k < n && from + k < size && GuidHistory[from + k] == v[i + k]) ++k;
      // A copy is made only while the reader's bound on the bytes it copies allows it.
      if (k >= kShortestGuidRun && CopyCost + 16 * k <= Limits::CopyFactor * (Bytes.size() - RootAt)) {
        writeLiterals(i);
        VarUInt((k << 1) | 1);
        VarUInt(from);
        CopyCost += 16 * k;
        i += k;
        literal = i;
        continue;
      }
    }
    // The reader adds every literal Guid outside copies to its history.
    if (from == kNoGuidPlace && GuidHistory.size() < kLargestGuidPlace) {
      GuidSlotsUsed += GuidSlots[free] == 0 ? 1 : 0;
      GuidSlots[free] = static_cast<std::uint32_t>(GuidHistory.size() + 1);
    }
    GuidHistory.push_back(v[i]);
    ++i;
  }
  writeLiterals(n);
}

void BinIn::GuidList(std::vector<Common::Guid>& v) {
  const std::uint64_t n = VarUInt();
  if (n > Limits::MaxLength) Fail("a count of " + std::to_string(n) + " exceeds the stream");
  v.clear();
  v.reserve(n < 4096 ? static_cast<std::size_t>(n) : 4096);
  while (v.size() < n) {
    const std::uint64_t head = VarUInt();
    const std::uint64_t k = head >> 1;
    if (k == 0) Fail("a chunk of no Guids");
    if (k > n - v.size()) Fail("chunks of more Guids than the list holds");
    const auto at = v.size();
    if ((head & 1) == 0) {
      if (k > Remaining() / 16) Fail("the stream ends early");
      v.resize(at + static_cast<std::size_t>(k));
      Get(v.data() + at, 16 * static_cast<std::size_t>(k));
      if (Copying == 0) GuidHistory.insert(GuidHistory.end(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
      continue;
    }
    const std::uint64_t from = VarUInt();
    if (from > GuidHistory.size() || k > GuidHistory.size() - from) {
      Fail("a copy of Guids " + std::to_string(from) + " to " + std::to_string(from + k) + " that were not read");
    }
    if (16 * k > CopyBudget) Fail("the copies of earlier Guids exceed what the stream may hold");
    CopyBudget -= static_cast<std::size_t>(16 * k);
    const auto first = GuidHistory.begin() + static_cast<std::ptrdiff_t>(from);
    v.insert(v.end(), first, first + static_cast<std::ptrdiff_t>(k));
  }
}

void BinOut::EndLongMember(std::size_t at, std::size_t n) {
  char length[10];
  std::size_t k = 0;
  for (std::uint64_t v = n; ; v >>= 7) {
    if (v < 0x80) {
      length[k++] = static_cast<char>(v);
      break;
    }
    length[k++] = static_cast<char>((v & 0x7F) | 0x80);
  }
  Bytes.insert(at + 1, k - 1, '\0');
  std::memcpy(Bytes.data() + at, length, k);
  // The records of a class inside the value moved up with it.
  for (auto part = Parts.rbegin(); part != Parts.rend() && part->Begin > at; ++part) {
    part->Begin += k - 1;
    part->End += k - 1;
  }
}

const StreamType& BinIn::TypeRef() {
  std::uint64_t k = VarUInt();
  if (k != 0) {
    if (k - 1 >= Types.size()) Fail("a reference to record type " + std::to_string(k - 1) + " that was not defined");
    return Types[static_cast<std::size_t>(k - 1)];
  }
  std::string name = Text();
  const RecordType* rt = RecordRegistry::FindByName(name);
  if (rt == nullptr) Fail("Unknown record type \"" + name + "\"");
  const RecordOps& ops = Detail::OpsOf(*rt);
  const auto& local = ops.Fields().Names;
  StreamType st;
  st.Type = rt;
  std::size_t n = Count();
  st.Names.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    st.Names.push_back(Text());
    if (Version >= 2) {
      const std::uint8_t kind = Byte();
      if (kind > kLastWireKind) Fail("member \"" + st.Names.back() + "\" of an unknown kind " + std::to_string(kind));
      st.Kinds.push_back(kind);
    }
  }
  st.Identity = st.Names.size() == local.size() && (Version < 2 || st.Kinds == ops.Fields().Kinds);
  for (std::size_t i = 0; i < st.Names.size(); ++i) {
    int found = -1;
    for (std::size_t j = 0; j < local.size(); ++j) {
      if (local[j] == st.Names[i]) {
        found = static_cast<int>(j);
        break;
      }
    }
    if (found != static_cast<int>(i)) st.Identity = false;
    st.Local.push_back(found);
  }
  Types.push_back(std::move(st));
  return Types.back();
}

}  // namespace Common::IO::Serialize
