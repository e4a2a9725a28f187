// The settings root, the match snapshot and the JSON form of the parts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data_keepers/serialize/JsonSerialization.h"
#include "model/settings/TorvaneGameSettings.h"
#include "settings_samples.h"

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::GameSettings;
using Torvane::Utils::Serializable::JsonSerialization;
using CoreGame::CoreGameEnums::UnitTypeEnum;

using SettingsSamples::Json;
using SettingsSamples::MakeCoreSet;
using SettingsSamples::MakeRoot;

// A snapshot needs a core set stored under the name "Default". Any other set, such as "Hard", does
// not stand in for it.
TEST(SettingsSnapshot, FailsWithoutADefaultCoreSet) {
  TorvaneGameSettings root;
  EXPECT_THROW(root.GetDefaultGameSettings(), std::out_of_range);
  EXPECT_THROW(root.DefaultCoreSettings(), std::out_of_range);
  root.CoreSettings->Settings.Add("Hard", MakeCoreSet("Hard", 4));
  EXPECT_THROW(root.GetDefaultGameSettings(), std::out_of_range);
  // A custom name that is not stored throws and does not fall back to another set. The snapshot
  // for "Hard" works even though there is no default set, because it needs only the set it names.
  EXPECT_THROW(root.GetGameSettingsCustomCore("Easy"), std::out_of_range);
  EXPECT_NE(root.GetGameSettingsCustomCore("Hard"), nullptr);
}

TEST(SettingsSnapshot, SharesThePartsButCopiesTheCoreSet) {
  const auto root = MakeRoot();
  const auto a = root->GetDefaultGameSettings();
  const auto b = root->GetDefaultGameSettings();

  // Core: an equal, private copy.
  ASSERT_NE(a->Core, nullptr);
  // Different pointers show that each snapshot has a core set of its own, apart from the root's
  // and from the other snapshot's. Since the pointers differ, equality is checked on the JSON
  // text, which also covers nested members.
  EXPECT_NE(a->Core, root->DefaultCoreSettings());
  EXPECT_NE(a->Core, b->Core);
  EXPECT_EQ(Json(a->Core), Json(root->DefaultCoreSettings()));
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
  // The snapshot gets a new, empty conquest object in place of the root's, so code that works on a
  // snapshot finds no conquest levels there and must not expect the configured ones.
  ASSERT_NE(a->ConquestSettings, nullptr);
  EXPECT_NE(a->ConquestSettings, root->ConquestSettings);
  EXPECT_TRUE(a->ConquestSettings->conquestDiffsLevels.empty());

  // What a journey set-up writes into one match's bot settings stays in that match.
  a->Core->AISettings->BuildOnlyAllowedTypes = true;
  a->Core->AISettings->AllowedUnitTypes = {UnitTypeEnum::Archer};
  a->Core->AISettings->DisableUnitMoveBeforTurnOnEasyMode = 9;
  EXPECT_FALSE(root->DefaultCoreSettings()->AISettings->BuildOnlyAllowedTypes);
  EXPECT_FALSE(b->Core->AISettings->BuildOnlyAllowedTypes);
  // A snapshot taken after the writes has to start from the stored values again, here 5 and not
  // the 9 written above.
  EXPECT_FALSE(root->GetDefaultGameSettings()->Core->AISettings->BuildOnlyAllowedTypes);
  EXPECT_EQ(root->GetDefaultGameSettings()->Core->AISettings->DisableUnitMoveBeforTurnOnEasyMode, 5);
}

TEST(SettingsSnapshot, TribeUnitsComeFromTheSnapshotPassedIn) {
  const auto root = MakeRoot();
  const auto snapshot = root->GetDefaultGameSettings();
  Units::UnitsGameSettings other;  // holds no kinds at all
  // The object the method is called on has no units, yet Archer is found: the answer comes from
  // the snapshot in the argument. Reading the object's own table would give an empty list.
  EXPECT_EQ(other.GetTribeUnits(*snapshot, CoreGame::TribesEnum::Persians),
            (std::vector<UnitTypeEnum>{UnitTypeEnum::Archer}));
  // A tribe without units gives an empty list and no error.
  EXPECT_TRUE(other.GetTribeUnits(*snapshot, CoreGame::TribesEnum::Non).empty());
}

