#pragma once
// The single-player matches the player can resume: one slot for the last match of game type
// Singleplayer (local matches and conquest share it) and one slot per journey level, offered
// the authoritative state at each planning phase and kept on disk by the persistence service.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameAdapter.h"
#include "data_keepers/OrderedDictionary.h"
#include "model/enums/GameTypeEnum.h"
#include "model/logs/SingleStoredGameState.h"

namespace Torvane::OfflineHost {

using CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState;
using CommonsEntity::SingleStoredGameStateEntities::StoredRandomPosition;

struct PackedStoredGame;

class SingleGameStoreAdapter : public Core::GameAdapter {
 public:
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using JourneyMap = Common::DataKeepers::OrderedDictionary<std::string, std::shared_ptr<SingleStoredGameState>>;

  SingleGameStoreAdapter();

  // The single-player slot; a record without State stands for an empty slot.
  std::shared_ptr<SingleStoredGameState> ConquestStoredState;
  // One record per journey level, by journey id (chapter id, ":", level id).
  JourneyMap JourneyStoredState;

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;

  bool IsExistConquestState() const;
  const std::shared_ptr<SingleStoredGameState>& GetConquestGameState() const { return ConquestStoredState; }
  std::string GetConquestGameTitle() const;
  bool IsExistJourneyState(const std::string& journeyId) const;
  // std::out_of_range for a key that is not in the map (ask IsExistJourneyState first).
  const std::shared_ptr<SingleStoredGameState>& GetJourneyGameState(const std::string& journeyId) const;
  std::string GetJourneyGameTitle(const std::string& journeyId) const;

  // Stores the state (kept as given, so the caller hands over a copy), or ignores it, by game
  // type, turn and journey id.
  void SaveState(std::shared_ptr<ServerGameState> state);
  // The same for a whole record: the state with where the match's random stream stood and what
  // its bots remember; `packed` holds its file texts when they were packed beforehand.
  void SaveRecord(std::shared_ptr<SingleStoredGameState> record, std::shared_ptr<const PackedStoredGame> packed = nullptr);
  // The texts packed beforehand for a stored record, or null.
  static const std::shared_ptr<const PackedStoredGame>& PackedOf(const SingleStoredGameState& record);
  static bool IsSaveJourneyGameState(const ServerGameState& state);
  static bool IsSaveConquestGameState(const ServerGameState& state);
  void RemoveAllStoredGame();
  // Empties the one slot of a finished match: the single-player slot for Singleplayer, the
  // level's slot for Journey; the other slots stay (another type, or a journey without an id,
  // changes nothing). Marks the store dirty when a slot was emptied.
  void RemoveStoredGame(CommonsEntity::CoreGame::Enums::GameTypeEnum type, const std::optional<std::string>& journeyId);

  // Whether a record stands for a stored match: it exists, holds a state with the parts a match
  // needs (a read file may lack any of them) and the state's battle id is not the empty GUID.
  static bool IsPresent(const std::shared_ptr<SingleStoredGameState>& record);

 private:
  // The texts packed beforehand, by the record they were packed for (the records stay alive
  // while they are stored; an entry for a record no longer stored is dropped when replaced).
  std::vector<std::shared_ptr<const PackedStoredGame>> packed_;
};

}  // namespace Torvane::OfflineHost

#include "app/AdaptersManager.h"
namespace Torvane::OfflineHost {
TORVANE_ADAPTER(SingleGameStoreAdapter, 23);
}  // namespace Torvane::OfflineHost
