#pragma once
// The file of the single-player save store: the single-player slot as one packed object-graph
// text of the whole stored record, then the journey slots by level id, each a record of its own.
// The texts keep the tables' freed slots, so that a resumed match plays on as the live one.
// The state texts are read back with the object-graph reader's type allow-list and bounds; a
// stored random position that no stream could have written fails the read like a torn text, so
// the persistence service sets the file aside and the store reads as empty.
#include <cstdint>
#include <memory>
#include <string>

#include "model/logs/SingleStoredGameState.h"
#include "persistence/adapters/GameConverterTable.h"
#include "persistence/binary/ClassConverter.h"

namespace Torvane::OfflineHost {

class SingleGameStoreAdapter;

// The texts the file holds of one record, packed where the record was made (the Loader thread
// of a running match), so that the per-frame save on the main thread only copies them: the
// whole record for the single-player slot, the state and the rest for a journey slot.
struct PackedStoredGame {
  const CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState* Record = nullptr;
  std::string Whole;
  std::string State;
  std::string Rest;

  // The texts the record's slot needs (by the state's game type).
  static std::shared_ptr<const PackedStoredGame> Pack(
      const std::shared_ptr<CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState>& record);
};

class SingleGameStoreConverter final : public Persistence::ClassConverter<std::shared_ptr<SingleGameStoreAdapter>> {
 public:
  using Ptr = std::shared_ptr<SingleGameStoreAdapter>;
  std::uint8_t WriteVersion() const override { return 1; }
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};

// Version 1 held the state text alone; version 2 appends the packed text of the rest of the
// record (the random position and the bots' memory: the record without its state).
class SingleStoredGameStateConverter final
    : public Persistence::ClassConverter<
          std::shared_ptr<CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState>> {
 public:
  using Ptr = std::shared_ptr<CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState>;
  std::uint8_t WriteVersion() const override { return 2; }
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};

TORVANE_GAME_CONVERTER(SingleGameStoreConverter, 24);
TORVANE_GAME_CONVERTER(SingleStoredGameStateConverter, 28);

}  // namespace Torvane::OfflineHost
