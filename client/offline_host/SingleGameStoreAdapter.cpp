/*
 * Decides which single-player matches are kept and hands them back by slot. A new record enters
 * through SaveRecord, which picks the slot by game type, refuses matches that are too young, drops
 * the packed texts of replaced records and marks the store dirty. During Write a thread-local
 * pointer exposes the packed texts, so that the record converter can reach them through PackedOf
 * with nothing but the record. Texts are tied to records by address, so a change to a slot must
 * prune packed_ as well.
 */
#include "offline_host/SingleGameStoreAdapter.h"

#include "app_base/CompositeFormat.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "offline_host/SingleGameStoreConverters.h"
#include "persistence/binary/BinarySerializer.h"

namespace Torvane::OfflineHost {

namespace {
using CommonsEntity::CoreGame::Enums::GameTypeEnum;

// Shows the turn one higher than it is stored: TurnNumber 4 with MaxCountStep 30 gives "Turn:
// 5/30". The pointers are not checked here, so callers ask IsPresent first.
std::string TitleOf(const SingleStoredGameState& record) {
  const auto& state = *record.State;
  return Core::Format("Turn: {0}/{1}", state.TurnInfo->TurnNumber + 1, state.GameInfo->MaxCountStep);
}
}  // namespace

namespace {
// The texts of the store being written on this thread: the record converter reaches them
// through the record alone (a journey record is written by the dictionary's writer).
thread_local const std::vector<std::shared_ptr<const PackedStoredGame>>* tPacked = nullptr;
}  // namespace

// The slot starts as a record without a State rather than as null, the same form RemoveStoredGame
// leaves behind.
SingleGameStoreAdapter::SingleGameStoreAdapter() : ConquestStoredState(std::make_shared<SingleStoredGameState>()) {}

void SingleGameStoreAdapter::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  // The earlier pointer is put back on both exits. Otherwise a throwing write would leave tPacked
  // aimed at this store's list after the write is over.
  const auto* previous = tPacked;
  tPacked = &packed_;
  try {
    serializer.WriteSelf(writer, *this);
  } catch (...) {
    tPacked = previous;
    throw;
  }
  tPacked = previous;
}

void SingleGameStoreAdapter::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  packed_.clear();  // the records read replace every stored one
  serializer.ReadSelf(reader, *this);
}

bool SingleGameStoreAdapter::IsPresent(const std::shared_ptr<SingleStoredGameState>& record) {
  if (!record || !record->State) return false;
  const auto& state = *record->State;
  if (!state.TurnInfo || !state.GameInfo || !state.PhaseData || !state.Map || !state.GameSettings) return false;
  return state.IdBattle != Common::Guid();
}

bool SingleGameStoreAdapter::IsExistConquestState() const { return IsPresent(ConquestStoredState); }

std::string SingleGameStoreAdapter::GetConquestGameTitle() const {
  return IsExistConquestState() ? TitleOf(*ConquestStoredState) : "No C stored state";
}

bool SingleGameStoreAdapter::IsExistJourneyState(const std::string& journeyId) const {
  const auto* record = JourneyStoredState.Find(journeyId);
  return record != nullptr && IsPresent(*record);
}

const std::shared_ptr<SingleStoredGameState>& SingleGameStoreAdapter::GetJourneyGameState(const std::string& journeyId) const {
  return JourneyStoredState.At(journeyId);
}

std::string SingleGameStoreAdapter::GetJourneyGameTitle(const std::string& journeyId) const {
  return IsExistJourneyState(journeyId) ? TitleOf(*JourneyStoredState.At(journeyId)) : "No J stored state";
}

bool SingleGameStoreAdapter::IsSaveJourneyGameState(const ServerGameState& state) {
  // TurnNumber 2 is the first one stored, the same threshold as "> 1" for the single-player slot.
  if (state.TurnInfo->TurnNumber < 2) return false;
  const auto& id = state.GameInfo->JourneyId;
  if (!id || id->empty()) return false;
  return *id != "Chapter0:level1" && *id != "Chapter0:level2";
}

bool SingleGameStoreAdapter::IsSaveConquestGameState(const ServerGameState& state) { return state.TurnInfo->TurnNumber > 1; }

// Finds the texts by the record's address, not by its content. Outside a Write on this thread
// there is no list, and the result is the static null pointer, which exists so that a reference
// can be returned in that case too.
const std::shared_ptr<const PackedStoredGame>& SingleGameStoreAdapter::PackedOf(const SingleStoredGameState& record) {
  static const std::shared_ptr<const PackedStoredGame> none;
  if (tPacked == nullptr) return none;
  for (const auto& p : *tPacked) {
    if (p->Record == &record) return p;
  }
  return none;
}

void SingleGameStoreAdapter::SaveState(std::shared_ptr<ServerGameState> state) {
  auto record = std::make_shared<SingleStoredGameState>();
  record->State = std::move(state);
  SaveRecord(std::move(record));
}

void SingleGameStoreAdapter::SaveRecord(std::shared_ptr<SingleStoredGameState> record,
                                        std::shared_ptr<const PackedStoredGame> packed) {
  // The IsSave checks and the switch below dereference these parts, so an incomplete record is
  // dropped here without marking the store dirty.
  if (!record || !record->State || !record->State->GameInfo || !record->State->TurnInfo) return;
  const auto& stored = *record->State;
  switch (stored.GameInfo->TypeGame) {
    case GameTypeEnum::Journey:
      if (!IsSaveJourneyGameState(stored)) return;
      // The key is read from the state itself, and the check above has made sure that it is
      // present and not empty.
      JourneyStoredState.Set(*stored.GameInfo->JourneyId, std::move(record));
      break;
    case GameTypeEnum::Singleplayer:
      if (!IsSaveConquestGameState(stored)) return;
      ConquestStoredState = std::move(record);
      break;
    default:
      return;
  }
  // Keep only the texts of records still stored, and this record's own.
  std::erase_if(packed_, [this](const std::shared_ptr<const PackedStoredGame>& p) {
    // This runs after the slot was replaced, so the old record no longer matches and its text
    // goes. The stored address is compared, not dereferenced, as its record may already be freed.
    if (ConquestStoredState.get() == p->Record) return false;
    for (const auto& [id, r] : JourneyStoredState) {
      if (r.get() == p->Record) return false;
    }
    return true;
  });
  if (packed) packed_.push_back(std::move(packed));
  DirtySet();
}

void SingleGameStoreAdapter::RemoveStoredGame(GameTypeEnum type, const std::optional<std::string>& journeyId) {
  // The address is noted before the slot is emptied, because it is the key to the packed text that
  // has to go too.
  const SingleStoredGameState* removed = nullptr;
  if (type == GameTypeEnum::Singleplayer) {
    removed = ConquestStoredState.get();
    ConquestStoredState = std::make_shared<SingleStoredGameState>();
  } else if (type == GameTypeEnum::Journey && journeyId) {
    const auto* found = JourneyStoredState.Find(*journeyId);
    if (found == nullptr) return;
    removed = found->get();
    JourneyStoredState.Remove(*journeyId);
  } else {
    return;
  }
  std::erase_if(packed_, [removed](const std::shared_ptr<const PackedStoredGame>& p) { return p->Record == removed; });
  DirtySet();
}

void SingleGameStoreAdapter::RemoveAllStoredGame() {
  ConquestStoredState = std::make_shared<SingleStoredGameState>();
  JourneyStoredState.Clear();
  packed_.clear();
  DirtySet();
}

}  // namespace Torvane::OfflineHost
