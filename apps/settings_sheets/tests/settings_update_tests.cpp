// The update from the repository's sheets: it regenerates the shipped settings files, lists its
// parts in order, and replaces no file when it fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include "SheetsFixture.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/settings/CoreContainerSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/SettingsLoader.h"
#include "settings_sheets/GameSettingsLoader.h"
#include "settings_sheets/GameSettingsUpdater.h"

namespace {

using namespace Torvane::CoreGameLogic::GameSettingsUpdater;
using Torvane::CommonsEntity::GameSettings::BaseGameSettings;
using Torvane::CommonsEntity::GameSettings::CoreContainerSettings;
using Torvane::CommonsEntity::GameSettings::Meta::MetaGameSettings;
using Torvane::CommonsEntity::GameSettings::TypeGameSettingsEnum;
using Torvane::Utils::Serializable::JsonSerialization;
using SheetsTest::ReadText;
using SheetsTest::WriteText;
namespace fs = std::filesystem;

// The shipped files come from the live set, and the ad rewards from the set that has them.
std::vector<TypeGameSettingsEnum> LiveParts() {
  std::vector<TypeGameSettingsEnum> parts;
  for (const auto& p : GameSettingsUpdater::Parsers()) {
    if (p->TypeParse() != TypeGameSettingsEnum::AdsRewards) parts.push_back(p->TypeParse());
  }
  return parts;
}

void RegenerateShippedParts(GameSettingsUpdater& updater) {
  updater.UpdateCustomListSettings(GoogleDocsSettingsType::ProdSettings, LiveParts(), false);
  updater.UpdateCustomListSettings(GoogleDocsSettingsType::MiniMetaSettings, {TypeGameSettingsEnum::AdsRewards}, false);
}

class SettingsUpdate : public SheetsTest::ScratchTest {};

// The check that keeps the sheets the source: every part regenerated from them is the shipped
// file byte for byte, once the update time of its stamp is the shipped one.
TEST_F(SettingsUpdate, TheSheetsRegenerateTheShippedSettingsFiles) {
  const fs::path out = Folder("ConfigFiles");
  GameSettingsUpdater updater({out});
  RegenerateShippedParts(updater);
  for (const auto& parser : GameSettingsUpdater::Parsers()) {
    const std::string file = Common::IO::Serialize::EnumName(parser->TypeParse()) + "Settings.json";
    SCOPED_TRACE(file);
    const std::string shippedText = ReadText(fs::path("resources/ConfigFiles") / file);
    const auto shipped = JsonSerialization::Deserialization<BaseGameSettings>(shippedText);
    const auto made = JsonSerialization::Deserialization<BaseGameSettings>(ReadText(out / file));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Version->VersionPage, shipped->Version->VersionPage);
    made->Version->DateUpdate = shipped->Version->DateUpdate;
    // The core container's sets and the meta part's lands part have stamps of their own.
    if (auto core = std::dynamic_pointer_cast<CoreContainerSettings>(made)) {
      const auto& shippedSets = std::dynamic_pointer_cast<CoreContainerSettings>(shipped)->Settings;
      for (auto& [name, set] : core->Settings) set->Version->DateUpdate = shippedSets.At(name)->Version->DateUpdate;
    }
    if (auto meta = std::dynamic_pointer_cast<MetaGameSettings>(made)) {
      meta->LandsSetting->Version->DateUpdate =
          std::dynamic_pointer_cast<MetaGameSettings>(shipped)->LandsSetting->Version->DateUpdate;
    }
    EXPECT_EQ(JsonSerialization::Serialization(made, true, false, true), shippedText);
  }
}

TEST_F(SettingsUpdate, ListsThePartsInRegistryOrderAndWritesBothFolders) {
  const fs::path server = Folder("server");
  const fs::path client = Folder("client");
  GameSettingsUpdater updater({server, client});
  const std::string text = updater.UpdateCustomListSettings(GoogleDocsSettingsType::ProdSettings, LiveParts(), false);
  EXPECT_TRUE(text.starts_with("RewardContainer-1 DateUpd - ")) << text;
  EXPECT_NE(text.find("\nBattleReward-1 DateUpd - "), std::string::npos) << text;
  EXPECT_NE(text.find("\nEloRating-1 DateUpd - "), std::string::npos) << text;
  EXPECT_FALSE(text.ends_with("\n"));
  for (const auto* file : {"BattleRewardSettings.json", "EloRatingSettings.json"}) {
    EXPECT_EQ(ReadText(server / file), ReadText(client / file)) << file;
    EXPECT_FALSE(ReadText(server / file).empty()) << file;
  }
  // Nothing is left beside the folders.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2);
}

