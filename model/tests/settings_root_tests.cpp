// The settings root, the match snapshot, the JSON form of the parts and the loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "data_keepers/serialize/JsonSerialization.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::GameSettings;
using Torvane::Utils::Serializable::JsonSerialization;
using CoreGame::CoreGameEnums::UnitTypeEnum;

template <class T>
std::string Json(const T& value) {
  // The text searches further down rely on the layout these flags give: a space after each colon,
  // as in "AutoCoinPerUp": 2, and a $type member. Compact output would make those searches miss.
  return JsonSerialization::Serialization(value, true, false, true);
}

// Builds a fresh core set on each call, so two sets made here share no objects. The name goes into
// the version only; the key under which a set is found is chosen by the caller. roadCost is the
// number by which tests tell one set from another.
std::shared_ptr<Core::CoreGameSettings> MakeCoreSet(const std::string& name, int roadCost) {
  auto core = std::make_shared<Core::CoreGameSettings>();
  core->Version->Set(TypeGameSettingsEnum::Core, name, "3");
  core->CommandCoreParameters->RoadCost = roadCost;
  core->CommandCoreParameters->AttackTempleFireDamageCenter = 7;  // read by no rule, still kept
  core->BotNames = std::vector<std::string>{"Ada", "Bo"};
  core->Cities = std::make_shared<Core::CitySettings>();
  auto level = std::make_shared<Core::CityLevelSettings>();
  level->PopulationLimit = 3;
  level->AutoCoinPerUp = 2;  // read by nothing, still kept
  core->Cities->Levels = std::vector<std::shared_ptr<Core::CityLevelSettings>>{level};
  // The table has no value until emplace() creates an empty one, so this has to come before the
  // Add that goes through the arrow. GameRules below follows the same order.
  core->BuildingAttributes.emplace();
  auto farm = std::make_shared<CoreGame::BuildingAttribute>();
  farm->TypeBuilding = CoreGame::CoreGameEnums::BuildingTypeEnum::Farm;
  farm->Cost = 5;
  // The round trip test looks for this member's key in the written text.
  farm->BlockedAroundBuilding = {CoreGame::CoreGameEnums::BuildingTypeEnum::Windmill};
  core->BuildingAttributes->Add(farm->TypeBuilding, farm);
  core->GameRules.emplace();
  auto rules = std::make_shared<CoreGame::GameRulesEntity>();
  // 30.5 has an exact binary value, so writing it as text and reading it back brings in no
  // rounding difference.
  rules->Timers->TimePlanningPhase = 30.5f;
  rules->EndGameRules->CountSteps = 30;
  core->GameRules->Add(CoreGame::Enums::GameTypeEnum::Singleplayer, rules);
  // Inspiration is used without being created here, unlike Cities above: a new core set already
  // holds it, as it does Version and CommandCoreParameters.
  core->Inspiration->Rules.Add(CoreGame::Enums::GameTypeEnum::Singleplayer,
                               std::make_shared<Core::InspirationParametersItem>());
  return core;
}

