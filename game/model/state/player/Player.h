#pragma once
// One participant of a match (a human, a bot or the bot of neutral cities). Owns its units and
// cities; its capital and leader are ids.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/FloatHolder.h"
#include "data_keepers/Guid.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/SecretIntHolder.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/TypePlayerEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/TileSet.h"
#include "model/state/city/City.h"
#include "model/state/city/DestroyedCityInfo.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/player/PlayerGameData.h"
#include "model/state/player/PlayerPreDefinedBehaviour.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "model/state/player/TileUnitIndex.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::CoreGame {

class Player {
 public:
  Player();  // out of line: its owned records are made in one source, not in every caller
  ~Player();
  using Flags = Common::IO::Serialize::Member;

  PlayerId Id;
  // The seat in the match, 0 up to the seat count - 1.
  std::int32_t Index = 0;
  Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Unit>> Units;
  // Units by tile, derived from Units; never stored or copied (GameStateExtention asks it).
  TileUnitIndex UnitIndex;
  std::optional<std::string> PlayerName;
  TypePlayerEnum TypePlayer = TypePlayerEnum::User;
  TribesEnum Tribe = TribesEnum::Non;
  Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<City>> Cities;
  std::shared_ptr<PlayerStartBattleData> PlayerStartData;
  // Coins added to the income every round.
  std::int32_t ExtraCoins = 0;
  TileSet OwnedTerritory;
  TileSet ExploredTerritory;
  TileSet VisibleTerritory;
  // Revealed once (ancient map); merged into the visible and explored sets, then emptied.
  TileSet OneTimeVisibleTerritory;
  Common::DataKeepers::ObsList<CoreGameEnums::TechnologyEnum> Technologies;
  Common::DataKeepers::SecretIntHolder Coins;
  std::shared_ptr<PlayerResultGame> ResultGameData = Common::IO::Serialize::MakeRecord<PlayerResultGame>();
  Common::Guid IdCapitalCity;
  Common::Guid IdLeaderUnit;
  std::shared_ptr<PlayerStatisticsManager> StatisticsManager =
      Common::IO::Serialize::MakeRecord<PlayerStatisticsManager>();
  Common::DataKeepers::IntHolder UnitKillCounterForSummon;
  Common::DataKeepers::IntHolder SummonToken;
  std::shared_ptr<PlayerRoundData> RoundData = Common::IO::Serialize::MakeRecord<PlayerRoundData>();
  std::shared_ptr<PlayerGameData> GameData = Common::IO::Serialize::MakeRecord<PlayerGameData>();
  Common::DataKeepers::BoolHolder InspirationValue;
  // Loot sacks gathered in a raid on a land.
  Common::DataKeepers::FloatHolder Sack;
  Common::DataKeepers::BoolHolder IsOnline;
  std::shared_ptr<CoreGame::DestroyedCityInfo> DestroyedCityInfo =
      Common::IO::Serialize::MakeRecord<CoreGame::DestroyedCityInfo>();
  std::vector<std::shared_ptr<PlayerPreDefinedBehaviour>> PlayerPreDefinedBehaviourCollection;
  std::shared_ptr<BotPlayer> BotData = Common::IO::Serialize::MakeRecord<BotPlayer>();

  // The shared player with Id PlayerId::Empty() that lookups answer instead of null.
  static const std::shared_ptr<Player>& None();

