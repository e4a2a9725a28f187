#pragma once
// What happened to and by one player during a match, counted by the rules and the turn engine:
// cities, units and buildings won and lost, coins and food gathered, champions made, rounds
// ended, and the players this player eliminated.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {

class Building;
class City;
class GameState;
class Player;
class Unit;

// An enemy unit this player killed.
class KilledUnitStatistic {
 public:
  PlayerId IdPlayer;
  Common::Guid IdUnit;
  CoreGameEnums::UnitTypeEnum TypeUnit = CoreGameEnums::UnitTypeEnum::None;

  template <class V>
  static void Reflect(V& v) {
    v.Field("IdPlayer", &KilledUnitStatistic::IdPlayer);
    v.Field("IdUnit", &KilledUnitStatistic::IdUnit);
    v.Field("TypeUnit", &KilledUnitStatistic::TypeUnit);
  }
};

TORVANE_RECORD(KilledUnitStatistic, void, "Torvane.CommonsEntity.CoreGame.KilledUnitStatistic",
               "Torvane.CommonsEntity");

class PlayerStatisticsManager {
 public:
  std::vector<std::int32_t> ListLevelCapturedCities;
  std::vector<std::int32_t> ListLevelsDestroyedCities;
  std::vector<CoreGameEnums::BuildingTypeEnum> ListTypeDestroyedBuilding;
  std::vector<CoreGameEnums::BuildingTypeEnum> ListTypeLostBuilding;
  std::vector<CoreGameEnums::UnitTypeEnum> SummonedChamptions;
  std::int32_t LostCity = 0;
  std::int32_t CapturedVillage = 0;
  std::int32_t CountEndRound = 0;
  std::int32_t AccumulatedCoins = 0;
  std::int32_t AccumulatedFoods = 0;
  std::int32_t CreatedChampions = 0;
  std::vector<std::shared_ptr<KilledUnitStatistic>> KilledUnits;
  std::vector<Common::Guid> LostUnits;
  std::int32_t BuildingRoundScore = 0;
  // The rating of the player who eliminated this player; -1 while not eliminated.
  std::int32_t EleminatedByPlayerWithRating = -1;
  // The players this player eliminated, each once, in the order of elimination.
  std::vector<PlayerId> EliminationPlayers;

  // A bot's private copy: the kill records (one per unit killed in the match) are made in one
  // piece of memory with the manager instead of one allocation each.
  static std::shared_ptr<PlayerStatisticsManager> PrivateCopy(const PlayerStatisticsManager& from,
                                                              Common::IO::Serialize::CopyContext& c);

  // On the attacker's statistics: records the captured city's level and eliminates its owner
  // when the match's end conditions say so (lost capital, lost all cities).
  void OnCaptureCity(Player& owner, const City& city, const GameState& state, const Player& attacker);
  // On the destroyer's statistics: records the destroyed city's level.
  void OnDestroyCity(const Player& owner, const City& city, const GameState& state);
  void OnLostCity() { ++LostCity; }
  void OnCaptureVillage() { ++CapturedVillage; }
  void OnEndRound() { ++CountEndRound; }
  // Counts a created champion (a unit of group Champions).
  void OnCreateUnit(const Unit& unit);
  // On the killer's statistics: records the kill and eliminates the owner when the match's end
  // conditions say so (lost leader, lost all units).
  void OnKilledUnit(const Unit& unit, Player& owner, const GameState& state, const Player& killer);
  // Whether KilledUnits records a kill of the unit. Not const: it brings the manager's index of
  // the list up to date, so two threads must not ask one manager at once.
  bool HasKilled(const Common::Guid& unitId);
  void OnAddCoins(std::int32_t count) { AccumulatedCoins += count; }
  void OnAddFood(std::int32_t count) { AccumulatedFoods += count; }
  void AddBuildingRoundScores(std::int32_t scores) { BuildingRoundScore += scores; }
  void LostUnit(const Common::Guid& unitId) { LostUnits.push_back(unitId); }
  void OnDestroyBuilding(const Building& building);
  void OnLostBuilding(const Building& building);

  template <class V>
  static void Reflect(V& v) {
    v.Field("ListLevelCapturedCities", &PlayerStatisticsManager::ListLevelCapturedCities);
    v.Field("ListLevelsDestroyedCities", &PlayerStatisticsManager::ListLevelsDestroyedCities);
    v.Field("ListTypeDestroyedBuilding", &PlayerStatisticsManager::ListTypeDestroyedBuilding);
    v.Field("ListTypeLostBuilding", &PlayerStatisticsManager::ListTypeLostBuilding);
    v.Field("SummonedChamptions", &PlayerStatisticsManager::SummonedChamptions);
    v.Field("LostCity", &PlayerStatisticsManager::LostCity);
    v.Field("CapturedVillage", &PlayerStatisticsManager::CapturedVillage);
    v.Field("CountEndRound", &PlayerStatisticsManager::CountEndRound);
    v.Field("AccumulatedCoins", &PlayerStatisticsManager::AccumulatedCoins);
    v.Field("AccumulatedFoods", &PlayerStatisticsManager::AccumulatedFoods);
    v.Field("CreatedChampions", &PlayerStatisticsManager::CreatedChampions);
    v.Field("KilledUnits", &PlayerStatisticsManager::KilledUnits);
    v.Field("LostUnits", &PlayerStatisticsManager::LostUnits);
    v.Field("BuildingRoundScore", &PlayerStatisticsManager::BuildingRoundScore);
    v.Field("EleminatedByPlayerWithRating", &PlayerStatisticsManager::EleminatedByPlayerWithRating);
    v.Field("EliminationPlayers", &PlayerStatisticsManager::EliminationPlayers);
  }

 private:
  void Eliminate(Player& owner, const Player& by);

  // The ids of the first killedIndexed_ records of KilledUnits, brought up to date by HasKilled.
  // The rules only append to the list, so the records past killedIndexed_ are the new ones; a
  // list that is shorter, or whose last indexed place holds another record or another id (read
  // or assigned anew), is indexed again. Checked builds compare every answer with the list. Not
  // a member of the record: a record copy or a stream starts with none.
  std::unordered_set<Common::Guid> killedIds_;
  std::size_t killedIndexed_ = 0;
  const KilledUnitStatistic* killedLast_ = nullptr;
  Common::Guid killedLastId_;
};

TORVANE_RECORD(PlayerStatisticsManager, void, "Torvane.CommonsEntity.CoreGame.PlayerStatisticsManager",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
