// Start data of a human player from the profile and of each kind of bot.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "SetupFixture.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "model/meta_types/MetaBuildingsEntity.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/ConquestSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/unit/UnitExt.h"
#include "model/start_data/BotInitialGameStateData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "turn_engine/setup/ConquestStartBattleDataCreator.h"
#include "turn_engine/setup/DefaultBotStartBattleDataCreator.h"
#include "turn_engine/setup/JourneyStartBattleDataCreator.h"
#include "turn_engine/setup/KitBotStartBattleDataCreator.h"
#include "turn_engine/setup/PlayerDataForState.h"

namespace SetupTests {
namespace {

using namespace Torvane::CoreGameLogic::DataForGameStateGenerator;
using MetaGame::Enums::DeckCellType;
using T = TechnologyEnum;

// GoogleTest builds a new fixture for each test, so every test asks for its own settings and may
// edit them in place, as several below do by removing rows or closing unit kinds.
class StartData : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, not in the order written here, so stream_ must
  // stay declared before scope_. The fixed seed 11 makes the draws repeatable.
  StartData() : stream_(11), scope_(stream_) { state.GameSettings = FreshSettings(); }
  ServerGameState state;
  Torvane::Core::RandomExtension stream_;
  Torvane::Core::MatchRandom::Scope scope_;
};

// The first half checks how the fortress level picks the gold, the second what is copied from the
// profile and what stays shared with it.
TEST_F(StartData, AHumanBringsTheFortressGoldAndDefaultAndSharesTheProfilesLevels) {
  const auto& levels = state.GameSettings->MetaBuildings->Fortress->Levels;
  struct Case {
    std::int32_t level;
    std::int32_t gold;
  };
  // The fortress level is an index into Levels, held within the list: 2 takes the third row, 99
  // falls back to the last one and -3 to the first.
  for (const Case& c : {Case{0, levels.front()->StartGold}, Case{2, levels[2]->StartGold},
                        Case{99, levels.back()->StartGold}, Case{-3, levels.front()->StartGold}}) {
    auto profile = Profile();
    profile->MetaBuildings->Fortress->Level = c.level;
    EXPECT_EQ(PlayerDataForState::GetDataForRoom(profile, state)->StartCoins, c.gold) << c.level;
  }

  auto profile = Profile();
  profile->DefaultTribe = TribesEnum::Japanese;
  profile->Technologies = {T::Sailing};
  profile->DeckUnits.Set(DeckCellType::LightUnits, UnitTypeEnum::Warrior);
  const auto data = PlayerDataForState::GetDataForRoom(profile, state);
  // Default is appended after the profile's own technologies, so the order matters in this
  // comparison.
  EXPECT_EQ(data->Technologies, (std::vector<T>{T::Sailing, T::Default}));
  // The profile's Sailing does not enter the core list, which is kept apart from Technologies.
  EXPECT_EQ(data->StartCoreTechnologies, (std::vector<T>{T::None, T::Default, T::Fishing}));
  EXPECT_EQ(data->Name, "Anna");
  EXPECT_EQ(data->DeckUnits.At(DeckCellType::LightUnits), UnitTypeEnum::Warrior);
  EXPECT_EQ(data->UnitsLevels, profile->UnitsLevels);      // the profile's own levels
  // The data already holds Sailing and Default. If both sides shared one list, this push would
  // make it three long, so a size of two proves the copy.
  profile->Technologies.push_back(T::Farms);               // the technologies are the copy's
  EXPECT_EQ(data->Technologies.size(), 2u);
}

TEST_F(StartData, ADefaultBotTakesItsRowAndKeepsTheTribeItDrew) {
  const auto& row = *state.GameSettings->Meta->SingleGameDifficulty->DifficultyData.At(SingleGameDifficultyEnum::Hard);
  // Passing Non asks the creator to draw a tribe. The draw belongs to the creator, so both Create
  // calls below must report the same one.
  DefaultBotStartBattleDataCreator creator(SingleGameDifficultyEnum::Hard, 0, TribesEnum::Non, state.GameSettings, false);
  const auto first = creator.Create();
  const auto second = creator.Create();
  EXPECT_NE(first->DefaultTribe, TribesEnum::Non);
  EXPECT_EQ(second->DefaultTribe, first->DefaultTribe);
  EXPECT_EQ(first->Tribes, std::vector<TribesEnum>{first->DefaultTribe});
  EXPECT_EQ(first->StartCoins, row.StartCoins);
  EXPECT_EQ(first->ExtraCoinPerTurn, row.ExtraCoinsPerTurn);
  EXPECT_EQ(first->ExtraCoinPerTurnIncreaseAmount, row.ExtraCoinsPerTurnIncreaseAmount);
  EXPECT_EQ(first->IncreaseCoinsStepLength, row.IncreaseCoinsStepLength);
  EXPECT_EQ(first->Technologies.front(), T::None);
  EXPECT_NE(first->DefaultChampion, UnitTypeEnum::None);
  ASSERT_EQ(first->DeckUnits.size(), 5u);
  // Compares addresses, not contents: each Create call returns data with its own list, so changing
  // one bot's technologies leaves the other's alone.
  EXPECT_NE(&first->Technologies, &second->Technologies);

  // The row is removed before the next creator is built. That constructor stands outside the try
  // block, so the error is expected from Create and not from construction.
  state.GameSettings->Meta->SingleGameDifficulty->DifficultyData.Remove(SingleGameDifficultyEnum::Trainer);
  DefaultBotStartBattleDataCreator missing(SingleGameDifficultyEnum::Trainer, 0, TribesEnum::Tribal, state.GameSettings,
                                           true);
  // A plain try block is used because the text is checked as well as the type; the message ends
  // with the name of the missing difficulty.
  try {
    missing.Create();
    FAIL() << "no row for the difficulty";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Нет Trainer");
  }
}

// A default bot's deck: per cell a kind drawn from the common kinds of its tribe that bots may
// field, each kind once; the bot owns each deck kind's technology from the start.
TEST_F(StartData, ADefaultBotsDeckIsDrawnFromItsTribesKindsAndItsTechnologiesAreOwned) {
  // A reference into the fixture's settings, so the edits at the end of the test are seen by every
  // creator that deckOf builds afterwards.
  auto& units = state.GameSettings->Units->Settings;
  // Builds a new creator on each call, so every deck is a separate draw. The deck is copied into a
  // map because the bot's data is released when the lambda returns.
  const auto deckOf = [&](TribesEnum tribe) {
    DefaultBotStartBattleDataCreator creator(SingleGameDifficultyEnum::Hard, 0, tribe, state.GameSettings, false);
    const auto data = creator.Create();
    std::map<DeckCellType, UnitTypeEnum> deck(data->DeckUnits.begin(), data->DeckUnits.end());
    return std::make_pair(deck, data->StartCoreTechnologies);
  };
  std::set<UnitTypeEnum> drawn;
  // Two hundred bots with five cells each give a thousand picks, enough for rarely drawn kinds to
  // turn up in the coverage check below.
  for (int bot = 0; bot < 200; ++bot) {
    const auto [deck, owned] = deckOf(TribesEnum::Tribal);
    ASSERT_EQ(deck.size(), 5u);
    std::set<UnitTypeEnum> kinds;
    for (const auto& [cell, type] : deck) {
      // Must be an ASSERT: the next lines look the kind up in the unit settings, which makes sense
      // only for a real kind.
      ASSERT_NE(type, UnitTypeEnum::None) << int(cell);  // the shipped kinds fill every cell
      EXPECT_TRUE(kinds.insert(type).second) << "twice in one deck: " << int(type);
      const auto& meta = *units.At(type)->MetaSettings;
      EXPECT_EQ(meta.Group, CoreGameEnums::UnitGroupEnum::Common) << int(type);
      EXPECT_TRUE(meta.AvailableAI) << int(type);
      EXPECT_NE(std::find(owned.begin(), owned.end(), meta.TechnologyType), owned.end()) << int(type);
      // The free cell may hold a kind of any deck type, so only the other cells are matched
      // against the kind's own type.
      if (cell != DeckCellType::FreeUnitType) {
        EXPECT_EQ(CoreGameEnums::UnitTypeEnumExtention::GetDeckType(type, *state.GameSettings->Units), cell) << int(type);
      }
    }
    drawn.insert(kinds.begin(), kinds.end());
  }
  // The draw reaches every kind the bots may field, not only the strongest of each cell.
  for (const auto& [type, unit] : units) {
    // No tribe filter is applied here, so the check relies on every common kind open to bots being
    // available to Tribal. Adding one for another tribe alone would make it report that kind as
    // never drawn.
    const auto& meta = *unit->MetaSettings;
    if (meta.Group != CoreGameEnums::UnitGroupEnum::Common || !meta.AvailableAI) continue;
    EXPECT_EQ(drawn.count(type), 1u) << "never drawn: " << int(type);
  }

  // Only kinds bots may field, of the bot's tribe: with every common kind closed to bots, or
  // given to another tribe, the deck is empty.
  for (auto& [type, unit] : units) {
    // Hands all common kinds to Persians while leaving them open to bots, so only the tribe rule
    // can empty the Tribal deck.
    if (unit->MetaSettings->Group == CoreGameEnums::UnitGroupEnum::Common) unit->MetaSettings->Tribes = {TribesEnum::Persians};
  }
  for (const auto& [cell, type] : deckOf(TribesEnum::Tribal).first) EXPECT_EQ(type, UnitTypeEnum::None) << int(cell);
  // Now the deck is asked for Persians, the tribe that owns all common kinds since the previous
  // step, so only the closed AvailableAI flag can explain an empty deck.
  for (auto& [type, unit] : units) unit->MetaSettings->AvailableAI = false;
  for (const auto& [cell, type] : deckOf(TribesEnum::Persians).first) EXPECT_EQ(type, UnitTypeEnum::None) << int(cell);
}

// Both pools are emptied and every range has equal ends, so each drawn number has a single
// possible outcome and can be compared exactly.
TEST_F(StartData, AConquestBotDrawsFromItsLevel) {
  auto level = std::make_shared<GameSettings::ConquestDiffLevelSettings>();
  using Range = GameSettings::TableRangedAttribute;
  level->AILeadersPool.clear();
  level->AISummonsPool.clear();
  level->AITechs = {T::Fishing};
  level->UnitLevels = std::make_shared<Range>(1, 1);
  level->ChampionLevels = std::make_shared<Range>(3, 3);
  level->StartGold = std::make_shared<Range>(7, 7);
  level->ExtraGPT = std::make_shared<Range>(2, 2);
  level->GPTincreaseamt = std::make_shared<Range>(1, 1);
  level->GPTincreasestep = std::make_shared<Range>(4, 4);
  const auto data = ConquestStartBattleDataCreator(*level, state).Create();
  // With no leaders in the pool the champion falls back to Spearman.
  EXPECT_EQ(data->DefaultChampion, UnitTypeEnum::Spearman);
  ASSERT_EQ(data->DeckUnits.size(), 5u);
  // An empty summons pool still yields all five cells, each holding None, so readers of the deck
  // find every key present.
  for (const auto& [cell, unit] : data->DeckUnits) EXPECT_EQ(unit, UnitTypeEnum::None);
  EXPECT_EQ(data->ChampionsDeck->MaxSizeDeck, 0);
  EXPECT_EQ(data->Tribes.size(), 4u);
  // The opened units are filled although the deck is empty, so the two must not be taken for the
  // same set.
  EXPECT_EQ(data->OpenedUnits, (std::vector<UnitTypeEnum>{UnitTypeEnum::Spearman, UnitTypeEnum::Warrior,
                                                          UnitTypeEnum::Archer, UnitTypeEnum::Guard, UnitTypeEnum::JumpMage}));
  EXPECT_EQ(data->Technologies, std::vector<T>{T::Fishing});
  EXPECT_EQ(data->StartCoins, 7);
  EXPECT_EQ(data->ExtraCoinPerTurn, 2);
  EXPECT_EQ(data->ExtraCoinPerTurnIncreaseAmount, 1);
  EXPECT_EQ(data->IncreaseCoinsStepLength, 4);
  // Levels are stored from 0: a 1-1 range gives 0, champions their own range.
  EXPECT_EQ(data->UnitsLevels->GetLevelUnit(UnitTypeEnum::Warrior), 0);
  for (const auto& [type, unit] : state.GameSettings->Units->Settings) {
    const auto group = unit->MetaSettings->Group;
    // Reinforcements share the champions' range: 3-3 is stored as 2, while the remaining groups
    // take 1-1, stored as 0.
    const bool champion = group == CoreGameEnums::UnitGroupEnum::Champions || group == CoreGameEnums::UnitGroupEnum::Reinforcements;
    EXPECT_EQ(data->UnitsLevels->GetLevelUnit(type), champion ? 2 : 0) << static_cast<int>(type);
  }
}

TEST_F(StartData, AJourneyBotTakesTheLevelsPackage) {
  GameSettings::Core::AiStartSettings package;
  package.AiStartGold = 6;
  package.AiGPT = 2;
  package.AiTechStack = {T::Hunting, T::Warrior};
  // The levels 0, 1 and 3 cover the conversion to levels counted from 0: one is subtracted and the
  // result does not drop below 0, giving 0, 0 and 2.
  for (auto [type, level] : {std::pair{UnitTypeEnum::Warrior, 0}, std::pair{UnitTypeEnum::Archer, 1},
                             std::pair{UnitTypeEnum::Spearman, 3}}) {
    package.AiUnitsList.push_back(std::make_shared<Lands::Army::UnitTypeWithLevel>(type, level));
  }
  ChallengeBattle::BotInitialGameStateData bot;
  bot.Tribe = TribesEnum::Non;
  bot.Champion = UnitTypeEnum::Mercenary;
  const auto data = JourneyStartBattleDataCreator(package, state, bot).Create();
  EXPECT_EQ(data->StartCoins, 6);
  EXPECT_EQ(data->ExtraCoinPerTurn, 2);
  // The package's technologies are taken over unchanged and in order; unlike for a human, Default
  // is not appended.
  EXPECT_EQ(data->Technologies, package.AiTechStack);
  EXPECT_EQ(data->DefaultTribe, TribesEnum::Non);  // drawn only when the bot is placed
  EXPECT_EQ(data->StartCoreTechnologies, (std::vector<T>{T::None, T::Default, T::Hunting}));
  EXPECT_EQ(data->DefaultChampion, UnitTypeEnum::Mercenary);
  EXPECT_EQ(data->UnitsLevels->GetLevelUnit(UnitTypeEnum::Warrior), 0);
  EXPECT_EQ(data->UnitsLevels->GetLevelUnit(UnitTypeEnum::Archer), 0);
  EXPECT_EQ(data->UnitsLevels->GetLevelUnit(UnitTypeEnum::Spearman), 2);
  EXPECT_EQ(data->DeckUnits.size(), 5u);

  package.AiUnitsList.push_back(std::make_shared<Lands::Army::UnitTypeWithLevel>(UnitTypeEnum::Archer, 2));
  // Archer is now listed twice, at levels 1 and 2. A repeated unit is rejected even when the
  // levels differ, instead of one entry silently winning.
  EXPECT_THROW(JourneyStartBattleDataCreator(package, state, bot).Create(), std::invalid_argument);
}

TEST_F(StartData, AToolkitBotIsDescribedFieldByField) {
  // Only the tribe and the coins are set, which shows what a bot gets when no unit kinds are
  // chosen.
  KitBotInitializeData none;
  none.Tribe = TribesEnum::Persians;
  none.StartCoins = 12;
  const auto empty = KitBotStartBattleDataCreator(none, state.GameSettings).Create();
  EXPECT_TRUE(empty->OpenedUnits.empty());
  ASSERT_EQ(empty->DeckUnits.size(), 5u);
  for (const auto& [cell, unit] : empty->DeckUnits) EXPECT_EQ(unit, UnitTypeEnum::None);
  // Unlike the core lists of the human and the journey bot, this one does not begin with None.
  EXPECT_EQ(empty->StartCoreTechnologies, (std::vector<T>{T::Default, T::Foraging}));
  EXPECT_EQ(empty->StartCoins, 12);
  EXPECT_EQ(empty->Technologies.front(), T::Fishing);
  EXPECT_EQ(empty->Technologies.back(), T::Armories);
  // Together with the two ends checked above, the order shows that every technology in the list
  // lies between Fishing and Armories in the enum.
  EXPECT_TRUE(std::is_sorted(empty->Technologies.begin(), empty->Technologies.end()));

  // The tribe is left unset here, and the creator must then supply a real one.
  KitBotInitializeData some;
  some.LightUnitType = UnitTypeEnum::Warrior;
  some.SiegeUnitType = UnitTypeEnum::Catapult;
  const auto data = KitBotStartBattleDataCreator(some, state.GameSettings).Create();
  EXPECT_NE(data->DefaultTribe, TribesEnum::Non);
  // Only the chosen kinds are listed, light before siege; the unset ones leave no None entries
  // behind.
  EXPECT_EQ(data->OpenedUnits, (std::vector<UnitTypeEnum>{UnitTypeEnum::Warrior, UnitTypeEnum::Catapult}));
  EXPECT_EQ(data->DeckUnits.At(DeckCellType::SiegeUnits), UnitTypeEnum::Catapult);
}

}  // namespace
}  // namespace SetupTests
