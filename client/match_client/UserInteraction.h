#pragma once
// Every action of the local player in a match: the tutorial's gate, the action applied at once to
// the client's copy of the state with the core rule (so the map and the HUD show the result),
// the events the map scene, the HUD and the tutorial animate, and the intent handed to the
// transport. It does not validate: its callers check each action with the rule's validation
// first and call only for an allowed one; the turn engine applies the intent again on the
// authoritative state and reports a refusal through the transport.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/DateTime.h"
#include "match_client/CorePlay.h"
#include "model/enums/RewardPerDestroyCityEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/settings/CoreGameSettings.h"

namespace Torvane::CommonsEntity::Intents {
class IIntent;
}
namespace Torvane::CommonsEntity::Intents::Items {
class MoveIntent;
class TeleportIntent;
}  // namespace Torvane::CommonsEntity::Intents::Items
namespace Torvane::CommonsEntity::CoreGame {
class City;
}
namespace Torvane::CoreGameLogic::CoreRules {
class TileAction;
class TileResourceGatheringAction;
class TileBuildAction;
class DisassembleBuildingAction;
class TileTerraformingAction;
}  // namespace Torvane::CoreGameLogic::CoreRules

namespace Torvane::MatchClient {

enum class CameraTypeEvent : std::int32_t { UserStartDragCamara = 0, UserDragCamara = 1, UserFinishDragCamara = 2 };

// A camera position in the world.
struct CameraPosition {
  float X = 0, Y = 0, Z = 0;
};

// An income shown flying from a tile.
struct IncomeFromTile {
  CommonsEntity::CoreGame::Tile Tile;
  std::int32_t Count = 0;
  bool operator==(const IncomeFromTile&) const = default;
};

class UserInteraction final : public ListeningImplementer {
 public:
  using Unit = CommonsEntity::CoreGame::Unit;
  using City = CommonsEntity::CoreGame::City;
  using Tile = CommonsEntity::CoreGame::Tile;
  using IIntent = CommonsEntity::Intents::IIntent;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using RewardPerDestroyCityEnum = CommonsEntity::CoreGame::CoreGameEnums::RewardPerDestroyCityEnum;
  // The raid's loot sacks now for a state: the meta game's count of the land not destroyed (a
  // test may put another; without one the gain is 0). None when the match is no raid on a land
  // of known figures: the count stays as it is.
  using SackCounter = std::function<std::optional<float>(const CommonsEntity::CoreGame::GameState&)>;

  explicit UserInteraction(class CorePlay& corePlay);
  ~UserInteraction() override;

  Common::DataKeepers::Events<CameraTypeEvent, CameraPosition> CameraEvent;
  // Every intent, right after it was handed to the transport.
  Common::DataKeepers::Events<std::shared_ptr<IIntent>> Events;
  SackCounter CountSacks;

  void OnStartGame() override;
  void OnQuitGame() override;

  // Stamps the local player and hands the intent to the transport. An intent naming a missing
  // unit or city (the empty id of the sentinels) is dropped: the engine could only refuse it.
  void SendIntent(const std::shared_ptr<IIntent>& intent);
  bool IsBlockTileByTutorial(const Tile& actionTile) const;

  // ---- unit actions ----
  void MoveUnit(const std::shared_ptr<Unit>& unit, const Tile& tile);
  void TeleportUnit(const std::shared_ptr<Unit>& unit, const Tile& tile);
  void RangeAttack(const std::shared_ptr<Unit>& attackerUnit, const Tile& tile);
  // These act on the selected unit.
  void CaptureCity();
  void DestroyBuilding();
  void DestroyCity();
  void ExploreRuins();
  void RestUnit();
  void PrepareHealIntent(const std::shared_ptr<Unit>& unit);
  void SetRaidSacksValue();
  // The gain shown for a change of the sack count: 0 for none or a loss, at least 1 for any
  // rise, rounded to nearest (halves to even) above 1.
  static std::int32_t SackGain(float oldValue, float newValue);

  // ---- city, economy, research and rewards ----
  void CreateRoad(const CoreGameLogic::CoreRules::TileAction& action);
  void HarvestResources(const CoreGameLogic::CoreRules::TileResourceGatheringAction& action);
  void CreateBuilding(const CoreGameLogic::CoreRules::TileBuildAction& action);
  void DisassembleBuilding(const CoreGameLogic::CoreRules::DisassembleBuildingAction& action);
  void TerraformTile(const CoreGameLogic::CoreRules::TileTerraformingAction& action);
  void CreateUnit(UnitTypeEnum unitTypeEnum, std::optional<Common::Guid> buildingId = std::nullopt);
  void SelectFirstUnit(UnitTypeEnum unitType, const Tile& unitPos);
  void ResearchTechnology(TechnologyEnum technology);
  void SelectLevelUpReward(const std::shared_ptr<City>& city, std::int32_t level,
                           const CommonsEntity::GameSettings::Core::RewardCity& rewardCity);
  void SelectRewardPerDestroyCity(const Common::Guid& cityId, RewardPerDestroyCityEnum rewardPerDestroyCity,
                                  UnitTypeEnum unitType, const Tile& tile);
  // Buys the inspiration with the turn's reward seed.
  void GetInspiration();
  void FetchTaxes(const std::shared_ptr<City>& city);

  // The seed of this turn's reward draws that the authority issued to the local player.
  std::int32_t IssuedRewardSeed() const;
  // An id no unit, or no building, of the client's copy has.
  Common::Guid NewUnitId() const;
  Common::Guid NewBuildingId() const;

  int PendingMoves() const { return static_cast<int>(moveUnitIntents_.size() + teleportIntents_.size()); }

 private:
  using MoveIntent = CommonsEntity::Intents::Items::MoveIntent;
  using TeleportIntent = CommonsEntity::Intents::Items::TeleportIntent;

  void CancelOldTeleportIntent(const Unit& unit);
  void CancelOldMoveIntent(const Unit& unit);
  bool IsUnitReMovedFromCityWhereCreateNewUnit(const Unit& unit) const;
  static void HandleCaseWhenUnitBackToStartPoint(Unit& unit, const Tile& tile);
  // The move bookkeeping and the intent shared by walks and jumps; false when the target is the
  // unit's start tile (the cancellation is then the whole order).
  template <class I>
  void SendMoveOrder(Unit& unit, const Tile& tile, std::unordered_map<Common::Guid, std::shared_ptr<I>>& kept,
                     const std::function<std::shared_ptr<I>()>& make);
  void MarkSelectedCity(bool unitCreated);
  void Deselect();
  void FireIncome(AnimationIncomeEventType type, const Tile& tile, std::int32_t count);
  std::shared_ptr<Unit> SelectedUnit() const;

  std::unordered_map<Common::Guid, std::shared_ptr<MoveIntent>> moveUnitIntents_;
  std::unordered_map<Common::Guid, std::shared_ptr<TeleportIntent>> teleportIntents_;
  std::unordered_map<Common::Guid, Common::DateTime> fistUnitMoveIntentTime_;
  // The views listener of a bought inspiration, until its technology popup closes.
  std::optional<Common::DataKeepers::ListenerKey> inspirationListener_;
};

}  // namespace Torvane::MatchClient
