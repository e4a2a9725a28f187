/*
 * Holds quest data with almost no behaviour: the one computed value is the end date. A
 * GameQuestParameters object carries the kind, dates, reward, counts and the targets of the
 * different kinds side by side. GameQuestPlayerStatus carries only a quest id and a number, and
 * IdQuest is the link between the two. The generator settings nest: one QuestItemGeneratorSettings
 * maps difficulties to objects that hold lists of numbers. The record classes hand their members
 * to a visitor through Reflect.
 */
#pragma once
// The game quests as the meta server sends them and the client keeps them: one quest's
// parameters, the client's progress report, the claim result, and the kinds and difficulties.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/MetaReward.h"

namespace Torvane::CommonsEntity::GameQuests {

// The explicit numbers keep each kind's value independent of its place in the list. Give a new
// kind an unused number, as renumbering would change the meaning of values already stored or sent.
enum class TypeGameQuestEnum : std::int32_t {
  None = 0,
  CaptureCity = 1,
  CreateBuilding = 2,
  CreateUnit = 3,
  DestroyBuilding = 4,
  KillUnit = 5,
  LevelUpCity = 6,
  ResourceGathering = 7,
  SpendCoins = 8,
  Terraform = 9,
  Unlock = 10,
  WinSingleplayerGame = 11,
  SurviveSingleplayerGame = 12,
  WinMultiplayerGame = 13,
  SurviveMultiplayerGame = 14,
  LoginDaysRunning = 15,
  EndTutorialBattle = 16,
};
// The pairs are typed by hand beside the enumerators, so a kind added above is covered here only
// once it has its own pair.
TORVANE_ENUM(TypeGameQuestEnum, "Torvane.CommonsEntity.GameQuests.TypeGameQuestEnum", "Torvane.CommonsEntity",
             {TypeGameQuestEnum::None, "None"}, {TypeGameQuestEnum::CaptureCity, "CaptureCity"},
             {TypeGameQuestEnum::CreateBuilding, "CreateBuilding"}, {TypeGameQuestEnum::CreateUnit, "CreateUnit"},
             {TypeGameQuestEnum::DestroyBuilding, "DestroyBuilding"}, {TypeGameQuestEnum::KillUnit, "KillUnit"},
             {TypeGameQuestEnum::LevelUpCity, "LevelUpCity"}, {TypeGameQuestEnum::ResourceGathering, "ResourceGathering"},
             {TypeGameQuestEnum::SpendCoins, "SpendCoins"}, {TypeGameQuestEnum::Terraform, "Terraform"},
             {TypeGameQuestEnum::Unlock, "Unlock"}, {TypeGameQuestEnum::WinSingleplayerGame, "WinSingleplayerGame"},
             {TypeGameQuestEnum::SurviveSingleplayerGame, "SurviveSingleplayerGame"},
             {TypeGameQuestEnum::WinMultiplayerGame, "WinMultiplayerGame"},
             {TypeGameQuestEnum::SurviveMultiplayerGame, "SurviveMultiplayerGame"},
             {TypeGameQuestEnum::LoginDaysRunning, "LoginDaysRunning"},
             {TypeGameQuestEnum::EndTutorialBattle, "EndTutorialBattle"});

// Also the key of QuestItemGeneratorSettings::Difficulty. The values rise from Low to Hard, and
// zero stands for no difficulty.
enum class TypeDifficultyGameQuest : std::int32_t { None = 0, Low = 1, Medium = 2, Hard = 3 };
TORVANE_ENUM(TypeDifficultyGameQuest, "Torvane.CommonsEntity.GameQuests.TypeDifficultyGameQuest", "Torvane.CommonsEntity",
             {TypeDifficultyGameQuest::None, "None"}, {TypeDifficultyGameQuest::Low, "Low"},
             {TypeDifficultyGameQuest::Medium, "Medium"}, {TypeDifficultyGameQuest::Hard, "Hard"});

// Ok is 1, not 0: a value-initialized result is None, so comparing with zero does not test for
// success.
enum class ResultEndGameTaskEnum : std::int32_t { None = 0, Ok = 1, EndOfDate = 2, NoQuest = 3, CompletedQuest = 4 };
TORVANE_ENUM(ResultEndGameTaskEnum, "Torvane.CommonsEntity.GameQuests.ResultEndGameTaskEnum", "Torvane.CommonsEntity",
             {ResultEndGameTaskEnum::None, "None"}, {ResultEndGameTaskEnum::Ok, "Ok"},
             {ResultEndGameTaskEnum::EndOfDate, "EndOfDate"}, {ResultEndGameTaskEnum::NoQuest, "NoQuest"},
             {ResultEndGameTaskEnum::CompletedQuest, "CompletedQuest"});

// What an Unlock quest wants unlocked (also the payload of the meta game's unlock event).
enum class UnlockTaskEntityType : std::int32_t { None = 0, Technology = 1, Champion = 2, Tribe = 3 };
// The "+" is the .NET notation for a nested type. The registered name therefore places the enum
// inside GameQuestParameters, although in C++ it stands at namespace level.
TORVANE_ENUM(UnlockTaskEntityType, "Torvane.CommonsEntity.GameQuests.GameQuestParameters+UnlockTaskEntityType",
             "Torvane.CommonsEntity", {UnlockTaskEntityType::None, "None"},
             {UnlockTaskEntityType::Technology, "Technology"}, {UnlockTaskEntityType::Champion, "Champion"},
             {UnlockTaskEntityType::Tribe, "Tribe"});

// One flat record serves all quest kinds. Members such as KillUnitTargetType exist in every object
// and keep their defaults unless set, so only TypeGameQuest tells which kind a quest is.
class GameQuestParameters {
 public:
  using UnitTypeEnum = CoreGame::CoreGameEnums::UnitTypeEnum;
  using BuildingTypeEnum = CoreGame::CoreGameEnums::BuildingTypeEnum;
  using SingleGameDifficultyEnum = CoreGame::CoreGameEnums::SingleGameDifficultyEnum;

