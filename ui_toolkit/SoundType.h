#pragma once
// Every sound of the game, by its fixed number. MenuTrack, IntroTrack, PlanningPhase and
// ActionPhase are music tracks; all others are one-shot sounds.
#include <cstdint>

namespace Torvane::Core::Audio {

enum class SoundType : std::int32_t {
  Click = 0,
  TilePick = 1,
  UnitSelected = 2,
  Melee01 = 3,
  Melee02 = 4,
  Melee03 = 5,
  Melee04 = 6,
  BuildingBuilt = 7,
  PlanningPhase = 8,
  ActionPhase = 9,
  BoatBuilt = 10,
  ChampionRising = 11,
  CityCaptured = 12,
  CityLost = 13,
  Fishing = 14,
  Forage = 15,
  Hunting = 16,
  PortBuilt = 17,
  TempleBuilt = 18,
  TimerTickingOut = 19,
  ShamanAttackFired = 20,
  MenuTrack = 21,
  IntroTrack = 22,
  Victory01 = 23,
  Defeat01 = 24,
  Defeat02 = 25,
  Result01 = 26,
  ResearchStart = 27,
  ResearchFinish = 28,
  NegativeNotif02 = 29,
  ChestOpen = 30,
  ChestItem = 31,
  ChestFinal = 32,
  SetUnitSlot = 33,
  Upgrade01 = 34,
  Purchase01 = 35,
  Purchase02 = 36,
  TurnStart = 37,
  EliminationJingle = 38,
  ReadyBtn = 39,
  EnemyMeet = 40,
  RuinsExplored = 41,
  LevelUpCity = 42,
  LevelUpCityBonus = 43,
  NegativeNotif01 = 44,
  UnitWalk = 45,
  SelectCity = 46,
  GapAttack01 = 47,
  GapAttack02 = 48,
  GapHit01 = 49,
  UnitDeath01 = 50,
  UnitDeploy = 51,
  UnitWaterMove = 52,
  SelectWater = 53,
  GatherMetaResources = 54,
  TapMetaLand = 55,
  MenuSwoosh = 56,
  UnlockStuff = 57,
  LevelUpUnit = 58,
  LaboratoryOpen = 59,
  CityTax = 60,
  DevelopTileSelect = 61,
  Demolition = 62,
  CityFood = 63,
};

// The sound service as headless code sees it: one-shot sounds, played only while the player's
// sound setting is on (the service decides).
class ISounds {
 public:
  virtual ~ISounds() = default;
  virtual void PlaySound(SoundType sound) = 0;

 protected:
  ISounds() = default;
  ISounds(const ISounds&) = delete;
  ISounds& operator=(const ISounds&) = delete;
};

}  // namespace Torvane::Core::Audio