// A root with the core sets "Default" and "Hard", one unit kind, a conquest level and a rank.
std::shared_ptr<TorvaneGameSettings> MakeRoot() {
  auto root = std::make_shared<TorvaneGameSettings>();
  root->CoreSettings->Version->Set(TypeGameSettingsEnum::CoreContainer, "CoreContainer", "\tDefault\n");
  // "Default" is the key that GetDefaultGameSettings() and DefaultCoreSettings() depend on;
  // without it both throw. Road cost 2 marks this set and 4 marks "Hard".
  root->CoreSettings->Settings.Add("Default", MakeCoreSet("Default", 2));
  root->CoreSettings->Settings.Add("Hard", MakeCoreSet("Hard", 4));
  auto archer = std::make_shared<Units::UnitSettings>();
  archer->MetaSettings->DefualtModelName = "archer_model";
  // Persians is the one tribe listed, so asking for its units must give Archer, while asking for
  // Non must give an empty list.
  archer->MetaSettings->Tribes = {CoreGame::TribesEnum::Persians};
  archer->InitSettings.push_back(std::make_shared<Units::UnitLevelSettings>());
  archer->InitSettings.back()->Core->RangedManualDistance = std::make_shared<RangeEntity>(1, 2);
  root->UnitSettings->Settings.Add(UnitTypeEnum::Archer, archer);
  root->UnitSettings->Version->Set(TypeGameSettingsEnum::Units, "12");
  auto conquest = std::make_shared<ConquestDiffLevelSettings>();
  conquest->RequiredExp = 100;
  conquest->StartGold = std::make_shared<TableRangedAttribute>(5, 9);
  // One level in the root makes the snapshot test meaningful: a snapshot must show an empty list
  // although the root's own list is not empty.
  root->ConquestSettings->conquestDiffsLevels.push_back(conquest);
  auto rank = std::make_shared<RankSystem::Settings::RankSettings>();
  rank->Id = RankSystem::RankIdEnum::ChieftainI;
  // The rank's list holds two different item types behind one pointer type. Their order matters,
  // because the round trip test expects the tribe item at index 0 and the reward item at index 1.
  auto tribe = std::make_shared<RankSystem::Settings::TribeRankItemSettings>();
  tribe->Tribe = CoreGame::TribesEnum::Persians;
  rank->Items.push_back(tribe);
  auto reward = std::make_shared<RankSystem::Settings::RewardRankItemSettings>();
  reward->Id = "r1";
  rank->Items.push_back(reward);
  // With the empty challenge battle the rank is written with "IsChallengeBattle": false, which the
  // test of computed members searches for.
  rank->ChallengeBattle = RankSystem::Settings::RankChallengeBattleSettings::Empty();
  root->MetaSettings->Ranks->Ranks.Add(rank->Id, rank);
  // Four different numbers, so a dropped or swapped field would show when the value is compared
  // after reading.
  root->MetaSettings->GoldenAge->DurationMain = Common::TimeSpan(1, 2, 3, 4);
  root->ShopSettings->Offers->Items.push_back(std::make_shared<Shop::OfferShopSettings>());
  root->ShopSettings->Offers->Items.back()->TimeLimit = Common::TimeSpan(5, 0, 0);
  return root;
}

// The lookup is by exact key and never falls back to another set: with just "Hard" present, asking
// for the default still throws, and so does the unknown name "Easy". A snapshot of "Hard" itself
// needs no default set.
TEST(SettingsSnapshot, FailsWithoutADefaultCoreSet) {
  TorvaneGameSettings root;
  EXPECT_THROW(root.GetDefaultGameSettings(), std::out_of_range);
  EXPECT_THROW(root.DefaultCoreSettings(), std::out_of_range);
  root.CoreSettings->Settings.Add("Hard", MakeCoreSet("Hard", 4));
  EXPECT_THROW(root.GetDefaultGameSettings(), std::out_of_range);
  EXPECT_THROW(root.GetGameSettingsCustomCore("Easy"), std::out_of_range);
  EXPECT_NE(root.GetGameSettingsCustomCore("Hard"), nullptr);
}