TEST(SettingsRoot, VersionReportListsEveryPart) {
  TorvaneGameSettings fresh;
  // Every part of a fresh root has a version stamp that was never set, so they all print this same
  // text.
  const std::string empty = "- DateUpd - 01/01/0001 00:00:00";
  std::string expected = "Core gameSettings:\n";
  // The order of these labels is the order of the lines in the report. A new part or a changed
  // label has to be entered here at the same place. The core heading comes first and has no lines
  // below it, as a fresh root holds no core sets.
  for (const char* line : {"Meta gameSettings version: ", "Map config version: ", "Land config version: ",
                           "Reward containers config version: ", "Battle reward config version: ", "Units version: ",
                           "Journey version: ", "MetaBuildings version: ", "Conquest version: ", "Shop version: ",
                           "EloRatingSettings version: ", "AdsRewardsSettings version: "}) {
    expected += line + empty + "\n";
  }
  EXPECT_EQ(fresh.GetVersionSettings(), expected);

  const auto root = MakeRoot();
  const std::string report = root->GetVersionSettings();
  // The stamp of "Hard" contains a date, so its text is taken from the object and not written out
  // here.
  const std::string hard = root->CoreSettings->Settings.At("Hard")->Version->FullNameSettings();
  // Each core set adds one line, indented by a tab, in the order in which the sets are stored. The
  // match at position 0 fixes the whole start of the report, up to the label of the next part.
  EXPECT_EQ(report.rfind("Core gameSettings:\n\tDefault\n\t" + hard + "\nMeta gameSettings version: ", 0), 0u)
      << report;
  // The line breaks on both sides make sure that the stamp fills the rest of its line and nothing
  // is added behind it.
  EXPECT_NE(report.find("\nUnits version: " + root->UnitSettings->Version->FullNameSettings() + "\n"),
            std::string::npos);
}

TEST(SettingsRoot, SetPartStoresAPartByItsType) {
  TorvaneGameSettings root;
  auto units = std::make_shared<Units::UnitsGameSettings>();
  auto map = std::make_shared<GameSettings::Map::MapSettings>();
  // The type of the argument alone decides which member receives it. The root keeps the very
  // object it is given and makes no copy, as the equal pointers below show.
  EXPECT_TRUE(root.SetPart(units));
  EXPECT_TRUE(root.SetPart(map));
  EXPECT_EQ(root.UnitSettings, units);
  EXPECT_EQ(root.MapSettings, map);
  // A single core set is refused: such sets are stored by name in CoreSettings, and SetPart
  // receives no name. A null part is refused in the same way, with false and without an exception.
  EXPECT_FALSE(root.SetPart(std::make_shared<Core::CoreGameSettings>()));
  EXPECT_FALSE(root.SetPart(nullptr));
}

