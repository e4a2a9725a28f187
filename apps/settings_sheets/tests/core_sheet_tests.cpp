// The core pages: the index tab's ids (no quoting, every comma a separator), the container's
// version over several pages, and the technology price powers.
#include <gtest/gtest.h>

#include "SheetsFixture.h"
#include "settings_sheets/CoreSettingParser.h"

namespace {

using namespace Torvane::CoreGameLogic::GameSettingsUpdater;
using Torvane::CommonsEntity::GameSettings::CoreContainerSettings;
using SheetsTest::ReadText;
using SheetsTest::WriteText;
namespace fs = std::filesystem;

TEST(CoreSheet, TheIndexNamesTheFirstCellOfEveryLineThatHasOne) {
  const struct {
    const char* Text;
    std::vector<std::string> Ids;
  } cases[] = {
      {"12345,a label\n", {"12345"}},
      {",a title\r\n,\n7001,Default\r\n7002\n", {"7001", "7002"}},
      {"\"7001\",quoted\n", {"\"7001\""}},
      {",\"a, title\"\n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CoreSettingParser::IndexTabIds(c.Text), c.Ids) << c.Text;
}

class CorePages : public SheetsTest::ScratchTest {};

TEST_F(CorePages, TwoPagesAreTwoSetsAndTwoLinesOfTheVersion) {
  const fs::path sheets = Folder("sheets");
  fs::copy("settings-sheets", sheets, fs::copy_options::recursive);
  std::string second = ReadText(sheets / "live-common/7001.csv");
  second.replace(0, second.find('\n'), "Core,Second,version,2");
  // The city power row: a fraction, the largest number and a blank cell that ends the powers.
  const std::size_t at = second.find("City power,");
  second.replace(at, second.find('\n', at) - at, "City power,1.5,max,,4");
  WriteText(sheets / "live-common/7002.csv", second);
  WriteText(sheets / "live-common/0.csv", ",Core rule sets\n7001,Default\n7002,the label is not read\n");
  UseSheets(sheets);

  CoreSettingParser parser;
  const auto container = std::dynamic_pointer_cast<CoreContainerSettings>(parser.Parse(GoogleDocsSettingsType::ProdSettings));
  ASSERT_TRUE(container);
  ASSERT_EQ(container->Settings.size(), 2u);
  const std::string page = container->Version->VersionPage.value_or("");
  EXPECT_TRUE(page.starts_with("\tDefault\n\tSecond-2 DateUpd - ")) << page;
  EXPECT_TRUE(page.ends_with("\n")) << page;
  EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 2);
  const auto& powers = container->Settings.At("Default")->CostTechnology->CityPower;
  EXPECT_EQ(powers, (std::vector<float>{1.0f, 1.5f, 2.0f, 2.5f}));
  for (const auto& [name, set] : container->Settings) {
    if (name == "Default") continue;
    EXPECT_EQ(set->CostTechnology->CityPower, (std::vector<float>{1.5f, 2147483648.0f}));
    // The sheet numbers turns from 1, the table from 0: the sheet's turns 2, 6 and 11.
    EXPECT_EQ(set->TurnBonuses->Items.size(), 3u);
    EXPECT_TRUE(set->TurnBonuses->Items.ContainsKey(1));
    EXPECT_TRUE(set->TurnBonuses->Items.ContainsKey(10));
    EXPECT_FALSE(set->SocialsUrls->FeedbackUrl.has_value());
  }
}

}  // namespace
