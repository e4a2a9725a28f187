/*
 * Copies an authoritative match state into the client's own state, one record type at a time. A
 * registry maps each run-time type to the actualizer that knows which fields to copy; a pass
 * starts at the root game state and looks up the actualizer of every record it reaches. An
 * actualizer with nested records, tables or lists hands them back to the pass through Pass, so the
 * walk recurses from state to players to units and cities. The player actualizer is registered
 * anew before each update, and the others once in the constructor.
 */
#include "match_client/Actualizers.h"

#include <stdexcept>

#include "app/Log.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/Record.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::MatchClient {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::Map::MapData;
using Utils::Serializable::BinarySerialization;

// ---- framework ----

void ActulizersHolder::Add(std::shared_ptr<ClassActualizer> actualizer) {
  const std::type_index type = actualizer->TypeActualize();
  // Assignment through the index replaces an entry of the same type, which is how each update
  // swaps in its own PlayerActualizer.
  actulizers_[type] = std::move(actualizer);
}

ClassActualizer& ActulizersHolder::Get(const std::type_index& type, const std::string& typeName) const {
  const auto it = actulizers_.find(type);
  if (it == actulizers_.end()) throw std::runtime_error("You must add actulizer for class " + typeName);
  return *it->second;
}

// Serves messages only; the lookup itself goes by type_index. A type without a registry record
// falls back to the name the C++ runtime gives it.
std::string Actualizer::TypeName(const std::type_info& type) {
  if (const auto* record = Common::IO::Serialize::RecordRegistry::Find(type)) return std::string(record->ClassName);
  return type.name();
}

// Runs after each Sync and does no more than log: a mismatch neither throws nor undoes the copy.
void Actualizer::Check(const std::string& typeName, const ClassActualizer& actualizer, const void* element,
                       const void* actual) const {
  if (actualizer.Agrees(element, actual) || Core::Log::Logger() == nullptr) return;
  Core::Log::Warn("Actualizer for class" + typeName +
                  " is not full! Maybe added new fields? You must add actual all important fields in" +
                  TypeName(typeid(actualizer)));
}

// ---- the records of a match state ----

namespace {

class GSDataActualizer final : public TypedActualizer<GameState> {
  void SyncRecord(GameState& element, const GameState& actual) override {
    // The map goes first because its size check can throw, and at that point no other record has
    // been written.
    Pass->Sync(*element.Map, *actual.Map);
    Pass->Sync(*element.PhaseData, *actual.PhaseData);
    Pass->Sync(*element.TurnInfo, *actual.TurnInfo);
    Pass->SyncDictionary(element.Players, actual.Players);
  }
};

class MapDataActualizer final : public TypedActualizer<MapData> {
  void SyncRecord(MapData& element, const MapData& actual) override {
    auto& mine = element.MapCells;
    const auto& theirs = actual.MapCells;
    // The loops below run over the client's dimensions and read the same coordinates from the
    // other map, so both must match. A 16x16 map against an 18x16 one throws before the first cell
    // is set.
    if (mine.width != theirs.width || mine.height != theirs.height) {
      throw std::runtime_error("unsupported change map size in runtime");
    }
    for (std::int32_t x = 0; x < mine.width; ++x) {
      for (std::int32_t y = 0; y < mine.height; ++y) mine.SetCell(x, y, theirs.Get(Tile(x, y)));
    }
  }
};

class PhaseDataActualizer final : public TypedActualizer<PhaseDataEntity> {
  void SyncRecord(PhaseDataEntity& element, const PhaseDataEntity& actual) override {
    element.TimeStartPhase = actual.TimeStartPhase;
    element.TimeEndPhase = actual.TimeEndPhase;
    // This type keeps the default Agrees, so a field added to the entity is neither copied nor
    // reported until it is listed here.
    element.Phase = actual.Phase;
  }
};

class TurnInfoActualizer final : public TypedActualizer<TurnInfoEntity> {
  void SyncRecord(TurnInfoEntity& element, const TurnInfoEntity& actual) override {
    element.TurnNumber = actual.TurnNumber;
    element.TimeStartRound = actual.TimeStartRound;
    element.TimeFinishActionPhase = actual.TimeFinishActionPhase;
  }
};

class PlayerActualizer final : public TypedActualizer<Player> {
 public:
  void SetIgnorePlayerId(const PlayerId& id) { ignorePlayerId_ = id; }

