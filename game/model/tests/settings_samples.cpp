/*
 * Builds a settings tree in memory, without reading any file. MakeRoot calls MakeCoreSet twice, so
 * its two core sets differ only in name and road cost, and then fills the unit, conquest, rank,
 * meta and shop parts by hand. The records made here are new on each call, so a test may edit the
 * sets, units or ranks of its own root. The values are plain constants, so two calls with the same
 * arguments give equal content.
 */
#include "settings_samples.h"

#include "model/settings/GameRulesEntity.h"
#include "model/settings/UnitsGameSettings.h"

namespace SettingsSamples {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::GameSettings;
using CoreGame::CoreGameEnums::UnitTypeEnum;

std::shared_ptr<Core::CoreGameSettings> MakeCoreSet(const std::string& name, int roadCost) {
  auto core = std::make_shared<Core::CoreGameSettings>();
  core->Version->Set(TypeGameSettingsEnum::Core, name, "3");
  core->CommandCoreParameters->RoadCost = roadCost;
  core->CommandCoreParameters->AttackTempleFireDamageCenter = 7;  // read by no rule, still kept
  // The names differ and their order is fixed, so a form that drops or reorders list entries gives
  // a different list.
  core->BotNames = std::vector<std::string>{"Ada", "Bo"};
  core->Cities = std::make_shared<Core::CitySettings>();
  auto level = std::make_shared<Core::CityLevelSettings>();
  level->PopulationLimit = 3;
  level->AutoCoinPerUp = 2;  // read by nothing, still kept
  core->Cities->Levels = std::vector<std::shared_ptr<Core::CityLevelSettings>>{level};
  // The part has to be given a value before the Add through the arrow below; GameRules further
  // down needs the same step, while Inspiration is used as it comes.
  core->BuildingAttributes.emplace();
  auto farm = std::make_shared<CoreGame::BuildingAttribute>();
  farm->TypeBuilding = CoreGame::CoreGameEnums::BuildingTypeEnum::Farm;
  farm->Cost = 5;
  farm->BlockedAroundBuilding = {CoreGame::CoreGameEnums::BuildingTypeEnum::Windmill};
  // The key is taken from the record's own type, so key and record cannot disagree.
  core->BuildingAttributes->Add(farm->TypeBuilding, farm);
  core->GameRules.emplace();
  auto rules = std::make_shared<CoreGame::GameRulesEntity>();
  // 30.5 has a fraction, so reading it back as a whole number shows; it is also exact in binary,
  // so the text form needs no rounding.
  rules->Timers->TimePlanningPhase = 30.5f;
  rules->EndGameRules->CountSteps = 30;
  core->GameRules->Add(CoreGame::Enums::GameTypeEnum::Singleplayer, rules);
  core->Inspiration->Rules.Add(CoreGame::Enums::GameTypeEnum::Singleplayer,
                               std::make_shared<Core::InspirationParametersItem>());
  return core;
}

std::shared_ptr<TorvaneGameSettings> MakeRoot() {
  auto root = std::make_shared<TorvaneGameSettings>();
  // The tab and the newline must be escaped inside a JSON string, so this text exercises escaping
  // as well as plain letters.
  root->CoreSettings->Version->Set(TypeGameSettingsEnum::CoreContainer, "CoreContainer", "\tDefault\n");
  // The map key repeats the name handed to MakeCoreSet; the two have to be kept equal by hand,
  // here and for "Hard".
  root->CoreSettings->Settings.Add("Default", MakeCoreSet("Default", 2));
  root->CoreSettings->Settings.Add("Hard", MakeCoreSet("Hard", 4));
  auto archer = std::make_shared<Units::UnitSettings>();
  archer->MetaSettings->DefualtModelName = "archer_model";
  archer->MetaSettings->Tribes = {CoreGame::TribesEnum::Persians};
  // The archer gets a single row, so level 0 is the only index that exists; the next line fills
  // the row just added through back().
  archer->InitSettings.push_back(std::make_shared<Units::UnitLevelSettings>());
  archer->InitSettings.back()->Core->RangedManualDistance = std::make_shared<RangeEntity>(1, 2);
  root->UnitSettings->Settings.Add(UnitTypeEnum::Archer, archer);
  root->UnitSettings->Version->Set(TypeGameSettingsEnum::Units, "12");
  auto conquest = std::make_shared<ConquestDiffLevelSettings>();
  conquest->RequiredExp = 100;
  conquest->StartGold = std::make_shared<TableRangedAttribute>(5, 9);
  root->ConquestSettings->conquestDiffsLevels.push_back(conquest);
  auto rank = std::make_shared<RankSystem::Settings::RankSettings>();
  rank->Id = RankSystem::RankIdEnum::ChieftainI;
  auto tribe = std::make_shared<RankSystem::Settings::TribeRankItemSettings>();
  tribe->Tribe = CoreGame::TribesEnum::Persians;
  // One list takes a tribe item and a reward item, so the sample covers a list whose elements are
  // not all of the same type.
  rank->Items.push_back(tribe);
  auto reward = std::make_shared<RankSystem::Settings::RewardRankItemSettings>();
  reward->Id = "r1";
  rank->Items.push_back(reward);
  rank->ChallengeBattle = RankSystem::Settings::RankChallengeBattleSettings::Empty();
  // The rank is stored under its own Id, which therefore has to be set before this line.
  root->MetaSettings->Ranks->Ranks.Add(rank->Id, rank);
  // Four arguments here and three for the shop offer below, so both ways of making a TimeSpan are
  // used.
  root->MetaSettings->GoldenAge->DurationMain = Common::TimeSpan(1, 2, 3, 4);
  root->ShopSettings->Offers->Items.push_back(std::make_shared<Shop::OfferShopSettings>());
  root->ShopSettings->Offers->Items.back()->TimeLimit = Common::TimeSpan(5, 0, 0);
  return root;
}

}  // namespace SettingsSamples