  // GameQuestPlayerStatus repeats this id, so a progress report can be matched to its quest.
  Common::Guid IdQuest;
  TypeGameQuestEnum TypeGameQuest = TypeGameQuestEnum::None;
  Common::DateTime DateStart;
  // Starts as a fresh record, not null, so a new quest can be read at once. The pointer can still
  // be replaced, and copying a quest leaves both copies sharing one reward object.
  std::shared_ptr<MetaGame::MetaReward> Reward = Common::IO::Serialize::MakeRecord<MetaGame::MetaReward>();
  // The end is not stored, so changing this or DateStart also moves DateEnd(). A start at noon on
  // day one with 36 hours ends at midnight, as day two closes.
  Common::TimeSpan Duration;
  std::int32_t Value = 0;
  std::int32_t TargetValue = 0;
  // A stored flag, not derived from the counts: with Value 5 and TargetValue 5 it still reads
  // false until something sets it.
  bool IsCompleted = false;
  Common::DateTime DateCompleted;
  TypeDifficultyGameQuest Difficulty = TypeDifficultyGameQuest::None;
  CoreGame::TribesEnum NeedTribe = CoreGame::TribesEnum::Non;
  UnitTypeEnum NeedUnitType = UnitTypeEnum::None;
  bool CaptureCityIsTargetVillage = false;
  // Empty braces give the enum's zero value, whichever enumerator holds it, where the unit type
  // members name None outright. A zero here looks the same whether it was set or left alone.
  BuildingTypeEnum CreateBuildingTargetBuilding{};
  UnitTypeEnum CreateUnitTargetType = UnitTypeEnum::None;
  BuildingTypeEnum DestroyBuildingTargetBuilding{};
  UnitTypeEnum KillUnitTargetType = UnitTypeEnum::None;
  std::int32_t LevelUpCityTargetLevel = 0;
  CoreGame::CoreGameEnums::ResourceGatheringTypeEnum ResourceGatheringTargetType{};
  CoreGame::CoreGameEnums::TerraformingTypeEnum TerraformTargetType{};
  UnlockTaskEntityType UnlockTargetType = UnlockTaskEntityType::None;
  CoreGame::Enums::GameTypeEnum SpendCoinsTypeGame{};
  SingleGameDifficultyEnum WinSingleplayerGameTargetDifficulty{};
  std::int32_t WinSingleplayerGameTargetCountOpponents = 0;
  SingleGameDifficultyEnum SurviveSingleplayerGameTargetDifficulty{};
  std::int32_t SurviveSingleplayerGameTargetCountOpponents = 0;
  std::int32_t WinMultiplayerGameTargetCountOpponents = 0;
  std::int32_t SurviveMultiplayerGameTargetCountOpponents = 0;

  // The end of the quest's period.
  Common::DateTime DateEnd() const { return DateStart + Duration; }