 private:
  void SyncRecord(Player& element, const Player& actual) override {
    // Skipping here also skips the player's units and cities, since they are reached only through
    // this method. The player table itself is still reconciled: SyncDictionary removes even this
    // player if the authoritative table lacks the key.
    if (element.Id == ignorePlayerId_) return;
    element.Coins.SetValue(actual.Coins.GetValue());
    element.InspirationValue.Set(actual.InspirationValue.Get());
    element.SummonToken.Set(actual.SummonToken.Get());
    element.UnitKillCounterForSummon.Set(actual.UnitKillCounterForSummon.Get());
    Pass->SyncList(element.OwnedTerritory, actual.OwnedTerritory);
    Pass->SyncList(element.ExploredTerritory, actual.ExploredTerritory);
    Pass->SyncList(element.VisibleTerritory, actual.VisibleTerritory);
    Pass->SyncList(element.OneTimeVisibleTerritory, actual.OneTimeVisibleTerritory);
    Pass->SyncDictionary(element.Units, actual.Units);
    Pass->SyncDictionary(element.Cities, actual.Cities);
    // Shared entries keep the client's order: 3, 2, 1 against 2, 3, 5 ends as 3, 2, 5.
    Pass->SyncList(element.Technologies, actual.Technologies);
  }
  PlayerId ignorePlayerId_;
};

class UnitActualizer final : public TypedActualizer<Unit> {
  void SyncRecord(Unit& element, const Unit& actual) override {
    element.Position = actual.Position;
    element.UnitType = actual.UnitType;
    // Health and type are written into the client's own attribute object, and only when both sides
    // have one.
    if (element.RealAttribute && actual.RealAttribute) {
      element.RealAttribute->Health = actual.RealAttribute->Health;
      element.RealAttribute->UnitType = actual.RealAttribute->UnitType;
    }
    element.OriginTypeRealAttribute = BinarySerialization::GetCopy(actual.OriginTypeRealAttribute);
    element.TileUnitPosition.Set(actual.TileUnitPosition.Get());
  }
};

class CityActualizer final : public TypedActualizer<City> {
  // A field that counts in the hash but is not copied in SyncRecord shows up as a warning through
  // Check.
  bool Agrees(const void* element, const void* actual) const override {
    return static_cast<const City*>(element)->GetHashCode() == static_cast<const City*>(actual)->GetHashCode();
  }
  void SyncRecord(City& element, const City& actual) override {
    element.Position = actual.Position;
    element.Level.Set(actual.Level.Get());
    element.BonusPopulation.Set(actual.BonusPopulation.Get());
    element.BonusCoins.Set(actual.BonusCoins.Get());
    element.ConnectionsCount.Set(actual.ConnectionsCount.Get());
    element.Food.Set(actual.Food.Get());
    // The collections from here on are emptied and refilled rather than reconciled, so the two
    // cities must be different objects: with one object on both sides, Clear would empty the
    // source too. SyncDictionary skips such pairs.
    element.Units.Clear();
    for (const auto& id : actual.Units) element.Units.Add(id);
    element.Buildings.Clear();
    // The authoritative building objects themselves go in under their Id; there is no actualizer
    // for buildings.
    for (const auto& building : actual.Buildings.Values()) element.Buildings.Add(building->Id, building);
    element.UnReceivedRewardOnLevels.Clear();
    for (const std::int32_t level : actual.UnReceivedRewardOnLevels) element.UnReceivedRewardOnLevels.Add(level);
    element.HasWalls.Set(actual.HasWalls.Get());
    element.HasMonument.Set(actual.HasMonument.Get());
  }
};

}  // namespace

// ---- GameStateActualizer ----

GameStateActualizer::GameStateActualizer(class CorePlay& corePlay) : CorePlayImplementer(corePlay) {
  // No PlayerActualizer is added here, so Holder() has none for Player until the first update.
  holder_.Add(std::make_shared<UnitActualizer>());
  holder_.Add(std::make_shared<CityActualizer>());
  holder_.Add(std::make_shared<GSDataActualizer>());
  holder_.Add(std::make_shared<MapDataActualizer>());
  holder_.Add(std::make_shared<TurnInfoActualizer>());
  holder_.Add(std::make_shared<PhaseDataActualizer>());
}

void GameStateActualizer::UpdateGameStateExceptPlayer(const GameState& actual, const PlayerId& player) {
  // A fresh object per call keeps an ignored id from carrying over into a later full update.
  auto players = std::make_shared<PlayerActualizer>();
  players->SetIgnorePlayerId(player);
  holder_.Add(std::move(players));
  UpdateGameState(actual);
}

void GameStateActualizer::UpdateGameStateToActual(const GameState& actual) {
  holder_.Add(std::make_shared<PlayerActualizer>());
  UpdateGameState(actual);
}

void GameStateActualizer::UpdateGameState(const GameState& actual) {
  // The pass lives in this frame, so an actualizer may use Pass only while its own Sync is
  // running.
  Actualizer pass(holder_);
  pass.Sync(*corePlay.GameState, actual);
}

}  // namespace Torvane::MatchClient
