/*
 * Reads a record whose type is known only at run time. The text is unpacked if needed and parsed,
 * a leading "$type" member may replace the declared type with a registered subclass, and the
 * instance made by that type's creator is filled through its engines.
 */
#include "data_keepers/serialize/JsonSerialization.h"

namespace Torvane::Utils::Serializable {
namespace Detail {

using Common::IO::Serialize::Limits;
using Common::IO::Serialize::SerializationError;

Common::IO::Serialize::JsonDocument ParseJson(std::string_view text) {
  return Common::IO::Serialize::JsonDocument::Parse(text);
}

// Needs non-empty data, since front() on an empty view is undefined; both callers answer empty
// text before coming here.
std::string Unpack(std::string_view data) {
  if (data.front() == '{' || data.front() == '[' || data == "null") return std::string(data);
  return CompressString::Decompress(data);
}

}  // namespace Detail

std::shared_ptr<void> JsonSerialization::Deserialization(std::string_view data,
                                                         const Common::IO::Serialize::RecordType& type,
                                                         const Common::IO::Serialize::RecordType** runtimeType) {
  using namespace Common::IO::Serialize;
  // Cleared first, so that a null answer or an exception leaves no stale type with the caller.
  if (runtimeType != nullptr) *runtimeType = nullptr;
  if (data.empty()) return nullptr;
  std::string text = Detail::Unpack(data);
  // Must stay alive while j is in use: the view points into this document.
  JsonDocument doc = Detail::ParseJson(text);
  Json j = doc.Root();
  if (j.is_null()) return nullptr;
  if (!j.is_object()) Common::IO::Serialize::Detail::JsonKindError(j, "an object");
  const RecordType* rt = &type;
  // Only the first member is looked at, so a "$type" further on does not select the type here.
  if (!j.empty() && j.begin().key() == "$type") {
    if (!j.begin().value().is_string()) throw SerializationError("\"$type\" must be a string");
    const auto& name = j.begin().value().get_ref<const std::string&>();
    rt = RecordRegistry::FindByName(name);
    if (rt == nullptr) throw SerializationError("Unknown \"$type\" \"" + name + "\"");
    // The caller gets an untyped pointer, so a registered but unrelated type has to be refused
    // before an instance is made.
    if (!rt->IsA(type)) {
      throw SerializationError("\"$type\" \"" + name + "\" does not fit the declared type \"" + type.FullName + "\"");
    }
  }
  if (rt->Create == nullptr) throw SerializationError("Cannot create an instance of abstract type \"" + rt->FullName + "\"");
  std::shared_ptr<void> obj = rt->Create();
  const RecordOps& ops = Common::IO::Serialize::Detail::OpsOf(*rt);
  JsonIn in;
  in.CountObject();
  ops.ReadJson(obj.get(), j, in);
  // The optional hook runs last, when the members have been read.
  if (ops.AfterRead != nullptr) ops.AfterRead(obj.get());
  if (runtimeType != nullptr) *runtimeType = rt;
  return obj;
}

}  // namespace Torvane::Utils::Serializable
