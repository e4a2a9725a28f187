#pragma once
// The vocabularies of a running match on the client: its states, the lighting, and the kinds of
// the events its channels carry. All numbers are fixed; other subsystems and stored logs use them.
#include <cstdint>

namespace Torvane::MatchClient {

// The client's match state. The start-up walks 0 to 2; the phase sequencer moves 3 to 8.
enum class CorePlayState : std::int32_t {
  Initialize = 0,
  LoadingScreen = 1,
  WaitingOtherPlayer = 2,
  PlaningPhase = 3,
  MovePhase = 4,
  GapPhase = 5,
  RangePhase = 6,
  MeleePhase = 7,
  Upkeep = 8,
};

enum class DayPart : std::int32_t { Day = 0, Sunset = 1, Night = 2, Sunrise = 3 };

enum class GameEventType : std::int32_t { StartGame = 0, InterruptGame = 1, Win = 2, Defeat = 3, EndStep = 4 };

enum class GameTurnEventType : std::int32_t {
  BeforeEndPlaningPhase = 0,
  AfterEndPlaningPhase = 1,
  BeforeEndGapPhase = 2,
  AfterEndGapPhase = 3,
};

enum class ActionUserBlockReason : std::int32_t {
  None = 0,
  NotEnoughCoinUnit = 1,
  NotEnoughCoinBuilding = 2,
  NotEnoughCoinHarvest = 3,
  CityPopulationLimit = 4,
  HaveNotTechnologyUnit = 5,
  NoSummonTokenUnit = 6,
  DeselectAll = 7,
  SummonUnit = 8,
};

enum class RailsUserActions : std::int32_t {
  None = 0,
  OpenDevelopCityMenu = 1,
  OpenDeployCityMenu = 2,
  OpenSummonCityMenu = 3,
  FetchTaxes = 4,
  RestUnit = 5,
  ShowedDevelopmentTile = 6,
  OpenCityMenu = 7,
};

enum class ActionPhaseEventType : std::int32_t {
  CoinPerTurnAdded = 0,
  WheelAnimationEnded = 1,
  InspirationAvaliable = 2,
  InspirationAvaliableAndEnoughCoins = 3,
  InspirationAvaliableAndNotEnoughCoins = 4,
  InspirationUnavaliable = 5,
  TechnologyPurchased = 6,
};

// Map-level changes; the payload's kind depends on the value (Init: the MapData; the indicator
// values: the City).
enum class MapEventType : std::int32_t {
  Init = 0,
  ChangeTerrain = 1,
  ChangeResource = 2,
  ChangeEnvResource = 3,
  CreateBuilding = 4,
  DestroyBuilding = 5,
  ChangedCityLevel = 6,
  SeenCity = 7,
  HideCity = 8,
  BlackOutTiles = 9,
  SeenBuilding = 10,
  StartedCapturingCity = 11,
  FinishedCaptureCity = 12,
  CanceledCaptureCity = 13,
  StartedDestroyingBuilding = 14,
  StartTerraformingTile = 15,
  CanceledTerraformingTile = 16,
  CreateRoad = 17,
  SelectTile = 18,
  UpdateCityTerritory = 19,
  SeenTiles = 20,
  ProjectileAttack = 21,
  ProjectileAttackComplete = 22,
  ChangeHill = 23,
  PlayerCaptureCity = 24,
  PlayerLostCity = 25,
  HideRoads = 26,
  FinishedDestroyCity = 27,
  CanceledDestroyCity = 28,
  HideIndicator = 29,
  ShowIndicator = 30,
  UpdateUnitAnglePosition = 31,
  FinishMeleeBattle = 32,
  ResourceGathering = 33,
  TerraformTile = 34,
  BonusForCitySelected = 35,
  CitySelected = 36,
  CityLevelUpRewardSelected = 37,
  CityBonusAction = 38,
  StartMeleeBattle = 39,
};

// Unit-level changes; the payload is the unit.
enum class UnitsEventType : std::int32_t {
  SyncUnit = 0,
  SeenUnit = 1,
  HideUnit = 2,
  CreateUnit = 3,
  UnitArrivedToTile = 4,
  DestroyUnit = 5,
  UnitLeaveTile = 6,
  ChangeUnitType = 7,
  RangeAttack = 8,
  WildSwing = 9,
  UnitArrivedToDestination = 10,
  FirstVisibleCreatedUnitFormFog = 11,
  HideIndicator = 12,
  ShowIndicator = 13,
  ReceiveSafeDamage = 14,
  ExploreRuins = 15,
  DestroyBuilding = 16,
  KillUnitInGap = 17,
  StartMoveAnimation = 18,
  FinishMoveAnimation = 19,
  UnitBeginMovement = 20,
};

enum class CustomEvent : std::int32_t { None = 0, CurrenciesSpend = 1, GemsSpend = 2 };

enum class CorePlayNotificationType : std::int32_t {
  CityLevelUp = 0,
  CityAvailableCapture = 1,
  CityLost = 2,
  InspirationAvaliable = 3,
  CityPillaged = 4,
};

// Rails-bar animations of the phase icons.
enum class AnimationsRailsStateEventType : std::int32_t {
  None = 0,
  PlaningPhaseEnded = 1,
  NewTurnShow = 2,
  NewTurnHide = 3,
  RangeShow = 4,
  RangeHide = 5,
  MeleeShow = 6,
  MeleeHide = 7,
  MoveShow = 8,
  MoveHide = 9,
  UpkeepShow = 10,
  UpkeepHide = 11,
};

enum class AnimationsEventType : std::int32_t {
  None = 0,
  SummonReward = 1,
  RaidLootReward = 2,
  HighlightTileNotDetectHide = 3,
  HighlightTile = 4,
  HighlightUnit = 5,
  HideHighlight = 6,
  HideHighlightAnyway = 7,
  ClearRails = 8,
  ScrollToRailsUnitView = 9,
  ScrollToRailsCityView = 10,
};

enum class AnimationIncomeEventType : std::int32_t {
  None = 0,
  CoinsIncome = 1,
  SummonTokensIncome = 2,
  UnitCompleteAction = 3,
  CityCompleteAction = 4,
  CoinCompleteAction = 5,
  SummonTokenCompleteAction = 6,
  CoinsLastAnimationComplete = 7,
  TokensLastAnimationComplete = 8,
};

// Change notices of the selected unit's marker sets; the flag is the unit's moved flag (false for
// the clearing notices).
enum class SelectedUnitTileEventType : std::int32_t {
  None = 0,
  AvailableTilesAdded = 1,
  AvailableTilesCleared = 2,
  NotAvailableTilesAdded = 3,
  NotAvailableTilesCleared = 4,
  AvailableRangeTilesAdded = 5,
  AvailableRangeTilesCleared = 6,
  AvailableTeleportTilesAdded = 7,
  AvailableTeleportTilesCleared = 8,
};

// What the rails bar's animations are doing; written by the bar.
enum class RailsAnimationStateEnum : std::int32_t {
  StartMoveSpace = 0,
  StopMoveSpace = 1,
  RebuildMain = 2,
  StartClearChainSpace = 3,
  StopClearChainSpace = 4,
  Move = 5,
  Fight = 6,
  Upkeep = 7,
};

}  // namespace Torvane::MatchClient