// The live set has no ad rewards document: the whole update fails with that part's error and
// replaces no file; in safe mode that part is an ERROR line and the others are written.
TEST_F(SettingsUpdate, APartThatFailsFailsTheUpdateOrIsAnErrorLineInSafeMode) {
  const fs::path out = Folder("ConfigFiles");
  WriteText(out / "EloRatingSettings.json", "old text");
  GameSettingsUpdater updater({out});
  try {
    updater.UpdateAllSettings(GoogleDocsSettingsType::ProdSettings);
    FAIL() << "the update of a set without an ad rewards document succeeded";
  } catch (const std::exception& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Can't parse adsRewardsSettings \n")) << e.what();
  }
  EXPECT_EQ(ReadText(out / "EloRatingSettings.json"), "old text");
  EXPECT_FALSE(fs::exists(out / "BattleRewardSettings.json"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);

  const std::string text = updater.SafetyUpdateAllSettings(GoogleDocsSettingsType::ProdSettings);
  // The error's own message carries line breaks after its first line.
  EXPECT_TRUE(text.starts_with("RewardContainer-1 DateUpd - ")) << text;
  EXPECT_NE(text.find("\nBattleReward-1 DateUpd - "), std::string::npos) << text;
  EXPECT_NE(text.find("\nEloRating-1 DateUpd - "), std::string::npos) << text;
  EXPECT_NE(text.find("\nERROR-Can't parse adsRewardsSettings \nno document: the source set has none for this part"), std::string::npos) << text;
  EXPECT_NE(ReadText(out / "EloRatingSettings.json"), "old text");
  EXPECT_TRUE(fs::exists(out / "BattleRewardSettings.json"));
  EXPECT_FALSE(fs::exists(out / "AdsRewardsSettings.json"));
}

TEST_F(SettingsUpdate, APartWithoutAParserOrAMissingFolderFails) {
  GameSettingsUpdater updater({Folder("ConfigFiles")});
  EXPECT_THROW(updater.UpdateCustomListSettings(GoogleDocsSettingsType::ProdSettings, {TypeGameSettingsEnum::Core}, true),
               std::out_of_range);
  EXPECT_THROW(updater.UpdateCustomListSettings(GoogleDocsSettingsType::ProdSettings,
                                                {TypeGameSettingsEnum::EloRating, TypeGameSettingsEnum::EloRating}, true),
               std::invalid_argument);
  GameSettingsUpdater nowhere({root_ / "missing"});
  const std::string text = nowhere.UpdateCustomListSettings(GoogleDocsSettingsType::ProdSettings, LiveParts(), true);
  for (const auto& line : ParseGameSettingsUtils::SplitAt(text, '\n')) {
    EXPECT_NE(line.find("ERROR-the settings folder "), std::string::npos) << line;
  }
}

TEST(SettingsFolders, TheBaseFolderDropsTheBuildAndClientFolders) {
  EXPECT_EQ(GameSettingsUpdater::BaseFolder("/r/Server/ConfigUpdater/bin/Debug"), "/r/");
  EXPECT_EQ(GameSettingsUpdater::BaseFolder("C:\\r\\Server\\ConfigUpdater\\bin\\Debug"), "C:\\r\\");
  EXPECT_EQ(GameSettingsUpdater::BaseFolder("/r/Client/Torvane"), "/r/");
  EXPECT_EQ(GameSettingsUpdater::DefaultFolders("/r/Client/Torvane").front(), fs::path("/r/resources/ConfigFiles"));
}

// The server's loader reads what the update wrote back into equal parts, and logs a missing file.
TEST_F(SettingsUpdate, TheServerLoaderReadsTheWrittenFilesBack) {
  const fs::path out = Folder("srv/bin/ConfigFiles");
  GameSettingsUpdater updater({out});
  RegenerateShippedParts(updater);
  fs::remove(out / "AdsRewardsSettings.json");
  auto settings = std::make_shared<Torvane::CommonsEntity::GameSettings::TorvaneGameSettings>();
  const auto adsBefore = settings->AdsRewardsSettings;
  GameSettingsLoader loader(settings, (root_ / "srv").string() + "/");
  loader.LoadGameSettings();
  const std::string& log = loader.LogString();
  EXPECT_TRUE(log.starts_with("Start load gameSettings\n\tLoad RewardContainer\n\t\tLoad ok. Version RewardContainer-1 DateUpd - "))
      << log;
  EXPECT_NE(log.find("\tLoad AdsRewards\n\t\tNot load AdsRewards file - " + (root_ / "srv").string() +
                     "/bin/ConfigFiles/AdsRewardsSettings.json\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with("End load gameSettings\n"));
  EXPECT_EQ(settings->AdsRewardsSettings, adsBefore);
  EXPECT_EQ(JsonSerialization::Serialization(settings->EloRatingSettings, true, false, true),
            ReadText(out / "EloRatingSettings.json"));
}

}  // namespace