TEST(SettingsSnapshot, SharesThePartsButCopiesTheCoreSet) {
  const auto root = MakeRoot();
  const auto a = root->GetDefaultGameSettings();
  const auto b = root->GetDefaultGameSettings();

  // Core: an equal, private copy.
  ASSERT_NE(a->Core, nullptr);
  // Comparing shared pointers compares identity, not content. These two checks show that the
  // snapshot's core is a new object, different from the root's and from that of a second snapshot;
  // the text comparison after them shows that the content is equal.
  EXPECT_NE(a->Core, root->DefaultCoreSettings());
  EXPECT_NE(a->Core, b->Core);
  EXPECT_EQ(Json(a->Core), Json(root->DefaultCoreSettings()));
  // 4 is the cost given to "Hard"; a result of 2 would mean that the name was ignored and the
  // default set was used.
  EXPECT_EQ(root->GetGameSettingsCustomCore("Hard")->Core->CommandCoreParameters->RoadCost, 4);

  // The other parts are the root's own objects; conquest stays empty.
  EXPECT_EQ(a->Units, root->UnitSettings);
  EXPECT_EQ(a->Units, b->Units);
  EXPECT_EQ(a->Map, root->MapSettings);
  EXPECT_EQ(a->Meta, root->MetaSettings);
  EXPECT_EQ(a->Lands, root->LandsSettings);
  EXPECT_EQ(a->RewardsContainers, root->RewardsContainersSettings);
  EXPECT_EQ(a->BattleReward, root->BattleRewardSettings);
  EXPECT_EQ(a->MetaBuildings, root->MetaBuildings);
  ASSERT_NE(a->ConquestSettings, nullptr);
  // The snapshot has its own conquest object instead of the root's, which holds one level from
  // MakeRoot.
  EXPECT_NE(a->ConquestSettings, root->ConquestSettings);
  EXPECT_TRUE(a->ConquestSettings->conquestDiffsLevels.empty());

  // What a journey set-up writes into one match's bot settings stays in that match.
  a->Core->AISettings->BuildOnlyAllowedTypes = true;
  a->Core->AISettings->AllowedUnitTypes = {UnitTypeEnum::Archer};
  a->Core->AISettings->DisableUnitMoveBeforTurnOnEasyMode = 9;
  // AISettings is a nested object, so copying just the outer core set would leave it shared and
  // turn this flag true. The checks cover the root, a snapshot taken before the write and one
  // taken after it.
  EXPECT_FALSE(root->DefaultCoreSettings()->AISettings->BuildOnlyAllowedTypes);
  EXPECT_FALSE(b->Core->AISettings->BuildOnlyAllowedTypes);
  EXPECT_FALSE(root->GetDefaultGameSettings()->Core->AISettings->BuildOnlyAllowedTypes);
  // 5 is the default, which MakeCoreSet does not touch; the 9 written above must not reach a new
  // snapshot.
  EXPECT_EQ(root->GetDefaultGameSettings()->Core->AISettings->DisableUnitMoveBeforTurnOnEasyMode, 5);
}

TEST(SettingsSnapshot, TribeUnitsComeFromTheSnapshotPassedIn) {
  const auto root = MakeRoot();
  const auto snapshot = root->GetDefaultGameSettings();
  // Because this object has no unit kinds, an answer containing Archer can come only from the
  // snapshot argument and not from the object the method is called on.
  Units::UnitsGameSettings other;  // holds no kinds at all
  EXPECT_EQ(other.GetTribeUnits(*snapshot, CoreGame::TribesEnum::Persians),
            (std::vector<UnitTypeEnum>{UnitTypeEnum::Archer}));
  EXPECT_TRUE(other.GetTribeUnits(*snapshot, CoreGame::TribesEnum::Non).empty());
}

TEST(SettingsRoot, VersionReportListsEveryPart) {
  TorvaneGameSettings fresh;
  // How a version that was never set reads: nothing before the dash, and the earliest date.
  const std::string empty = "- DateUpd - 01/01/0001 00:00:00";
  // A new root has no core sets, so the Meta line follows this heading directly.
  std::string expected = "Core gameSettings:\n";
  // The whole report is compared as one string, so the order and wording of these labels count.
  // One finished line is "Shop version: - DateUpd - 01/01/0001 00:00:00".
  for (const char* line : {"Meta gameSettings version: ", "Map config version: ", "Land config version: ",
                           "Reward containers config version: ", "Battle reward config version: ", "Units version: ",
                           "Journey version: ", "MetaBuildings version: ", "Conquest version: ", "Shop version: ",
                           "EloRatingSettings version: ", "AdsRewardsSettings version: "}) {
    expected += line + empty + "\n";
  }
  EXPECT_EQ(fresh.GetVersionSettings(), expected);

  const auto root = MakeRoot();
  const std::string report = root->GetVersionSettings();
  const std::string hard = root->CoreSettings->Settings.At("Hard")->Version->FullNameSettings();
  // rfind with position 0 can match only at the start, so this is a "starts with" test. In the
  // expected text the default set appears by its bare name and "Hard" by its full version name,
  // each on a line indented by a tab.
  EXPECT_EQ(report.rfind("Core gameSettings:\n\tDefault\n\t" + hard + "\nMeta gameSettings version: ", 0), 0u)
      << report;
  EXPECT_NE(report.find("\nUnits version: " + root->UnitSettings->Version->FullNameSettings() + "\n"),
            std::string::npos);
}

