// The requirement rows of one upgrade level: their order, which rows appear only while unmet, the
// texts in English, and a second call listing every row again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnglishTexts.h"
#include "match_popups/RequirementsBuilder.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"

namespace Torvane::Quarn::View::Popups {
namespace {

namespace MB = CommonsEntity::GameSettings::MetaBuildings;
using Tech = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Content = CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum;

// Equality is defaulted over both fields, so comparing two vectors of rows checks the count, the
// order, the met flag and the label together.
struct Row {
  bool met;
  std::string label;
  friend bool operator==(const Row&, const Row&) = default;
};
// GoogleTest finds this operator when a comparison fails and prints readable rows with it instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& r) { return out << (r.met ? "met " : "unmet ") << r.label; }

struct Bench {
  MatchClientTests::EnglishTexts texts;
  Core::Adapters::PresetsHolder presets;  // no core settings: technology names by their key
  Core::Adapters::Profile profile;
  Bench() {
    auto& meta = *profile.PlayerMeta.Get();
    // These holdings are the baseline that the tests' numbers are chosen around, such as fortress
    // level 2 against a required 3.
    meta.MetaBuildings->Fortress->Level = 2;
    meta.MetaBuildings->Harbor->Level = 1;
    meta.MetaBuildings->Ship->Level = 0;
    meta.Gold = 100;
    meta.Hammers = 7;
    // One content and one technology are owned, so a list can yield a met and an unmet row in the
    // same call.
    meta.UnlockContents.Add(Content::Raids);
    profile.OpenedTechnologies.Add(Tech::Sailing);
  }
  std::vector<Row> Rows(const MB::MetaBuildingsUpgradeSettings& settings, int calls = 1) {
    // The settings are copied into a new builder here, so rows gathered for one case do not carry
    // over into the next.
    RequirementsBuilder builder(texts.Api(), profile, presets, std::make_shared<MB::MetaBuildingsUpgradeSettings>(settings));
    // Starts at 1 because the range loop below makes the last call itself: calls = 2 gives one
    // discarded call here and one that is read.
    for (int i = 1; i < calls; ++i) builder.GetRequirementItems();
    std::vector<Row> rows;
    for (const RequirementItem& item : builder.GetRequirementItems()) rows.push_back({item.IsRequirementAccepted(), item.GetLabel()});
    return rows;
  }
};

TEST(RequirementsBuilder, RowsInTheirOrderAndOnlyUnmetLevelsAndPrices) {
  Bench b;
  MB::MetaBuildingsUpgradeSettings all;
  // Listed out of the builder's order: the rows must come out in its own.
  all.HammersPrice = 8;
  // The prices and levels here are one above what the bench holds: 101 gold against 100, 8 hammers
  // against 7, ship level 1 against 0.
  all.GoldPrice = 101;
  // None entries add no row: three contents and three technologies are listed, but two rows of
  // each are expected.
  all.RequirementUnlockedContents = {Content::None, Content::CampaignRank3, Content::Raids};
  all.RequirementFortressLevel = 3;
  all.RequirementHarborLevel = 2;
  all.RequirementShipLevel = 1;
  all.RequirementTechnologies = {Tech::Fishing, Tech::None, Tech::Sailing};
  // Labels show the required level plus one, so a fortress requirement of 3 reads "Fortress level
  // 4" and a ship requirement of 1 reads "Ship level 2".
  const std::vector<Row> expected = {
      {false, "Fishing"},           {true, "Sailing"},       {false, "Ship level 2"}, {false, "Harbour level 3"},
      {false, "Fortress level 4"},  {false, "Reach campaign rank 3"},
      {true, "Raids"},              {false, "Gold bars"},    {false, "Hammers"},
  };
  EXPECT_EQ(b.Rows(all), expected);

  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(MB::MetaBuildingsUpgradeSettings&);
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {"levels and prices of 0: technology and content rows only",
       [](auto& s) {
         s.RequirementTechnologies = {Tech::Sailing};
         s.RequirementUnlockedContents = {Content::Raids};
       },
       {{true, "Sailing"}, {true, "Raids"}}},
      {"levels and prices met add nothing",
       [](auto& s) {
         // Holding exactly the required amount counts as met: fortress 2 against 2, 100 gold
         // against 100.
         s.RequirementFortressLevel = 2;
         s.RequirementHarborLevel = 1;
         s.GoldPrice = 100;
         s.HammersPrice = 7;
       },
       {}},
      {"fortress one level short", [](auto& s) { s.RequirementFortressLevel = 3; }, {{false, "Fortress level 4"}}},
  };
  for (const Case& c : cases) {
    MB::MetaBuildingsUpgradeSettings s;
    c.change(s);
    EXPECT_EQ(b.Rows(s), c.rows) << c.name;
  }
}

TEST(RequirementsBuilder, EachCallAppendsTheRowsAgain) {
  Bench b;
  MB::MetaBuildingsUpgradeSettings s;
  s.RequirementTechnologies = {Tech::Sailing};
  s.GoldPrice = 500;
  EXPECT_EQ(b.Rows(s, 2), (std::vector<Row>{{true, "Sailing"}, {false, "Gold bars"}, {true, "Sailing"}, {false, "Gold bars"}}));
}

}  // namespace
}  // namespace Torvane::Quarn::View::Popups
