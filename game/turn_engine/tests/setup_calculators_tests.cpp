// The bots' start calculators: start technologies, champions, meta technologies, human
// technologies and the unit deck.
#include <gtest/gtest.h>

#include "SetupFixture.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/RankSystemSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/UnitExt.h"
#include "turn_engine/setup/BotUnitsDeckSelector.h"
#include "turn_engine/setup/ChampionsForBotCalculator.h"
#include "turn_engine/setup/StartCoreTechnologiesCalculator.h"
#include "turn_engine/setup/TechnologyForBotCalculator.h"
#include "turn_engine/setup/TechnologyForRealPlayerCalculator.h"

namespace SetupTests {
namespace {

using namespace Torvane::CoreGameLogic::DataForGameStateGenerator;
using namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators;
using GameSettings::Meta::SingleGameDifficultyDataItem;
using MetaGame::Enums::DeckCellType;
using T = TechnologyEnum;

// Order is part of the result: None, Default, then one technology that depends on the tribe. Non
// is a valid input with its own entry, Hunting, so a caller may ask before a real tribe has been
// chosen.
TEST(StartCoreTechnologies, NoneDefaultAndTheTribesTechnology) {
  struct Case {
    TribesEnum tribe;
    T start;
  };
  for (const Case& c : {Case{TribesEnum::Japanese, T::Fishing}, Case{TribesEnum::Non, T::Hunting},
                        Case{TribesEnum::Persians, T::Foraging}, Case{TribesEnum::Tribal, T::Armories}}) {
    EXPECT_EQ(StartCoreTechnologiesCalculator::GetStartCoreTechnologies({}, c.tribe),
              (std::vector<T>{T::None, T::Default, c.start}))
        << static_cast<int>(c.tribe);
  }
}

// Builds a difficulty row holding just the two budgets. Equal minimum and maximum pin the random
// budget to one value, and the technology budget defaults to 0, which buys nothing.
SingleGameDifficultyDataItem Row(std::int32_t championsMin, std::int32_t championsMax, std::int32_t techMin = 0,
                                 std::int32_t techMax = 0) {
  SingleGameDifficultyDataItem row;
  row.ChampionsFameMin = championsMin;
  row.ChampionsFameMax = championsMax;
  row.TechnologyFameMin = techMin;
  row.TechnologyFameMax = techMax;
  return row;
}

// The checks share one settings object, and the last one changes a champion's price. It has to
// stay last, because the earlier budget checks count on a price of 50.
TEST(BotChampions, FixedChoicesAndTheBudget) {
  auto settings = FreshSettings();  // every shipped champion costs 50 fame
  Torvane::Core::RandomExtension stream(7);
  Torvane::Core::MatchRandom::Scope scope(stream);
  using D = SingleGameDifficultyEnum;

  auto medium = ChampionsForBotCalculator::GetBotChampions(Row(0, 200), *settings, true, TribesEnum::Tribal, D::Medium);
  // Medium and Easy each get one set unit whatever the row allows. The range of 0 to 200 could pay
  // for up to four champions at 50, yet a single Mercenary or Peasant comes back.
  EXPECT_EQ(medium.first, std::vector<UnitTypeEnum>{UnitTypeEnum::Mercenary});
  auto easy = ChampionsForBotCalculator::GetBotChampions(Row(0, 200), *settings, true, TribesEnum::Tribal, D::Easy);
  EXPECT_EQ(easy.first, std::vector<UnitTypeEnum>{UnitTypeEnum::Peasant});
  EXPECT_EQ(easy.second, UnitTypeEnum::Peasant);

  // A budget of exactly 10 (min = max) affords nothing: a Spearman.
  auto poor = ChampionsForBotCalculator::GetBotChampions(Row(10, 10), *settings, false, TribesEnum::Tribal, D::Hard);
  // The fallback fills both parts of the result, so a caller always finds at least one champion
  // and a default even when 10 fame cannot pay the price of 50.
  EXPECT_EQ(poor.first, std::vector<UnitTypeEnum>{UnitTypeEnum::Spearman});
  EXPECT_EQ(poor.second, UnitTypeEnum::Spearman);

  // 150 buys three champions at 50 (a champion may come twice); the default is one of them.
  auto rich = ChampionsForBotCalculator::GetBotChampions(Row(150, 150), *settings, true, TribesEnum::Tribal, D::Hard);
  ASSERT_EQ(rich.first.size(), 3u);
  EXPECT_NE(std::find(rich.first.begin(), rich.first.end(), rich.second), rich.first.end());
  for (UnitTypeEnum champion : rich.first) EXPECT_TRUE(settings->Meta->Champions.ContainsKey(champion));

  // A free champion would never end the buying: refused.
  settings->Meta->Champions.begin()->second->Fame = 0;
  // One free entry is enough to refuse the whole call, even though the other champions still have
  // a price and the budget of 50 to 60 would cover one of them.
  EXPECT_THROW(ChampionsForBotCalculator::GetBotChampions(Row(50, 60), *settings, false, TribesEnum::Tribal, D::Hard),
               std::invalid_argument);
}

TEST(BotTechnologies, PvpBotsKeepTheBaseAndSinglePlayerBotsTheirRanksGrants) {
  auto settings = FreshSettings();
  Torvane::Core::RandomExtension stream(3);
  Torvane::Core::MatchRandom::Scope scope(stream);

  // No budget: None, the new-profile technologies in table order, the tribe's technology.
  std::vector<T> base{T::None};
  // The expected list is built by walking the same table, because the comparison below is
  // sensitive to order and not just to content.
  for (const auto& [id, technology] : settings->Meta->Technologies) {
    if (technology->IsOpenInNewPlayer) base.push_back(id);
  }
  const auto pvp = TechnologyForBotCalculator::GetBotMetaTecnologies(TribesEnum::Tribal, false, Row(0, 0), *settings, 0);
  EXPECT_EQ(pvp, base);  // Armories (Tribal) is a new-profile technology already

  // A budget buys on top of the base, never a technology twice.
  const auto bought = TechnologyForBotCalculator::GetBotMetaTecnologies(TribesEnum::Tribal, false, Row(0, 0, 200, 200),
                                                                        *settings, 0);
  // Asserted before the prefix check, which reads as many entries from the bought list as the base
  // has and would run past the end of a shorter one.
  ASSERT_GT(bought.size(), base.size());
  EXPECT_TRUE(std::equal(base.begin(), base.end(), bought.begin()));
  // Sorting a copy brings equal entries together, since adjacent_find only compares neighbours.
  // The original keeps its order for the prefix check.
  std::vector<T> sorted = bought;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());

