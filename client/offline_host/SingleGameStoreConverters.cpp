/*
 * Turns the store and its records into file strings and back. Writing prefers texts packed
 * beforehand by Pack and serializes on the spot when there are none for the record. The
 * single-player slot is one string, while a journey record is two, the state and then the rest, so
 * readers must take them in that order. Reading checks the stored random position of each record
 * before it is accepted.
 */
#include "offline_host/SingleGameStoreConverters.h"

#include <stdexcept>

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/game/GameInfoEntity.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "offline_host/StoredRandom.h"
#include "persistence/binary/BinaryFormatError.h"

namespace Torvane::OfflineHost {

namespace {
using CommonsEntity::CoreGame::ServerGameState;
using Utils::Serializable::BinarySerialization;

template <class R>
std::shared_ptr<R> Unpack(const std::optional<std::string>& text) {
  // An absent text gives null, and the callers decide what stands in for it.
  if (!text) return nullptr;
  return BinarySerialization::Deserialization<std::shared_ptr<R>>(*text, true);
}

// A position no stream could have reached is a damaged file, not a match to resume.
void CheckRandom(const SingleStoredGameState& record) {
  if (!record.RandomPosition) return;
  try {
    // Called for its exception alone; the position is thrown away. The exception is translated so
    // that a bad position surfaces as a format error of the file.
    PositionOf(*record.RandomPosition);
  } catch (const std::invalid_argument& e) {
    throw Persistence::BinaryFormatError(e.what());
  }
}
// State stays null in the copy, since a journey slot writes the state as a string of its own.
std::shared_ptr<SingleStoredGameState> RestOf(const SingleStoredGameState& record) {
  auto rest = std::make_shared<SingleStoredGameState>();
  rest->RandomPosition = record.RandomPosition;
  rest->BotsMemory = record.BotsMemory;
  return rest;
}

// The record's texts as packed beforehand when they were packed for this record, else now.
const PackedStoredGame* PackedFor(const SingleStoredGameState& record) {
  // The pointer handed back is owned by the store's list, so it holds only until that list
  // changes.
  const auto& packed = SingleGameStoreAdapter::PackedOf(record);
  return packed && packed->Record == &record ? packed.get() : nullptr;
}
}  // namespace

// Fills either State and Rest or Whole, and the writers take an empty string as "not packed for
// this slot". A record without a state or GameInfo is packed as Whole. The record itself must not
// be null.
std::shared_ptr<const PackedStoredGame> PackedStoredGame::Pack(const std::shared_ptr<SingleStoredGameState>& record) {
  auto packed = std::make_shared<PackedStoredGame>();
  packed->Record = record.get();
  if (record->State && record->State->GameInfo &&
      record->State->GameInfo->TypeGame == CommonsEntity::CoreGame::Enums::GameTypeEnum::Journey) {
    packed->State = BinarySerialization::SerializationKeepingSlots(record->State, true);
    packed->Rest = BinarySerialization::SerializationKeepingSlots(RestOf(*record), true);
  } else {
    packed->Whole = BinarySerialization::SerializationKeepingSlots(record, true);
  }
  return packed;
}

void SingleGameStoreConverter::WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) {
  const auto& conquest = value->ConquestStoredState;
  const PackedStoredGame* packed = conquest ? PackedFor(*conquest) : nullptr;
  if (packed && !packed->Whole.empty()) {
    writer.WriteString(packed->Whole);
  } else {
    writer.WriteString(BinarySerialization::SerializationKeepingSlots(conquest, true));
  }
  writer.WriteDict<std::string, std::shared_ptr<SingleStoredGameState>>(value->JourneyStoredState);
}

SingleGameStoreConverter::Ptr SingleGameStoreConverter::ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) {
  auto conquest = Unpack<SingleStoredGameState>(reader.ReadString());
  // A null text becomes an empty record, so the slot can be dereferenced after a read.
  if (!conquest) conquest = std::make_shared<SingleStoredGameState>();
  CheckRandom(*conquest);
  SingleGameStoreAdapter::JourneyMap journeys;
  reader.ReadDict<std::string, std::shared_ptr<SingleStoredGameState>>(journeys);
  // Both slots are assigned after everything was read and checked, so a throw above leaves them as
  // they were.
  populate->ConquestStoredState = std::move(conquest);
  populate->JourneyStoredState = std::move(journeys);
  return populate;
}

void SingleStoredGameStateConverter::WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) {
  const PackedStoredGame* packed = PackedFor(*value);
  if (packed && !packed->State.empty()) {
    writer.WriteString(packed->State);
    writer.WriteString(packed->Rest);
    return;
  }
  writer.WriteString(BinarySerialization::SerializationKeepingSlots(value->State, true));
  writer.WriteString(BinarySerialization::SerializationKeepingSlots(RestOf(*value), true));
}

SingleStoredGameStateConverter::Ptr SingleStoredGameStateConverter::ReadObj(Persistence::BinaryDataReader& reader,
                                                                            Ptr populate) {
  populate->State = Unpack<ServerGameState>(reader.ReadString());
  // Cleared first because a version 1 record has nothing to overwrite them with, and populate may
  // carry older values.
  populate->RandomPosition = nullptr;
  populate->BotsMemory.clear();
  // Version 1 has no second string; reading one there would consume data that belongs to whatever
  // follows.
  if (ReadVersion >= 2) {
    if (auto rest = Unpack<SingleStoredGameState>(reader.ReadString())) {
      populate->RandomPosition = std::move(rest->RandomPosition);
      populate->BotsMemory = std::move(rest->BotsMemory);
    }
  }
  CheckRandom(*populate);
  return populate;
}

}  // namespace Torvane::OfflineHost
