/*
 * Holds the non-template parts of the codec: error texts, the reading of floating-point JSON
 * values, and the type table of the binary form. BinOut::TypeRef writes a type's name and field
 * names at its first use and only a number after that. BinIn::TypeRef rebuilds the table in the
 * same order and maps the stream's fields to the local ones by name.
 */
#include "data_keepers/serialize/Codec.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

namespace Common::IO::Serialize {
namespace Detail {

void ThrowUnregistered(const std::type_info& t) {
  int status = 0;
  char* name = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name != nullptr ? name : t.name();
  // The demangler returns a malloc'd buffer, or null on failure, which free accepts; the text was
  // copied before this.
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

// Besides numbers this takes strings: three names for the non-finite values, which JSON numbers
// cannot express, or a number that fills the whole string. "1.5" reads as 1.5, while "1.5x" leaves
// a character over and ends in the error.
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

void BinOut::TypeRef(const RecordType& rt) {
  auto it = Types.find(&rt);
  if (it != Types.end()) {
    // Zero is kept for a definition, so the type at index 0 is written as 1 and the one at index 4
    // as 5.
    VarUInt(it->second + 1);
    return;
  }
  // Fetched first, so that a type without Ops throws before it takes an index or writes a byte.
  const auto& names = Detail::OpsOf(rt).FieldNames();
  Types.emplace(&rt, static_cast<std::uint32_t>(Types.size()));
  VarUInt(0);
  Text(rt.FullName);
  VarUInt(names.size());
  for (std::string_view n : names) Text(n);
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
  const auto& local = Detail::OpsOf(*rt).FieldNames();
  StreamType st;
  st.Type = rt;
  std::size_t n = Count();
  st.Names.reserve(n);
  for (std::size_t i = 0; i < n; ++i) st.Names.push_back(Text());
  st.Identity = st.Names.size() == local.size();
  for (std::size_t i = 0; i < st.Names.size(); ++i) {
    // -1 stays for a stream field that has no local member of that name.
    int found = -1;
    for (std::size_t j = 0; j < local.size(); ++j) {
      if (local[j] == st.Names[i]) {
        found = static_cast<int>(j);
        break;
      }
    }
    // Identity survives only when count and positions both agree: local X, Y against a stream's Y,
    // X gives Local {1, 0} and false.
    if (found != static_cast<int>(i)) st.Identity = false;
    st.Local.push_back(found);
  }
  Types.push_back(std::move(st));
  return Types.back();
}

}  // namespace Common::IO::Serialize