TEST(SettingsRoot, SetPartStoresAPartByItsType) {
  TorvaneGameSettings root;
  auto units = std::make_shared<Units::UnitsGameSettings>();
  auto map = std::make_shared<GameSettings::Map::MapSettings>();
  // The argument's type alone selects the member to fill. The pointer itself is stored, as the
  // equality checks below show, so the caller and the root then share the part.
  EXPECT_TRUE(root.SetPart(units));
  EXPECT_TRUE(root.SetPart(map));
  EXPECT_EQ(root.UnitSettings, units);
  EXPECT_EQ(root.MapSettings, map);
  // A single core set is refused, since the root keeps core sets by name inside CoreSettings. A
  // null pointer has no type to go by and is refused as well.
  EXPECT_FALSE(root.SetPart(std::make_shared<Core::CoreGameSettings>()));
  EXPECT_FALSE(root.SetPart(nullptr));
}

// Writing a part, reading it back and writing it again gives the same text: nothing is lost,
// members that no rule reads included.
TEST(SettingsJson, PartsRoundTripWithoutLoss) {
  const auto root = MakeRoot();
  auto check = [](const auto& part, const char* name) {
    using Part = typename std::decay_t<decltype(part)>::element_type;
    const std::string text = Json(part);
    const auto back = JsonSerialization::Deserialization<Part>(text);
    // ASSERT_NE returns from the lambda, not from the test, so the parts after a failed one are
    // still checked.
    ASSERT_NE(back, nullptr) << name;
    EXPECT_EQ(Json(back), text) << name;
  };
  check(root->CoreSettings, "core container");
  check(root->UnitSettings, "units");
  check(root->MetaSettings, "meta");
  check(root->ConquestSettings, "conquest");
  check(root->ShopSettings, "shop");
  check(root->MapSettings, "map");
  check(root->LandsSettings, "lands");
  check(root->RewardsContainersSettings, "reward containers");
  check(root->JourneySettings, "journey");
  check(root->MetaBuildings, "meta buildings");
  check(root->BattleRewardSettings, "battle reward");
  check(root->EloRatingSettings, "elo");
  check(root->AdsRewardsSettings, "ads");

  const std::string core = Json(root->DefaultCoreSettings());
  // Comparing two texts cannot reveal a member that the writer leaves out, because it would be
  // absent from both. These searches close that gap by demanding the keys in the first text.
  for (const char* key : {"\"AttackTempleFireDamageCenter\": 7", "\"AutoCoinPerUp\": 2", "\"BlockedAroundBuilding\"",
                          "\"$type\": \"Torvane.CommonsEntity.GameSettings.Core.CoreGameSettings, Torvane.CommonsEntity\""}) {
    EXPECT_NE(core.find(key), std::string::npos) << key << "\n" << core;
  }
  const auto meta = JsonSerialization::Deserialization<Meta::MetaGameSettings>(Json(root->MetaSettings));
  // The reference points into the object owned by meta, which therefore has to stay alive while
  // items is used.
  const auto& items = meta->Ranks->Ranks.At(RankSystem::RankIdEnum::ChieftainI)->Items;
  // The size is asserted first because the next lines index elements 0 and 1.
  ASSERT_EQ(items.size(), 2u);
  // The list stores base pointers, so the cast shows whether reading restored the concrete type
  // and not just the fields common to both.
  EXPECT_NE(dynamic_cast<RankSystem::Settings::TribeRankItemSettings*>(items[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<RankSystem::Settings::RewardRankItemSettings*>(items[1].get()), nullptr);
  EXPECT_EQ(meta->GoldenAge->DurationMain, Common::TimeSpan(1, 2, 3, 4));
}

TEST(SettingsJson, ComputedMembersAreWrittenAndIgnoredOnReading) {
  const auto root = MakeRoot();
  const std::string units = Json(root->UnitSettings);
  EXPECT_NE(units.find("\"UnitsTypeList\""), std::string::npos);
  EXPECT_NE(units.find("\"NameFile\": \"UnitsSettings\""), std::string::npos);
  EXPECT_NE(units.find("\"FullNameSettings\": \"Units-12 DateUpd - "), std::string::npos);
  const std::string meta = Json(root->MetaSettings);
  EXPECT_NE(meta.find("\"IsChallengeBattle\": false"), std::string::npos);
  const std::string whole = Json(root);
  EXPECT_NE(whole.find("\"DefaultCoreSettings\""), std::string::npos);
  // Without a default set DefaultCoreSettings() throws, yet writing such a root must succeed: the
  // member is left out of the text.
  EXPECT_EQ(Json(std::make_shared<TorvaneGameSettings>()).find("\"DefaultCoreSettings\""), std::string::npos);
}

TEST(SettingsJson, MissingMembersKeepTheirDefaults) {
  // The type argument may be a shared_ptr to the type, as here, or the type itself, as for the
  // units below. In both cases the arrow on the result reaches the object's members.
  const auto preset = JsonSerialization::Deserialization<std::shared_ptr<GameSettings::Map::MapPreset>>(
      R"({"$type": "Torvane.CommonsEntity.GameSettings.Map.MapPreset, Torvane.CommonsEntity", "LandArea": 40})");
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset->LandArea, 40);
  // This 2 and the 3 below are not in the text; they are the values a new preset starts with,
  // which reading must leave alone.
  EXPECT_EQ(preset->WhaleMaxCount, 2);
  EXPECT_EQ(preset->GuaranteeResourcesInFirstRing, 3);

  const auto ai = JsonSerialization::Deserialization<std::shared_ptr<Core::AISettingsEntity>>(
      R"({"$type": "Torvane.CommonsEntity.GameSettings.Core.AISettingsEntity, Torvane.CommonsEntity",
          "AgressiveUnitMeleeThreshold": 4})");
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->AgressiveUnitMeleeThreshold, 4);
  EXPECT_EQ(ai->TurnBeforeActiveHomeGuard, 5);
  // The default survives two levels down, although the text mentions neither of the nested objects
  // on the way.
  EXPECT_EQ(ai->AiRecrutingSettings->RecrutingChancesInDangers->ChanceAggressiveLandUnit, 80);

  const auto units = JsonSerialization::Deserialization<Units::UnitsGameSettings>(
      R"({"$type": "Torvane.CommonsEntity.GameSettings.Units.UnitsGameSettings, Torvane.CommonsEntity"})");
  ASSERT_NE(units, nullptr);
  // A missing Version leaves the object in its unset form and does not make it null, so its name
  // can still be asked for.
  ASSERT_NE(units->Version, nullptr);
  EXPECT_EQ(units->Version->FullNameSettings(), "- DateUpd - 01/01/0001 00:00:00");
  EXPECT_TRUE(units->Settings.empty());

  const auto core = JsonSerialization::Deserialization<Core::CoreGameSettings>(
      R"({"$type": "Torvane.CommonsEntity.GameSettings.Core.CoreGameSettings, Torvane.CommonsEntity"})");
  ASSERT_NE(core, nullptr);
  // An absent list stays without a value, which is different from an empty list.
  EXPECT_FALSE(core->BotNames.has_value());
  EXPECT_EQ(core->AISettings->SkipCreateUnitsTurnsOnMediumMode, 2);
}

