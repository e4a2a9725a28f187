// The settings loader: every part read from its file, and missing or malformed files named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data_keepers/serialize/JsonSerialization.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "json_text.h"
#include "settings_samples.h"

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::GameSettings;

using SettingsSamples::Json;
using SettingsSamples::MakeRoot;

// Writes a complete set of sample settings as JSON files into a temporary folder and loads them
// back through the settings loader. Each test starts from a folder in which every file is valid,
// then removes or overwrites single files, so a load error can be traced to that change. LoadError
// turns the loader's exception into text that the tests search for the file name.
class SettingsLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the path keeps tests of this fixture apart when they run in parallel
    // processes.
    folder_ = std::filesystem::temp_directory_path() /
              ("settings_loader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that stopped before TearDown may have left the folder behind, so it is emptied before
    // the files are written.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    root_ = MakeRoot();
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
    // Opening the stream truncates the file, so a second Write replaces the whole text. The
    // temporary stream closes at the end of the statement, so the text is on file before the
    // loader reads it.
    std::ofstream(folder_ / (name + ".json"), std::ios::binary) << text;
  }
  // Gives an empty text when loading succeeds, which makes the callers' searches for a file name
  // fail. An exception not derived from std::runtime_error passes through and fails the test.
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
  // root_ is a pointer, so the two sides are compared as JSON text to check contents rather than
  // identity.
  EXPECT_EQ(Json(loaded), Json(root_));
  EXPECT_EQ(loaded->GetDefaultGameSettings()->Core->CommandCoreParameters->RoadCost, 2);
  EXPECT_EQ(loaded->GetVersionSettings(), root_->GetVersionSettings());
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
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == key) {
        it.value() = value;
        return true;
      }
      // A member's own subtree is searched before its next sibling: in {"A": {"Health": 1},
      // "Health": 2} the nested 1 is replaced and the 2 stays.
      if (Corrupt(it.value(), key, value)) return true;
    }
  } else if (j.is_array()) {
    for (auto& e : j) {
      if (Corrupt(e, key, value)) return true;
    }
  }
  return false;
}

TEST_F(SettingsLoaderTest, AMalformedFileIsNamedWithTheMember) {
  auto units = JsonText::Parse(Json(root_->UnitSettings));
  // Stops the test if the samples hold no Health member, since the file would then be written back
  // valid.
  ASSERT_TRUE(Corrupt(units, "Health", "many"));
  Write("UnitsSettings", JsonText::Dump(units, 2));
  std::string error = LoadError();
  EXPECT_NE(error.find("UnitsSettings.json"), std::string::npos) << error;
  EXPECT_NE(error.find("Health"), std::string::npos) << error;

  // The units file is made valid again, so the next error can come only from the map file.
  Write("UnitsSettings", Json(root_->UnitSettings));
  // The text ends after a comma with the object still open, so it fails as JSON syntax, unlike the
  // wrong value type above.
  Write("MapSettings", "{\"$type\": \"Torvane.CommonsEntity.GameSettings.Map.MapSettings, Torvane.CommonsEntity\",");
  error = LoadError();
  EXPECT_NE(error.find("MapSettings.json"), std::string::npos) << error;

  // A file that holds another part is refused.
  Write("MapSettings", Json(root_->UnitSettings));
  error = LoadError();
  EXPECT_NE(error.find("MapSettings.json"), std::string::npos) << error;
}

}  // namespace