  // Single player: only what the ranks up to the player's grant survives (possibly nothing).
  auto& ranks = *settings->Meta->Ranks;
  // The lowest rank is emptied and given one grant, so the test knows exactly what may survive.
  // The pointer refers to the entry inside the settings, so clearing it again later also affects
  // the next call.
  const auto lowest = ranks.Ranks.begin()->second;
  lowest->Items.clear();
  auto granted = std::make_shared<RankSystem::Settings::TechnologyRankItemSettings>();
  granted->Technology = T::Foraging;
  lowest->Items.push_back(granted);
  const auto single = TechnologyForBotCalculator::GetBotMetaTecnologies(TribesEnum::Persians, true, Row(0, 0, 100, 100),
                                                                        *settings, 0);
  // The rank grants act as a filter on the finished list. Even None and the bought technologies
  // are dropped unless granted, which is why an empty grant list leaves an empty result in the
  // next check.
  EXPECT_EQ(single, std::vector<T>{T::Foraging});
  lowest->Items.clear();
  EXPECT_TRUE(TechnologyForBotCalculator::GetBotMetaTecnologies(TribesEnum::Persians, true, Row(0, 0), *settings, 0)
                  .empty());
}

TEST(BotTechnologies, ALevelBuysWhatTheBudgetAffordsAndHeldOnesAreFree) {
  auto settings = FreshSettings();
  Torvane::Core::RandomExtension stream(5);
  Torvane::Core::MatchRandom::Scope scope(stream);
  // Buying the whole level costs 10 + 3 x 30 = 100, the budget used further down to reach exactly
  // 0.
  const auto& level4 = TechnologyForBotCalculator::Levels()[3];  // Armories 10, the masteries 30

  std::vector<T> result{T::None};
  // The return value is the budget left over. With 9, less than the cheapest price of 10, nothing
  // is bought, so the full 9 comes back and the list is unchanged.
  EXPECT_EQ(TechnologyForBotCalculator::AddTechnologyLevel(level4, result, 9, *settings), 9);
  EXPECT_EQ(result, std::vector<T>{T::None});

  result = {T::Armories};
  // Armories is already in the list, so it is neither charged nor added again and the budget of 10
  // stays whole.
  EXPECT_EQ(TechnologyForBotCalculator::AddTechnologyLevel({T::Armories}, result, 10, *settings), 10);
  result = {};
  EXPECT_EQ(TechnologyForBotCalculator::AddTechnologyLevel(level4, result, 100, *settings), 0);
  EXPECT_EQ(result.size(), 4u);

  // A technology missing from the settings has no price, and asking for it throws instead of
  // treating it as free.
  EXPECT_THROW(TechnologyForBotCalculator::GetListTechnologyWithCost({static_cast<T>(99)}, *settings), std::out_of_range);
}

TEST(RealPlayerTechnologies, DefaultAndTheNewProfileOnesComeFirstEachOnce) {
  auto settings = FreshSettings();
  PlayerStartBattleData data;
  data.Technologies = {T::Sailing, T::Default, T::Sailing, T::Fishing};
  // The list is rewritten in place. Sailing, Default, Sailing, Fishing becomes Default, the
  // new-profile technologies in table order, then Sailing once. Fishing does not appear after
  // Sailing because it is already among the new-profile ones.
  TechnologyForRealPlayerCalculator::CalculateDefaultMetaTechnologyForRealPlayer(data, *settings);
  std::vector<T> expected{T::Default};
  for (const auto& [id, technology] : settings->Meta->Technologies) {
    if (technology->IsOpenInNewPlayer && id != T::Default) expected.push_back(id);
  }
  expected.push_back(T::Sailing);
  EXPECT_EQ(data.Technologies, expected);
}

TEST(BotUnitsDeck, CellsInOrderTakeTheBestOfTheirClassAndTheFreeCellTheBestLeft) {
  auto settings = FreshSettings();
  const auto& units = *settings->Units;
  using C = DeckCellType;
  // Maps a unit to its deck cell through the settings, so the test finds light and heavy units
  // without naming them.
  auto cell = [&](UnitTypeEnum u) { return CoreGameEnums::UnitTypeEnumExtention::GetDeckType(u, units); };
  ASSERT_EQ(cell(UnitTypeEnum::Archer), C::RangedUnits);

  // One ranged unit of the highest tier with light and heavy units: the free cell, filled
  // before the ranged cell, takes it.
  std::vector<UnitTypeEnum> pool{UnitTypeEnum::Archer};
  // Adds the first light and the first heavy unit found and lowers both to tier 1, so the Archer,
  // raised to tier 5 below, is clearly the best. The tier changes stay in this test's copy of the
  // settings.
  for (C wanted : {C::LightUnits, C::HeavyUnits}) {
    for (UnitTypeEnum u : units.UnitsTypeList()) {
      if (cell(u) != wanted) continue;
      units.GetUnitMeta(u)->Tier = 1;
      pool.push_back(u);
      break;
    }
  }
  units.GetUnitMeta(UnitTypeEnum::Archer)->Tier = 5;
  // Fails early if the settings held no light or no heavy unit, since the cell checks below would
  // then say nothing about the order of filling.
  ASSERT_EQ(pool.size(), 3u);
  BotUnitsDeckSelector::Deck deck;
  BotUnitsDeckSelector(units, pool).SelectUnitDeck(deck);
  EXPECT_EQ(deck.At(C::FreeUnitType), UnitTypeEnum::Archer);
  // Picking uses up a pool entry: the Archer went to the free cell, so the ranged cell finds
  // nothing and gets None, not the same unit again.
  EXPECT_EQ(deck.At(C::RangedUnits), UnitTypeEnum::None);
  EXPECT_EQ(deck.At(C::SiegeUnits), UnitTypeEnum::None);
  EXPECT_EQ(cell(deck.At(C::LightUnits)), C::LightUnits);

  // Two of one unit fill two cells; an empty pool gives five None cells.
  BotUnitsDeckSelector(units, {UnitTypeEnum::Archer, UnitTypeEnum::Archer}).SelectUnitDeck(deck);
  // Entries are used up one by one, not by type, so a second Archer in the pool can still fill the
  // ranged cell. The same deck object is passed again, so values from the previous selection must
  // be overwritten.
  EXPECT_EQ(deck.At(C::FreeUnitType), UnitTypeEnum::Archer);
  EXPECT_EQ(deck.At(C::RangedUnits), UnitTypeEnum::Archer);
  BotUnitsDeckSelector(units, {}).SelectUnitDeck(deck);
  ASSERT_EQ(deck.size(), 5u);
  for (const auto& [c, u] : deck) EXPECT_EQ(u, UnitTypeEnum::None);
}

}  // namespace
}  // namespace SetupTests