// Gives each test a complete, valid settings folder and the root it was written from. A failure
// test then damages one file, so the error has a single possible source.
class SettingsLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("settings_loader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left behind; removing a folder that does not exist
    // is not an error.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    root_ = MakeRoot();
    // The names must match those the loader looks for, and they do not always follow the member
    // names: LandsSettings goes to "LandSettings" and UnitSettings to "UnitsSettings".
    Write("CoreContainerSettings", Json(root_->CoreSettings));
    Write("MapSettings", Json(root_->MapSettings));
    Write("MetaSettings", Json(root_->MetaSettings));
    Write("LandSettings", Json(root_->LandsSettings));
    Write("RewardContainerSettings", Json(root_->RewardsContainersSettings));
    Write("BattleRewardSettings", Json(root_->BattleRewardSettings));
    Write("JourneySettings", Json(root_->JourneySettings));
    Write("UnitsSettings", Json(root_->UnitSettings));
    Write("MetaBuildingsSettings", Json(root_->MetaBuildings));
    Write("ConquestSettings", Json(root_->ConquestSettings));
    Write("ShopSettings", Json(root_->ShopSettings));
    Write("EloRatingSettings", Json(root_->EloRatingSettings));
    Write("AdsRewardsSettings", Json(root_->AdsRewardsSettings));
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load begins. Opening it truncates, which lets a second Write replace the first, and binary
    // mode keeps line ends as they are.
    std::ofstream(folder_ / (name + ".json"), std::ios::binary) << text;
  }
  // Returns an empty string when loading succeeds, so the searches in the callers then fail as
  // they should. An exception that is not a runtime_error passes through and fails the test.
  std::string LoadError() {
    try {
      SettingsLoader::LoadFromFolder(folder_);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }
  std::filesystem::path folder_;
  std::shared_ptr<TorvaneGameSettings> root_;
};

