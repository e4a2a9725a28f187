/*
 * Implements the read-only JSON view on top of nlohmann::ordered_json, which stays confined to
 * this source. A view holds an untyped pointer to a library value; At turns it back into a
 * reference, and the accessors check the kind before reading. JsonDocument parses the text and
 * owns the values, so views are usable only while it lives.
 */
#include "data_keepers/serialize/JsonValue.h"

#include <nlohmann/json.hpp>

#include "data_keepers/serialize/Codec.h"

namespace Common::IO::Serialize {

namespace {

using Library = nlohmann::ordered_json;
// The members of an object in order, as the vector the ordered map is.
using Members = Library::object_t::Container;

// Returned as the underlying vector because the ordered map's own at() looks up by key, while the
// callers need at() by position. They check for an object first.
const Members& MembersOf(const Library& j) { return j.get_ref<const Library::object_t&>(); }

// A view without a node shares one static null value, so the accessors need no null test of their
// own.
const Library& At(const void* node) {
  static const Library null;
  return node == nullptr ? null : *static_cast<const Library*>(node);
}

[[noreturn]] void WrongKind(const Library& j, const char* expected) {
  throw SerializationError(std::string("expected ") + expected + ", found " + j.type_name());
}

}  // namespace

struct JsonDocument::Value {
  Library Root;
};

Json::Kind Json::kind() const {
  switch (At(node_).type()) {
    case Library::value_t::object: return Kind::Object;
    case Library::value_t::array: return Kind::Array;
    case Library::value_t::string: return Kind::String;
    case Library::value_t::boolean: return Kind::Boolean;
    case Library::value_t::number_integer: return Kind::Integer;
    case Library::value_t::number_unsigned: return Kind::Unsigned;
    case Library::value_t::number_float: return Kind::Float;
    // Also takes in the library's remaining kinds, such as binary.
    default: return Kind::Null;
  }
}

std::string Json::dump() const { return At(node_).dump(); }

std::size_t Json::size() const {
  const Library& j = At(node_);
  // Scalars count as 0, where the library would say 1, so begin() equals end() for them and a loop
  // does nothing.
  return j.is_object() || j.is_array() ? j.size() : 0;
}

bool Json::contains(std::string_view key) const {
  const Library& j = At(node_);
  return j.is_object() && j.contains(key);
}

Json Json::operator[](std::size_t index) const {
  const Library& j = At(node_);
  // An index past the end makes at() throw std::out_of_range, not SerializationError.
  if (j.is_array()) return Json(&j.get_ref<const Library::array_t&>().at(index));
  if (j.is_object()) return Json(&MembersOf(j).at(index).second);
  WrongKind(j, "an object or an array");
}

const std::string& Json::const_iterator::key() const {
  const Library& j = At(owner_->node_);
  if (!j.is_object()) WrongKind(j, "an object");
  return MembersOf(j).at(index_).first;
}

// A linear search by exact name. The iterator keeps the address of this view, so the view itself
// must outlive it, not just the document.
Json::const_iterator Json::find(std::string_view key) const {
  const Library& j = At(node_);
  if (!j.is_object()) return end();
  const Members& members = MembersOf(j);
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].first == key) return const_iterator(this, i);
  }
  return end();
}

bool Json::GetBool() const {
  const Library& j = At(node_);
  if (!j.is_boolean()) WrongKind(j, "true or false");
  return j.get<bool>();
}

std::int64_t Json::GetInt64() const {
  const Library& j = At(node_);
  if (!j.is_number()) WrongKind(j, "a number");
  // Any number kind is converted without a range check, and a fraction is cut off: 2.7 reads as 2.
  // Callers that care must look at kind() first.
  return j.get<std::int64_t>();
}

std::uint64_t Json::GetUInt64() const {
  const Library& j = At(node_);
  if (!j.is_number()) WrongKind(j, "a number");
  return j.get<std::uint64_t>();
}

double Json::GetDouble() const {
  const Library& j = At(node_);
  if (!j.is_number()) WrongKind(j, "a number");
  return j.get<double>();
}

const std::string& Json::GetString() const {
  const Library& j = At(node_);
  if (!j.is_string()) WrongKind(j, "a string");
  return j.get_ref<const std::string&>();
}

// Allocates a Value at once, so Root() of a document that was never parsed shows null.
JsonDocument::JsonDocument() : value_(std::make_unique<Value>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Value to delete
// it.
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

JsonDocument JsonDocument::Parse(std::string_view text) {
  // Checked before parsing, so overlong text costs no parsing work.
  if (text.size() > Limits::MaxLength) throw SerializationError("JSON text longer than the limit");
  JsonDocument doc;
  try {
    // Comments ("//" to the line end, "/* */") are skipped: settings files are edited by hand.
    doc.value_->Root = Library::parse(
        text,
        [](int depth, Library::parse_event_t, Library&) {
          // Throwing stops the parse at once; returning false would only drop the value and carry
          // on.
          if (depth > Limits::MaxDepth) throw SerializationError("the text nests too deeply");
          return true;
        },
        /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Library::exception& e) {
    throw SerializationError(std::string("Malformed JSON: ") + e.what());
  }
  return doc;
}

// The root sits on the heap, so views stay valid when the document is moved. A moved-from document
// has no Value, and Root() must not be called on it.
Json JsonDocument::Root() const { return Json(&value_->Root); }

}  // namespace Common::IO::Serialize
