#pragma once
// Parameter 0 of the room wire: a record as JSON with type names, packed; the parts a long text
// travels in and their collection; the checks that bound what a peer can make a reader hold.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data_keepers/serialize/JsonSerialization.h"
#include "room_wire/RoomRecords.h"

namespace Torvane::RoomWire {

// A payload or part that breaks the wire's rules (size, parts, JSON, type).
class RoomWireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest unpacked text a reader accepts; a packed text that declares more is refused
// before anything is inflated.
inline constexpr std::int32_t kMaxUnpacked = 16 * 1024 * 1024;
// The part length the server splits long texts into, and the most parts one text may have.
inline constexpr std::size_t kPartLength = 64 * 1024;
inline constexpr std::int32_t kMaxParts = 512;

// The plain JSON text of a payload: an empty text stays empty, "{" or "[" is plain already,
// anything else is unpacked after its declared byte count is checked against `cap`.
std::string UnpackCapped(std::string_view text, std::int32_t cap = kMaxUnpacked);

// The packed JSON text (type names on) of a record.
template <class T>
std::string WriteRecord(const T& record) {
  return Utils::Serializable::JsonSerialization::Serialization(record, false, true, true);
}

// The record of a payload as T or a class derived from it; null for an empty text. Throws
// RoomWireError for anything else.
template <class T>
std::shared_ptr<T> ReadRecord(std::string_view text) {
  try {
    const std::string plain = UnpackCapped(text);
    if (plain.empty()) return nullptr;
    return Utils::Serializable::JsonSerialization::Deserialization<T>(plain);
  } catch (const RoomWireError&) {
    throw;
  } catch (const std::exception& e) {
    throw RoomWireError(std::string("unreadable payload: ") + e.what());
  }
}

using CommonsEntity::NetworkCommunication::RoomEntities::NetworkDataPart;

// The parts of a text of `partLength` characters each (the last takes the rest), sharing one
// new request id; none for an empty text.
std::vector<NetworkDataPart> SplitStrData(std::string_view text, std::size_t partLength = kPartLength);
// Sorts the parts by Id and joins their Data.
std::string CombineNetworkData(std::vector<NetworkDataPart>& parts);

// Collects the parts of texts by request id: a text is complete when all its parts are in.
// Parts of several texts may interleave. A part with a count outside 1..kMaxParts, an index
// outside its count, a count that differs from the first part's, a repeated index or a text
// above kMaxUnpacked throws RoomWireError and drops that text's parts; at most kOpenTexts texts
// are collected at once (a new one drops the oldest).
class PartsCollector {
 public:
  static constexpr std::size_t kOpenTexts = 8;
  // The whole text once the part completes it.
  std::optional<std::string> Add(const NetworkDataPart& part);
  void Clear() {
    open_.clear();
    order_.clear();
  }
  std::size_t Open() const { return open_.size(); }

 private:
  struct Text {
    std::int32_t Count = 0;
    std::size_t Bytes = 0;
    std::map<std::int32_t, std::string> Parts;
  };
  void Drop(const Common::Guid& id);
  std::map<Common::Guid, Text> open_;
  std::deque<Common::Guid> order_;
};

}  // namespace Torvane::RoomWire