TEST_F(SettingsLoaderTest, LoadsEveryPart) {
  const auto loaded = SettingsLoader::LoadFromFolder(folder_);
  // Comparing whole roots covers all the parts at once, computed members included.
  EXPECT_EQ(Json(loaded), Json(root_));
  EXPECT_EQ(loaded->GetDefaultGameSettings()->Core->CommandCoreParameters->RoadCost, 2);
  EXPECT_EQ(loaded->GetVersionSettings(), root_->GetVersionSettings());
  // The name comes without the ".json" extension, which Write adds for itself.
  EXPECT_EQ(SettingsLoader::FileName(TypeGameSettingsEnum::RewardContainer), "RewardContainerSettings");
}

TEST_F(SettingsLoaderTest, AMissingFileIsNamed) {
  std::filesystem::remove(folder_ / "ShopSettings.json");
  const std::string error = LoadError();
  EXPECT_NE(error.find("ShopSettings.json"), std::string::npos) << error;
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// Sets the first member named `key` anywhere in the document to `value`.
bool Corrupt(nlohmann::ordered_json& j, const std::string& key, const nlohmann::ordered_json& value) {
  if (j.is_object()) {
    // Walks depth first in written order, testing a key before entering its value. In {"A":
    // {"Health": 1}, "Health": 2} it is therefore the 1 that changes, and the search stops there.
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == key) {
        it.value() = value;
        return true;
      }
      if (Corrupt(it.value(), key, value)) return true;
    }
  } else if (j.is_array()) {
    for (auto& e : j) {
      if (Corrupt(e, key, value)) return true;
    }
  }
  // Plain values end up here too, which ends the recursion.
  return false;
}

TEST_F(SettingsLoaderTest, AMalformedFileIsNamedWithTheMember) {
  auto units = nlohmann::ordered_json::parse(Json(root_->UnitSettings));
  // Puts text where a number belongs. The assertion stops the test if no such member exists, since
  // the file would then be unchanged and the load would prove nothing.
  ASSERT_TRUE(Corrupt(units, "Health", "many"));
  Write("UnitsSettings", units.dump(2));
  std::string error = LoadError();
  EXPECT_NE(error.find("UnitsSettings.json"), std::string::npos) << error;
  EXPECT_NE(error.find("Health"), std::string::npos) << error;

  // The good units file goes back first; otherwise the next error could still come from it and not
  // from the map file.
  Write("UnitsSettings", Json(root_->UnitSettings));
  // The text stops after a comma with the object still open, so it fails as JSON before any member
  // is read.
  Write("MapSettings", "{\"$type\": \"Torvane.CommonsEntity.GameSettings.Map.MapSettings, Torvane.CommonsEntity\",");
  error = LoadError();
  EXPECT_NE(error.find("MapSettings.json"), std::string::npos) << error;

  // A file that holds another part is refused.
  Write("MapSettings", Json(root_->UnitSettings));
  error = LoadError();
  EXPECT_NE(error.find("MapSettings.json"), std::string::npos) << error;
}

}  // namespace