  // After a read or a copy: the territories are indexed.
  void OnDeserialized() {
    OwnedTerritory.Reindex();
    ExploredTerritory.Reindex();
    VisibleTerritory.Reindex();
    OneTimeVisibleTerritory.Reindex();
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &Player::Id);
    v.Field("Index", &Player::Index);
    v.Field("Units", &Player::Units);
    v.Field("PlayerName", &Player::PlayerName);
    v.Field("TypePlayer", &Player::TypePlayer);
    v.Field("Tribe", &Player::Tribe);
    v.Field("Cities", &Player::Cities, Flags::ReadOnly);
    v.Field("PlayerStartData", &Player::PlayerStartData);
    v.Field("ExtraCoins", &Player::ExtraCoins);
    v.Field("OwnedTerritory", &Player::OwnedTerritory);
    v.Field("ExploredTerritory", &Player::ExploredTerritory);
    v.Field("VisibleTerritory", &Player::VisibleTerritory);
    v.Field("OneTimeVisibleTerritory", &Player::OneTimeVisibleTerritory);
    v.Field("Technologies", &Player::Technologies);
    v.Field("Coins", &Player::Coins, Flags::ReadOnly);
    v.Field("ResultGameData", &Player::ResultGameData);
    v.Field("IdCapitalCity", &Player::IdCapitalCity);
    v.Field("IdLeaderUnit", &Player::IdLeaderUnit);
    v.Field("StatisticsManager", &Player::StatisticsManager);
    v.Field("UnitKillCounterForSummon", &Player::UnitKillCounterForSummon, Flags::ReadOnly);
    v.Field("SummonToken", &Player::SummonToken, Flags::ReadOnly);
    v.Field("RoundData", &Player::RoundData);
    v.Field("GameData", &Player::GameData);
    v.Field("InspirationValue", &Player::InspirationValue);
    v.Field("Sack", &Player::Sack);
    v.Field("IsOnline", &Player::IsOnline, Flags::ReadOnly);
    v.Field("DestroyedCityInfo", &Player::DestroyedCityInfo);
    v.Field("PlayerPreDefinedBehaviourCollection", &Player::PlayerPreDefinedBehaviourCollection);
    v.Field("BotData", &Player::BotData);
  }
};

TORVANE_RECORD(Player, void, "Torvane.CommonsEntity.CoreGame.Player", "Torvane.CommonsEntity");

struct PlayerExtensions {
  // True for an empty reference and for Player::None().
  static bool IsNull(const Player* player) { return player == nullptr || player == Player::None().get(); }
  static bool IsNull(const std::shared_ptr<Player>& player) { return IsNull(player.get()); }
  // "{PlayerName}({Id})", e.g. Anna(5A3F).
  static std::string GetLogName(const Player& player);
  // Sets the player's Id and the PlayerId of each of its cities and units (buildings keep
  // theirs). The caller re-keys the player in GameState::Players.
  static void ChangePlayerId(Player& player, const PlayerId& newId);
};

struct PlayersUnitsManagment {
  // Adds the unit under its Id (a present id fails with std::invalid_argument).
  static void AddUnit(Player& player, const std::shared_ptr<Unit>& unit);
  // Removes the unit, its id from every city's Units, and records it as lost.
  static void RemoveUnit(Player& player, const Unit& unit);
  // Empties Units and every city's Units; nothing is recorded as lost.
  static void ClearUnits(Player& player);
};

struct PlayersCitiesManagment {
  // Stamps the owner, then adds the city under its Id (a present id fails).
  static void AddCity(Player& player, const std::shared_ptr<City>& city);
  // IdCapitalCity = the city's id, then AddCity.
  static void AddCapital(Player& player, const std::shared_ptr<City>& city);
  // Removes the city by id; IdCapitalCity stays as it was.
  static void RemoveCity(Player& player, const City& city);
  // The city with that id; std::out_of_range when absent.
  static const std::shared_ptr<City>& GetCity(const Player& player, const Common::Guid& cityId);
  static const Common::Guid& GetIdCapitalCity(const Player& player) { return player.IdCapitalCity; }
  // The capital when the player still owns it, else City::None().
  static std::shared_ptr<City> GetCapitalCity(const Player& player);
};

struct PlayersBuildingManagment {
  // Every building of that type, city by city in the order of Cities.
  static std::vector<std::shared_ptr<Building>> GetAllBuildingOfType(const Player& player,
                                                                     CoreGameEnums::BuildingTypeEnum type);
};

}  // namespace Torvane::CommonsEntity::CoreGame

// The keepers of these members are compiled once, in Player.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::ObsList<Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum>;
extern template class Common::DataKeepers::OrderedDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit>>;
extern template class Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit>>;
extern template class Common::DataKeepers::OrderedDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::City>>;
extern template class Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::City>>;