  // Static, so a visitor can walk the members without having a quest. V needs only a Field method
  // that accepts a name and a pointer to a member, whatever the member's type. DateEnd() is not
  // listed because it follows from DateStart and Duration, which are.
  template <class V>
  static void Reflect(V& v) {
    using P = GameQuestParameters;
    // The quoted name is separate from the C++ member: renaming the member leaves the name given
    // to the visitor unchanged, while editing the string changes it.
    v.Field("IdQuest", &P::IdQuest);
    v.Field("TypeGameQuest", &P::TypeGameQuest);
    v.Field("DateStart", &P::DateStart);
    v.Field("Reward", &P::Reward);
    v.Field("Duration", &P::Duration);
    v.Field("Value", &P::Value);
    v.Field("TargetValue", &P::TargetValue);
    v.Field("IsCompleted", &P::IsCompleted);
    v.Field("DateCompleted", &P::DateCompleted);
    v.Field("Difficulty", &P::Difficulty);
    v.Field("NeedTribe", &P::NeedTribe);
    v.Field("NeedUnitType", &P::NeedUnitType);
    v.Field("CaptureCityIsTargetVillage", &P::CaptureCityIsTargetVillage);
    v.Field("CreateBuildingTargetBuilding", &P::CreateBuildingTargetBuilding);
    v.Field("CreateUnitTargetType", &P::CreateUnitTargetType);
    v.Field("DestroyBuildingTargetBuilding", &P::DestroyBuildingTargetBuilding);
    v.Field("KillUnitTargetType", &P::KillUnitTargetType);
    v.Field("LevelUpCityTargetLevel", &P::LevelUpCityTargetLevel);
    v.Field("ResourceGatheringTargetType", &P::ResourceGatheringTargetType);
    v.Field("TerraformTargetType", &P::TerraformTargetType);
    v.Field("UnlockTargetType", &P::UnlockTargetType);
    v.Field("SpendCoinsTypeGame", &P::SpendCoinsTypeGame);
    v.Field("WinSingleplayerGameTargetDifficulty", &P::WinSingleplayerGameTargetDifficulty);
    v.Field("WinSingleplayerGameTargetCountOpponents", &P::WinSingleplayerGameTargetCountOpponents);
    v.Field("SurviveSingleplayerGameTargetDifficulty", &P::SurviveSingleplayerGameTargetDifficulty);
    v.Field("SurviveSingleplayerGameTargetCountOpponents", &P::SurviveSingleplayerGameTargetCountOpponents);
    v.Field("WinMultiplayerGameTargetCountOpponents", &P::WinMultiplayerGameTargetCountOpponents);
    v.Field("SurviveMultiplayerGameTargetCountOpponents", &P::SurviveMultiplayerGameTargetCountOpponents);
  }
};
TORVANE_RECORD(GameQuestParameters, void, "Torvane.CommonsEntity.GameQuests.GameQuestParameters", "Torvane.CommonsEntity");

// The client's progress report of one quest.
class GameQuestPlayerStatus {
 public:
  Common::Guid IdQuest;
  // The target is not carried along, so whoever reads this number needs the quest's TargetValue to
  // tell how far along it is.
  std::int32_t Progress = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("IdQuest", &GameQuestPlayerStatus::IdQuest);
    v.Field("Progress", &GameQuestPlayerStatus::Progress);
  }
};
TORVANE_RECORD(GameQuestPlayerStatus, void, "Torvane.CommonsEntity.GameQuests.GameQuestPlayerStatus", "Torvane.CommonsEntity");

// The numbers for one difficulty, as four separate lists. They start empty and each has its own
// length, so check an index against the very list it is used on.
class QuestItemDifficultyGeneratorSettings {
 public:
  std::vector<std::int32_t> HourDuration;
  std::vector<std::int32_t> TargetCountValue;
  std::vector<std::int32_t> GoldRewards;
  std::vector<std::int32_t> GemsRewards;

  template <class V>
  static void Reflect(V& v) {
    v.Field("HourDuration", &QuestItemDifficultyGeneratorSettings::HourDuration);
    v.Field("TargetCountValue", &QuestItemDifficultyGeneratorSettings::TargetCountValue);
    v.Field("GoldRewards", &QuestItemDifficultyGeneratorSettings::GoldRewards);
    v.Field("GemsRewards", &QuestItemDifficultyGeneratorSettings::GemsRewards);
  }
};
TORVANE_RECORD(QuestItemDifficultyGeneratorSettings, void,
               "Torvane.CommonsEntity.GameQuests.QuestItemDifficultyGeneratorSettings", "Torvane.CommonsEntity");

// The settings of one quest kind: its share of the probability and the numbers for its
// difficulties. The kind itself is not a member, so it has to be known from where the object is
// kept.
class QuestItemGeneratorSettings {
 public:
  // With shares of 0.2, 0.3 and 0.5 the running sums are 0.2, 0.5 and 1. Each kind then covers a
  // stretch as wide as its share and ending at its sum, so changing one share shifts the sums of
  // that kind and those after it.
  float Probability = 0.0f;
  // The running sum of Probability over the quest kinds (the last kind's is 1).
  float SummProbability = 0.0f;
  // At most one entry per difficulty, and a difficulty may have none. The values are shared
  // pointers, so copies of these settings refer to the same difficulty objects.
  Common::DataKeepers::OrderedDictionary<TypeDifficultyGameQuest, std::shared_ptr<QuestItemDifficultyGeneratorSettings>>
      Difficulty;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Probability", &QuestItemGeneratorSettings::Probability);
    v.Field("SummProbability", &QuestItemGeneratorSettings::SummProbability);
    v.Field("Difficulty", &QuestItemGeneratorSettings::Difficulty);
  }
};
TORVANE_RECORD(QuestItemGeneratorSettings, void, "Torvane.CommonsEntity.GameQuests.QuestItemGeneratorSettings",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameQuests
