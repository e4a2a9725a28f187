// The CSV rule of the sheets and the cell conversions.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

#include "model/meta_types/MetaReward.h"
#include "model/settings/TypeGameSettingsEnum.h"
#include "settings_sheets/ParseMetaReward.h"
#include "settings_sheets/SheetRows.h"
#include "settings_sheets/SheetSources.h"

namespace {

using namespace Torvane::CoreGameLogic::GameSettingsUpdater;
using Torvane::CommonsEntity::GameSettings::TypeGameSettingsEnum;
using Utils = ParseGameSettingsUtils;
using Cells = std::vector<std::vector<std::string>>;

// Keeps just the cell texts of the rows SplitData returns, so a whole parse can be compared with a
// nested list in one check.
Cells CellsOf(std::string_view text) {
  Cells cells;
  for (const auto& row : SplitData(text)) cells.push_back(row.Cells);
  return cells;
}

TEST(SheetRows, SplitTheLinesIntoCells) {
  // The table fixes the rule at its edges. A trailing comma adds no cell, so "a,b," gives two,
  // while a leading or doubled comma gives an empty one. A quote counts only at the start of a
  // cell: text between its closing quote and the next comma is dropped, and an unclosed one takes
  // the rest, commas included. CRLF is one line break; were it two, the blank line between them
  // would end the read, as "a\n\nb" shows by giving only the first row. A leading byte order mark
  // is not part of the first cell.
  const std::vector<std::pair<std::string, Cells>> cases{
      {"a,b,", {{"a", "b"}}},
      {",a", {{"", "a"}}},
      {"x,,y", {{"x", "", "y"}}},
      {"\"x,y\",z", {{"x,y", "z"}}},
      {"\"\"\"hi\"\"\"", {{"\"hi\""}}},
      {"\"open,rest", {{"open,rest"}}},
      {"\"q\"dropped,next", {{"q", "next"}}},
      {"in\"side,b", {{"in\"side", "b"}}},
      {"a,b,c\nd\n", {{"a", "b", "c"}, {"d"}}},
      {"a\r\nb\rc", {{"a"}, {"b"}, {"c"}}},
      {"a\n\nb", {{"a"}}},
      {"\xEF\xBB\xBF" "a", {{"a"}}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(CellsOf(text), expected) << text;
}

TEST(SheetRows, CsvFieldsReadBackAsTheirCells) {
  // The second field is needed for the empty cell: on its own, an empty text reads as no row at
  // all, but ",end" after it keeps the cell in place.
  for (const std::string cell : {"plain", "a,b", "say \"hi\"", " ", "{Gold,100}{Gems}", ""}) {
    EXPECT_EQ(CellsOf(CsvField(cell) + ",end"), (Cells{{cell, "end"}})) << cell;
  }
}

TEST(CellConversions, IntegersFloatsAndRanges) {
  // The special words come first: the maximum is spelled out, a lone dash is -1 and an empty cell
  // is 0, so a blank number in a sheet is no error.
  EXPECT_EQ(Utils::StrToInt("MAX"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Utils::StrToInt("-"), -1);
  EXPECT_EQ(Utils::StrToInt(""), 0);
  EXPECT_EQ(Utils::StrToInt(" -12 "), -12);
  try {
    Utils::StrToInt("1.5");
    ADD_FAILURE() << "1.5 read as an integer";
  } catch (const std::runtime_error& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("exception parse int to data:1.5\n")) << e.what();
  }
  // A number beyond 32 bits fails; it is neither clamped to the maximum nor wrapped.
  EXPECT_THROW(Utils::StrToInt("99999999999"), std::runtime_error);
  EXPECT_FLOAT_EQ(Utils::StrToFloat("2.5"), 2.5f);
  EXPECT_FLOAT_EQ(Utils::StrToFloat("1e2"), 100.0f);
  EXPECT_EQ(Utils::StrToFloat("Max"), std::numeric_limits<float>::max());
  EXPECT_THROW(Utils::StrToFloat("2,5"), std::runtime_error);
  EXPECT_TRUE(Utils::StrToBool(" TRUE "));
  // Unlike an integer, a blank boolean has no default.
  EXPECT_THROW(Utils::StrToBool(""), std::runtime_error);

  // The readers return shared pointers, which would compare by address, so the two ends are
  // compared as a pair.
  const auto range = [](const std::shared_ptr<Torvane::CommonsEntity::GameSettings::RangeEntity>& r) {
    return std::pair(r->Min, r->Max);
  };
  EXPECT_EQ(range(Utils::StrToRange("5")), std::pair(5, 5));
  // StrToRange splits on a dash, so a negative end can't be written: "-3" fails. A single number
  // is both ends.
  EXPECT_EQ(range(Utils::StrToRange("2-7")), std::pair(2, 7));
  EXPECT_THROW(Utils::StrToRange(""), std::runtime_error);
  EXPECT_THROW(Utils::StrToRange("-3"), std::runtime_error);
  // ParseRangeEntity splits on a slash instead, which frees the dash to be a value: alone it is
  // the range 0 to 0, but as one end it is -1. A single number fails here, with out_of_range,
  // which a handler for runtime_error doesn't catch.
  EXPECT_EQ(range(Utils::ParseRangeEntity("-")), std::pair(0, 0));
  EXPECT_EQ(range(Utils::ParseRangeEntity("3/max")), std::pair(3, std::numeric_limits<std::int32_t>::max()));
  EXPECT_EQ(range(Utils::ParseRangeEntity("-/4")), std::pair(-1, 4));
  EXPECT_THROW(Utils::ParseRangeEntity("7"), std::out_of_range);
  EXPECT_EQ(Utils::ParseIntStartChar("T3"), 3);
  EXPECT_EQ(Utils::StrToListInt("1, 2,3"), (std::vector<std::int32_t>{1, 2, 3}));
  // An empty piece in a list fails, though an empty text alone converts to 0.
  EXPECT_THROW(Utils::StrToListInt("1,2,"), std::runtime_error);
  EXPECT_EQ(Utils::StrToListFloat("0.5,1"), (std::vector<float>{0.5f, 1.0f}));
}

TEST(CellConversions, EnumerationNames) {
  EXPECT_EQ(Utils::StrToEnum<TypeGameSettingsEnum>(""), TypeGameSettingsEnum::None);
  EXPECT_EQ(Utils::StrToEnum<TypeGameSettingsEnum>(" Shop "), TypeGameSettingsEnum::Shop);
  // The text of a value can differ from its enumerator: this one reads as Journey. The number of a
  // value is accepted too.
  EXPECT_EQ(Utils::StrToEnum<TypeGameSettingsEnum>("RankChallenge"), TypeGameSettingsEnum::Journey);
  EXPECT_EQ(Utils::StrToEnum<TypeGameSettingsEnum>("12"), TypeGameSettingsEnum::Shop);
  try {
    Utils::StrToEnum<TypeGameSettingsEnum>("shop");
    ADD_FAILURE() << "a name in the wrong case was read";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Requested value 'shop' was not found in Torvane.CommonsEntity.GameSettings.TypeGameSettingsEnum.");
  }
  using Array = std::vector<TypeGameSettingsEnum>;
  EXPECT_EQ(Utils::StrToEnumArray<TypeGameSettingsEnum>("#N/A", true), Array{});
  EXPECT_EQ(Utils::StrToEnumArray<TypeGameSettingsEnum>("  ", false), Array{});
  EXPECT_EQ(Utils::StrToEnumArray<TypeGameSettingsEnum>("All", true).size(), 14u);
  // The true flag puts None after the values read, yet "#N/A" with the same flag gives an empty
  // list.
  EXPECT_EQ(Utils::StrToEnumArray<TypeGameSettingsEnum>("Map, Shop", true),
            (Array{TypeGameSettingsEnum::Map, TypeGameSettingsEnum::Shop, TypeGameSettingsEnum::None}));
  EXPECT_THROW(Utils::StrToEnumArray<TypeGameSettingsEnum>("Map,,Shop", false), std::runtime_error);
  // Reading starts at column 1, so "x" is never converted, and the blank cell is skipped instead
  // of becoming None.
  EXPECT_EQ(Utils::ColumnsToEnumList<TypeGameSettingsEnum>(1, Row{{"x", "Map", "", "Shop"}}),
            (Array{TypeGameSettingsEnum::Map, TypeGameSettingsEnum::Shop}));
}

TEST(CellConversions, RowReadersNameTheColumn) {
  const Row row{{"7", "  ", "2-5", "x"}};
  EXPECT_EQ(ParseMethods::ParseInt(row, 0), 7);
  EXPECT_EQ(ParseMethods::ParseInt(row, 1), 0);
  try {
    ParseMethods::ParseInt(row, 9);
    ADD_FAILURE() << "a missing column was read";
  } catch (const std::runtime_error& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Can't parse int in column [9] .\n")) << e.what();
  }
  EXPECT_EQ(ParseMethods::ParseRangedCell(row, 2), std::pair(2, 5));
  try {
    ParseMethods::ParseRangedCell(row, 3);
    ADD_FAILURE() << "x was read as a range";
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    EXPECT_TRUE(what.starts_with("Can't parse attribute in column [3] .\n")) << what;
    // The message ends with the whole row, its cells joined by semicolons, blanks kept as they
    // were.
    EXPECT_TRUE(what.ends_with("\n7;  ;2-5;x")) << what;
  }
}

TEST(SourceSets, EverySetHasItsDocumentsAndAnUnknownSetFails) {
  std::set<std::string> ids;
  for (int v = 0; v < 4; ++v) {
    const auto set = GoogleDocsSettingsFactory::GetSettings(static_cast<GoogleDocsSettingsType>(v));
    for (const auto& id : {set->RewardContainersGDoc(), set->CommonGDoc(), set->JournayGDoc(), set->UnitsDoc(),
                           set->MetaBuildingsDoc(), set->ConquestGDoc(), set->ShopGDoc(), set->AdsGDoc()}) {
      // The set drops repeated ids, so the count below also proves that no two sets share a
      // document: 4 sets of 8 ids, less the 2 empty ad ids, leave 30.
      if (!id.empty()) ids.insert(id);
    }
    EXPECT_EQ(set->AdsGDoc().empty(), v < 2) << v;
  }
  EXPECT_EQ(ids.size(), 30u);
  try {
    GoogleDocsSettingsFactory::GetSettings(static_cast<GoogleDocsSettingsType>(4));
    ADD_FAILURE() << "set 4 was made";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "unsupported settings 4");
  }
  EXPECT_EQ(SettingsDownloader::TabAddress("https://s", "doc", "2027664658"),
            "https://s/spreadsheets/d/e/doc/pub?gid=2027664658&output=csv");
}

// ---- reward cells -----------------------------------------------------------------------------

using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::MetaGame::MetaReward;
using Torvane::CommonsEntity::RewardContainers::ChestType;

TEST(RewardCells, ReadThePiecesOfACell) {
  // An empty cell gives no reward object, while one of spaces gives a reward with nothing in it;
  // callers must be ready for null.
  EXPECT_EQ(ParseMetaReward::Parse(""), nullptr);
  struct Case {
    std::string Cell;
    std::function<bool(const MetaReward&)> Holds;
  };
  // Piece names match in any case, but inner spaces or an unknown name make a piece that is
  // ignored. A missing count is 1, a third field is not read, and a repeated Gold replaces the
  // first: 5 then 7 gives 7, not 12. Chests become one entry per count, so zero or less adds none,
  // whereas Gold keeps a negative amount. SequencedChest only sets a counter.
  const std::vector<Case> cases{
      {"{Gold,100}{Gems}{BattleChest,2}{UnitShard Archer,3}",
       [](const MetaReward& r) {
         return r.Gold == 100 && r.Gems == 1 && r.Chests == std::vector{ChestType::BattleChest, ChestType::BattleChest} &&
                r.UnitShards == std::vector(3, UnitTypeEnum::Archer);
       }},
      {"   ", [](const MetaReward& r) { return r.Gold == 0 && r.Chests.empty(); }},
      {"{gold,5}", [](const MetaReward& r) { return r.Gold == 5; }},
      {"{Gold,5}{Gold,7}", [](const MetaReward& r) { return r.Gold == 7; }},
      {"Gold,5", [](const MetaReward& r) { return r.Gold == 5; }},
      {"{ Gold,5}{Gold ,5}{X}{Diamonds,5}", [](const MetaReward& r) { return r.Gold == 0; }},
      {"{BattleChest,0}{ArcaneChest,-2}{Gold,-2}", [](const MetaReward& r) { return r.Chests.empty() && r.Gold == -2; }},
      {"{Gold,1,5}", [](const MetaReward& r) { return r.Gold == 1; }},
      {"{unitshard Archer,1}", [](const MetaReward& r) { return r.UnitShards == std::vector{UnitTypeEnum::Archer}; }},
      {"{SequencedChest,3}", [](const MetaReward& r) { return r.ChestsCount == 3 && r.Chests.empty(); }},
  };
  for (const auto& c : cases) {
    const auto reward = ParseMetaReward::Parse(c.Cell);
    // Stops the test on null, since the next line dereferences the reward.
    ASSERT_TRUE(reward) << c.Cell;
    EXPECT_TRUE(c.Holds(*reward)) << c.Cell;
  }
}

TEST(RewardCells, ABadPieceFailsTheWholeCell) {
  // The unit name, unlike the piece name, must match in case. The error quotes the whole cell
  // first, then the cause.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"{UnitShard archer,1}",
       "Can't parse metaReward {UnitShard archer,1} \nCan't parse metareward UnitShard archer with count 1 \n"},
      {"{UnitShard,2}", "Can't parse metaReward {UnitShard,2} \nCan't parse metareward UnitShard with count 2 \n"},
      {"{Gold,abc}", "Can't parse metaReward {Gold,abc} \nInput string"},
  };
  for (const auto& [cell, message] : cases) {
    try {
      ParseMetaReward::Parse(cell);
      ADD_FAILURE() << cell << " was read";
    } catch (const std::runtime_error& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(message)) << e.what();
    }
  }
}

TEST(RewardCells, AWrittenRewardReadsBackTheSame) {
  MetaReward r;
  r.Gold = 50;
  r.Fames = 3;
  r.Chests = {ChestType::GreatChest, ChestType::BattleChest, ChestType::BattleChest};
  r.ChampionShards = {UnitTypeEnum::Archer};
  const auto back = ParseMetaReward::Parse(ParseMetaReward::Write(r));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Gold, 50);
  EXPECT_EQ(back->Fames, 3);
  // Vectors compare in order, so the chests must come back in the same sequence as well as the
  // same number.
  EXPECT_EQ(back->Chests, r.Chests);
  EXPECT_EQ(back->ChampionShards, r.ChampionShards);
  // As an empty text parses to null, this also requires Write to produce some text for a reward
  // with nothing in it.
  EXPECT_TRUE(ParseMetaReward::Parse(ParseMetaReward::Write(MetaReward{})));
}

}  // namespace
