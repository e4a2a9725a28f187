#pragma once
// The title and description of a quest of any of the 16 kinds, from the quest's parameters.
#include <cstdint>
#include <string>
#include <string_view>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::Quarn::View::Utils {

// What a quest may ask to unlock.
enum class UnlockQuestTargetType : std::int32_t { None = 0, Technology = 1, Champion = 2, Tribe = 3 };
TORVANE_ENUM(UnlockQuestTargetType, "Torvane.Quarn.View.Utils.UnlockQuestTargetType", "Torvane.Quarn",
             {UnlockQuestTargetType::None, "None"}, {UnlockQuestTargetType::Technology, "Technology"},
             {UnlockQuestTargetType::Champion, "Champion"}, {UnlockQuestTargetType::Tribe, "Tribe"});

// The values of a quest that its texts show: its identity, kind (1 to 16), target count and the
// target of its kind, and the tribe and unit it must be done with.
struct QuestTextParameters {
  std::string IdQuest;  // the hyphenated identity
  std::int32_t TypeGameQuest = 0;
  std::int32_t TargetValue = 0;
  bool CaptureCityIsTargetVillage = false;
  CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum CreateBuildingTargetBuilding{};
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum CreateUnitTargetType{};
  CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum DestroyBuildingTargetBuilding{};
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum KillUnitTargetType{};
  std::int32_t LevelUpCityTargetLevel = 0;
  CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum ResourceGatheringTargetType{};
  CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum TerraformTargetType{};
  UnlockQuestTargetType UnlockTargetType = UnlockQuestTargetType::None;
  std::int32_t WinSingleplayerGameTargetCountOpponents = 0;
  std::int32_t SurviveSingleplayerGameTargetCountOpponents = 0;
  std::int32_t WinMultiplayerGameTargetCountOpponents = 0;
  std::int32_t SurviveMultiplayerGameTargetCountOpponents = 0;
  CommonsEntity::CoreGame::TribesEnum NeedTribe{};
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum NeedUnitType{};
};

class QuestDescriptionCreator {
 public:
  static constexpr std::string_view MM_UNIQ_SINGLEPLAYER_QUEST_ID = "02031D01-4DE9-4065-0000-000000000000";

  explicit QuestDescriptionCreator(QuestTextParameters quest) : quest(std::move(quest)) {}

  // A kind outside 1 to 16 raises std::out_of_range "No title for quest" / "No description for
  // quest"; a target whose name has no text logs and raises "No localized value for: <name>".
  std::string GetTitle() const;
  std::string GetDescription() const;

 private:
  bool IsSpecial() const;
  QuestTextParameters quest;
};

}  // namespace Torvane::Quarn::View::Utils
