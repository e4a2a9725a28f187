/*
 * Reads and writes the single player store as binary records, with game states packed into strings
 * by BinarySerialization. The store converter handles the conquest state and then the journey map;
 * the record converter handles one game state and then its random position and bot memory. Each
 * ReadObj must take the fields in the order its WriteObj put them, and calls CheckRandom before it
 * returns.
 */
#include "offline_host/SingleGameStoreConverters.h"

#include <stdexcept>

#include "data_keepers/serialize/BinarySerialization.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "offline_host/StoredRandom.h"
#include "persistence/binary/BinaryFormatError.h"

namespace Torvane::OfflineHost {

namespace {
using CommonsEntity::CoreGame::ServerGameState;
using Utils::Serializable::BinarySerialization;

template <class R>
std::shared_ptr<R> Unpack(const std::optional<std::string>& text) {
  if (!text) return nullptr;
  return BinarySerialization::Deserialization<std::shared_ptr<R>>(*text, true);
}

// A position no stream could have reached is a damaged file, not a match to resume.
void CheckRandom(const SingleStoredGameState& record) {
  if (!record.RandomPosition) return;
  try {
    PositionOf(*record.RandomPosition);
  } catch (const std::invalid_argument& e) {
    // Reported as a malformed file, with the message kept; other kinds of exception pass through
    // unchanged.
    throw Persistence::BinaryFormatError(e.what());
  }
}
}  // namespace

void SingleGameStoreConverter::WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteString(BinarySerialization::Serialization(value->ConquestStoredState, true));
  writer.WriteDict<std::string, std::shared_ptr<SingleStoredGameState>>(value->JourneyStoredState);
}

SingleGameStoreConverter::Ptr SingleGameStoreConverter::ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) {
  auto conquest = Unpack<SingleStoredGameState>(reader.ReadString());
  // A missing or null conquest becomes a default record, so CheckRandom can dereference it and the
  // store does not receive null.
  if (!conquest) conquest = std::make_shared<SingleStoredGameState>();
  CheckRandom(*conquest);
  // Read into a local first: if the dictionary read throws, populate still holds its old values.
  SingleGameStoreAdapter::JourneyMap journeys;
  reader.ReadDict<std::string, std::shared_ptr<SingleStoredGameState>>(journeys);
  populate->ConquestStoredState = std::move(conquest);
  populate->JourneyStoredState = std::move(journeys);
  return populate;
}

void SingleStoredGameStateConverter::WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) {
  writer.WriteString(BinarySerialization::Serialization(value->State, true));
  // The second string reuses the record type but leaves State out, since the first string already
  // holds it.
  auto rest = std::make_shared<SingleStoredGameState>();
  rest->RandomPosition = value->RandomPosition;
  rest->BotsMemory = value->BotsMemory;
  writer.WriteString(BinarySerialization::Serialization(rest, true));
}

SingleStoredGameStateConverter::Ptr SingleStoredGameStateConverter::ReadObj(Persistence::BinaryDataReader& reader,
                                                                            Ptr populate) {
  populate->State = Unpack<ServerGameState>(reader.ReadString());
  // Cleared first because a version 1 record has no second string, and a reused object would keep
  // its earlier values.
  populate->RandomPosition = nullptr;
  populate->BotsMemory.clear();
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