// Writing a part, reading it back and writing it again gives the same text: nothing is lost,
// members that no rule reads included.
TEST(SettingsJson, PartsRoundTripWithoutLoss) {
  const auto root = MakeRoot();
  // Comparing the two texts covers each member that is written, without a comparison operator for
  // the parts. A member the writer leaves out would be missing from both texts and go unnoticed,
  // so some keys are looked up by name below. ASSERT_NE leaves only this lambda, so the remaining
  // parts are still checked.
  auto check = [](const auto& part, const char* name) {
    using Part = typename std::decay_t<decltype(part)>::element_type;
    const std::string text = Json(part);
    const auto back = JsonSerialization::Deserialization<Part>(text);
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
  // These look for single members and for the type name, which the text must carry.
  for (const char* key : {"\"AttackTempleFireDamageCenter\": 7", "\"AutoCoinPerUp\": 2", "\"BlockedAroundBuilding\"",
                          "\"$type\": \"Torvane.CommonsEntity.GameSettings.Core.CoreGameSettings, Torvane.CommonsEntity\""}) {
    EXPECT_NE(core.find(key), std::string::npos) << key << "\n" << core;
  }
  const auto meta = JsonSerialization::Deserialization<Meta::MetaGameSettings>(Json(root->MetaSettings));
  // The items are held through a pointer to their base type, so the reader has to rebuild the
  // right derived class for each. The casts below give null if it made plain base items.
  const auto& items = meta->Ranks->Ranks.At(RankSystem::RankIdEnum::ChieftainI)->Items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NE(dynamic_cast<RankSystem::Settings::TribeRankItemSettings*>(items[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<RankSystem::Settings::RewardRankItemSettings*>(items[1].get()), nullptr);
  EXPECT_EQ(meta->GoldenAge->DurationMain, Common::TimeSpan(1, 2, 3, 4));
}

TEST(SettingsJson, ComputedMembersAreWrittenAndIgnoredOnReading) {
  const auto root = MakeRoot();
  // These values are worked out by methods and stored nowhere, yet they belong to the written
  // form. Reading has to pass over them: the round trip of the units part works on text that
  // contains them.
  const std::string units = Json(root->UnitSettings);
  EXPECT_NE(units.find("\"UnitsTypeList\""), std::string::npos);
  EXPECT_NE(units.find("\"NameFile\": \"UnitsSettings\""), std::string::npos);
  EXPECT_NE(units.find("\"FullNameSettings\": \"Units-12 DateUpd - "), std::string::npos);
  const std::string meta = Json(root->MetaSettings);
  EXPECT_NE(meta.find("\"IsChallengeBattle\": false"), std::string::npos);
  const std::string whole = Json(root);
  EXPECT_NE(whole.find("\"DefaultCoreSettings\""), std::string::npos);
  // A root without core sets cannot answer DefaultCoreSettings, which throws in that case. The
  // writer therefore leaves the member out, so that an empty root can still be written.
  EXPECT_EQ(Json(std::make_shared<TorvaneGameSettings>()).find("\"DefaultCoreSettings\""), std::string::npos);
}

TEST(SettingsJson, MissingMembersKeepTheirDefaults) {
  // The text names only LandArea. The record is built with its defaults first and only the members
  // found in the text are overwritten, so WhaleMaxCount stays 2 and does not become 0.
  const auto preset = JsonSerialization::Deserialization<std::shared_ptr<GameSettings::Map::MapPreset>>(
      R"({"$type": "Torvane.CommonsEntity.GameSettings.Map.MapPreset, Torvane.CommonsEntity", "LandArea": 40})");
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset->LandArea, 40);
  EXPECT_EQ(preset->WhaleMaxCount, 2);
  EXPECT_EQ(preset->GuaranteeResourcesInFirstRing, 3);

  const auto ai = JsonSerialization::Deserialization<std::shared_ptr<Core::AISettingsEntity>>(
      R"({"$type": "Torvane.CommonsEntity.GameSettings.Core.AISettingsEntity, Torvane.CommonsEntity",
          "AgressiveUnitMeleeThreshold": 4})");
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->AgressiveUnitMeleeThreshold, 4);
  EXPECT_EQ(ai->TurnBeforeActiveHomeGuard, 5);
  // The text has no recruiting settings at all, and still the nested value is there: the
  // sub-objects built with the record survive reading, two levels down.
  EXPECT_EQ(ai->AiRecrutingSettings->RecrutingChancesInDangers->ChanceAggressiveLandUnit, 80);

  const auto units = JsonSerialization::Deserialization<Units::UnitsGameSettings>(
      R"({"$type": "Torvane.CommonsEntity.GameSettings.Units.UnitsGameSettings, Torvane.CommonsEntity"})");
  ASSERT_NE(units, nullptr);
  // The part comes with its own version stamp, so a text without one still yields a part whose
  // full name can be asked for.
  ASSERT_NE(units->Version, nullptr);
  EXPECT_EQ(units->Version->FullNameSettings(), "- DateUpd - 01/01/0001 00:00:00");
  EXPECT_TRUE(units->Settings.empty());

  const auto core = JsonSerialization::Deserialization<Core::CoreGameSettings>(
      R"({"$type": "Torvane.CommonsEntity.GameSettings.Core.CoreGameSettings, Torvane.CommonsEntity"})");
  ASSERT_NE(core, nullptr);
  // A missing list stays unset and is not turned into an empty one, while the bot settings keep
  // their built-in numbers.
  EXPECT_FALSE(core->BotNames.has_value());
  EXPECT_EQ(core->AISettings->SkipCreateUnitsTurnsOnMediumMode, 2);
}

}  // namespace
