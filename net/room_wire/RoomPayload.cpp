/*
 * Unpacks received text under a size limit, cuts long texts into numbered parts and joins parts
 * back into one text. PartsCollector keeps two containers in step: a map from request id to the
 * parts held so far, and a queue of the same ids in order of arrival, from which the oldest is
 * dropped when a new text finds no room. Text and parts that fail their checks raise
 * RoomWireError. The last two methods turn a match state into the text its carrier holds and back.
 */
#include "room_wire/RoomPayload.h"

#include <algorithm>
#include <cmath>

#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/CompressString.h"
#include "model/state/game/GameState.h"

namespace Torvane::RoomWire {

using Utils::Serializable::CompressString;

std::string UnpackCapped(std::string_view text, std::int32_t cap) {
  if (text.empty()) return {};
  if (text.front() == '{' || text.front() == '[') {
    // Plain text declares no count, so its own length is held to the limit.
    if (text.size() > static_cast<std::size_t>(cap)) throw RoomWireError("payload above the limit");
    return std::string(text);
  }
  // The first eight Base64 characters hold the 4-byte count (and two bytes of the stream).
  if (text.size() < 8) throw RoomWireError("packed payload too short");
  std::string head;
  try {
    head = CompressString::FromBase64(text.substr(0, 8));
  } catch (const std::exception&) {
    throw RoomWireError("packed payload is not Base64");
  }
  const auto* b = reinterpret_cast<const unsigned char*>(head.data());
  const std::int32_t count = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                                       (static_cast<std::uint32_t>(b[2]) << 16) |
                                                       (static_cast<std::uint32_t>(b[3]) << 24));
  // A count with its top bit set reads as negative and is refused too; the bytes 00 04 00 00 give
  // 1024.
  if (count < 0 || count > cap) throw RoomWireError("packed payload declares " + std::to_string(count) + " bytes");
  try {
    return CompressString::Decompress(text);
  } catch (const std::exception& e) {
    throw RoomWireError(std::string("packed payload: ") + e.what());
  }
}

std::vector<NetworkDataPart> SplitStrData(std::string_view text, std::size_t partLength) {
  std::vector<NetworkDataPart> parts;
  if (text.empty() || partLength == 0) return parts;
  // Rounds up: 150000 characters at 65536 a part give 3 parts, the last of 18928.
  const std::size_t n = (text.size() + partLength - 1) / partLength;
  const auto id = Common::Guid::NewGuid();
  parts.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    NetworkDataPart p;
    p.IdRequest = id;
    p.Id = static_cast<std::int32_t>(i);
    p.Count = static_cast<std::int32_t>(n);
    p.Data = std::string(i + 1 == n ? text.substr(i * partLength) : text.substr(i * partLength, partLength));
    parts.push_back(std::move(p));
  }
  return parts;
}

std::string CombineNetworkData(std::vector<NetworkDataPart>& parts) {
  std::stable_sort(parts.begin(), parts.end(), [](const NetworkDataPart& a, const NetworkDataPart& b) { return a.Id < b.Id; });
  std::string text;
  for (const auto& p : parts) text += p.Data.value_or("");
  return text;
}

// The id must not refer to a key stored in either container, since erasing would destroy or move
// it while it is still being compared.
void PartsCollector::Drop(const Common::Guid& id) {
  open_.erase(id);
  order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
}

std::optional<std::string> PartsCollector::Add(const NetworkDataPart& part) {
  if (part.Count < 1 || part.Count > kMaxParts) {
    Drop(part.IdRequest);
    throw RoomWireError("part count " + std::to_string(part.Count) + " out of range");
  }
  if (part.Id < 0 || part.Id >= part.Count) {
    Drop(part.IdRequest);
    throw RoomWireError("part index out of its count");
  }
  auto it = open_.find(part.IdRequest);
  if (it == open_.end()) {
    if (open_.size() >= kOpenTexts) {
      open_.erase(order_.front());
      order_.pop_front();
    }
    it = open_.emplace(part.IdRequest, Text{part.Count, 0, {}}).first;
    order_.push_back(part.IdRequest);
  }
  Text& t = it->second;
  const std::string& data = part.Data ? *part.Data : std::string();
  // At 65536 bytes each, 256 parts fill kMaxUnpacked exactly, and one more byte is refused.
  if (t.Count != part.Count || t.Parts.count(part.Id) != 0 ||
      t.Bytes + data.size() > static_cast<std::size_t>(kMaxUnpacked)) {
    Drop(part.IdRequest);
    throw RoomWireError("inconsistent or oversized parts");
  }
  t.Bytes += data.size();
  t.Parts.emplace(part.Id, data);
  // The indexes held are distinct and below Count, so holding Count of them means that none is
  // missing.
  if (static_cast<std::int32_t>(t.Parts.size()) < t.Count) return std::nullopt;
  std::string text;
  text.reserve(t.Bytes);
  // The map is ordered by index, so the order of arrival does not matter here.
  for (auto& [index, slice] : t.Parts) text += slice;
  // This ends the life of t, so the text has to be joined first.
  Drop(part.IdRequest);
  return text;
}

}  // namespace Torvane::RoomWire

namespace Torvane::CommonsEntity::NetworkCommunication::RoomEntities {

using Utils::Serializable::BinarySerialization;

void NetworkGameState::Set(const std::shared_ptr<CoreGame::GameState>& state) {
  StrGS = BinarySerialization::Serialization(state, true);
}

std::shared_ptr<CoreGame::GameState> NetworkGameState::Get() const {
  if (!StrGS || StrGS->empty()) throw std::invalid_argument("no match state");
  return BinarySerialization::Deserialization<CoreGame::GameState>(*StrGS, true);
}

}  // namespace Torvane::CommonsEntity::NetworkCommunication::RoomEntities
