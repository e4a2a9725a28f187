// New profiles, deck cells, meta research, ranks and leaderboards.
#include <gtest/gtest.h>

#include <map>

#include "meta/rules/ProgressRules.h"
#include "meta/rules/RanksAdapter.h"

namespace Torvane::Meta::Rules {
namespace {

using Common::DateTime;
using Common::TimeSpan;
using Common::IO::Serialize::MakeRecord;
namespace GSM = CommonsEntity::GameSettings::Meta;
namespace GSU = CommonsEntity::GameSettings::Units;
namespace GSB = CommonsEntity::GameSettings::MetaBuildings;
namespace RS = CommonsEntity::RankSystem::Settings;

// Builds a one-technology record for the tests below. IsOpenPerBuyTribe has to be worked out
// before openTribes is moved from; after the move the vector could no longer be relied on to tell
// whether tribes were given.
std::shared_ptr<GSM::MetaTechnologySettings> Tech(TechnologyEnum id, bool newPlayer, std::vector<TribesEnum> openTribes = {}) {
  auto t = MakeRecord<GSM::MetaTechnologySettings>();
  t->Id = id;
  t->IsOpenInNewPlayer = newPlayer;
  t->IsOpenPerBuyTribe = !openTribes.empty();
  t->OpenTribes = std::move(openTribes);
  return t;
}

// Writes through MetaSettings straight after MakeRecord, so it relies on a fresh record already
// holding its nested settings. Fields not set here keep their defaults.
std::shared_ptr<GSU::UnitSettings> Unit(std::int32_t tier, bool available, UnitClassEnum unitClass = UnitClassEnum::Soldier) {
  auto u = MakeRecord<GSU::UnitSettings>();
  u->MetaSettings->Tier = tier;
  u->MetaSettings->AvailablePlayer = available;
  u->MetaSettings->Class = unitClass;
  return u;
}

// The three technologies cover the ways in: Fishing is open to new players and also comes with
// Europeans, Sailing comes with Europeans alone, and Farms belongs to Japanese, so a new European
// profile must not get it.
TEST(NewPlayer, StartTribeTechnologiesLevelsAndDeck) {
  MetaGameSettings meta;
  meta.Technologies.Set(TechnologyEnum::Fishing, Tech(TechnologyEnum::Fishing, true, {TribesEnum::Europeans}));
  meta.Technologies.Set(TechnologyEnum::Sailing, Tech(TechnologyEnum::Sailing, false, {TribesEnum::Europeans}));
  meta.Technologies.Set(TechnologyEnum::Farms, Tech(TechnologyEnum::Farms, false, {TribesEnum::Japanese}));
  UnitsGameSettings units;
  units.Settings.Set(UnitTypeEnum::Spearman, Unit(1, true));
  units.Settings.Set(UnitTypeEnum::Archer, Unit(2, true));
  units.Settings.Set(UnitTypeEnum::Hellion, Unit(4, true));
  units.Settings.Set(UnitTypeEnum::Deadeye, Unit(3, false));
  units.Settings.Set(UnitTypeEnum::Peasant, Unit(4, true));
  units.Settings.Set(UnitTypeEnum::Boat, Unit(3, true));
  PlayerMeta player;
  CreateUserRules(player, meta, units).FillNewUser();

  EXPECT_EQ(player.Tribes, std::vector<TribesEnum>{TribesEnum::Europeans});
  EXPECT_EQ(player.DefaultTribe, TribesEnum::Europeans);
  EXPECT_EQ(player.Technologies, (std::vector<TechnologyEnum>{TechnologyEnum::Fishing, TechnologyEnum::Sailing}))
      << "a technology open for both reasons is added once";
  // GetLevelUnit answers 0 for a kind that has no entry, so the level alone can't tell "absent"
  // from "stored as 0". The ContainsKey check settles it: an available tier 1 unit gets no entry
  // at all.
  EXPECT_EQ(player.UnitsLevels->GetLevelUnit(UnitTypeEnum::Spearman), 0);
  EXPECT_FALSE(player.UnitsLevels->UnitsData.ContainsKey(UnitTypeEnum::Spearman));
  EXPECT_EQ(player.UnitsLevels->GetLevelUnit(UnitTypeEnum::Archer), 2);
  // The start level is not the tier itself: tier 2 gives Archer level 2, while tier 4 gives
  // Hellion level 9.
  EXPECT_EQ(player.UnitsLevels->GetLevelUnit(UnitTypeEnum::Hellion), 9);
  // Deadeye's tier of 3 does not count because AvailablePlayer is false, so it reads as level 0.
  EXPECT_EQ(player.UnitsLevels->GetLevelUnit(UnitTypeEnum::Deadeye), 0);

  // A profile that holds start technologies already (the default profile does) keeps each once.
  PlayerMeta holding;
  holding.Technologies = {TechnologyEnum::Fishing};
  CreateUserRules(holding, meta, units).FillNewUser();
  EXPECT_EQ(holding.Technologies, (std::vector<TechnologyEnum>{TechnologyEnum::Fishing, TechnologyEnum::Sailing}));
  // Back to the first player. Peasant has the same tier 4 and availability as Hellion, which got
  // level 9, yet it has no entry, so the kind of unit matters here as well as its settings.
  EXPECT_FALSE(player.UnitsLevels->UnitsData.ContainsKey(UnitTypeEnum::Peasant));
  EXPECT_FALSE(player.UnitsLevels->UnitsData.ContainsKey(UnitTypeEnum::Boat));
  EXPECT_EQ(player.DeckUnits.size(), 5u);

  // The result tells whether anything new was added. After FillNewUser the player holds both
  // European technologies, so the first call gives false; Farms is still missing, so the Japanese
  // call gives true. Both calls depend on the fill above having run.
  EXPECT_FALSE(MetaTechnologyRules::AddTechnologyForBuyTribe(TribesEnum::Europeans, player, meta));
  EXPECT_TRUE(MetaTechnologyRules::AddTechnologyForBuyTribe(TribesEnum::Japanese, player, meta));
}

// Validation is by membership and uniqueness, not by size: an empty deck passes, and a deck need
// not be full.
TEST(ChampionDeck, HoldsOnlyOwnedChampionsEachOnce) {
  using U = UnitTypeEnum;
  const std::vector<U> owned{U::Cesar, U::ExileKing};
  struct Case {
    std::vector<U> deck;
    bool valid;
  };
  // Cesar twice fails although Cesar is owned, since owning a champion allows it one place. None
  // gets no special treatment as a blank slot: it is not among the owned champions, so a deck
  // holding it is refused.
  for (const Case& k : std::vector<Case>{{{}, true},
                                         {{U::Cesar, U::ExileKing}, true},
                                         {{U::Cesar, U::Cesar}, false},
                                         {{U::Hellion}, false},
                                         {{U::None}, false}}) {
    EXPECT_EQ(ChampionMetaDeckValidateRules::Validate(k.deck, owned), k.valid) << k.deck.size();
  }
}

TEST(DeckCells, EachClassHasItsCell) {
  // The free cell is the fallback as well as the cell for Tank: None and 42, a value with no
  // enumerator in this table, land there instead of raising an error.
  const std::pair<UnitClassEnum, DeckCellType> cases[] = {
      {UnitClassEnum::Soldier, DeckCellType::LightUnits},  {UnitClassEnum::Assault, DeckCellType::HeavyUnits},
      {UnitClassEnum::Ranged, DeckCellType::RangedUnits},  {UnitClassEnum::Support, DeckCellType::SiegeUnits},
      {UnitClassEnum::Tank, DeckCellType::FreeUnitType},   {UnitClassEnum::None, DeckCellType::FreeUnitType},
      {UnitClassEnum::Scout, DeckCellType::LightUnits},    {UnitClassEnum::Sedge, DeckCellType::SiegeUnits},
      {UnitClassEnum::Defend, DeckCellType::HeavyUnits},   {static_cast<UnitClassEnum>(42), DeckCellType::FreeUnitType},
  };
  for (const auto& [unitClass, cell] : cases) EXPECT_EQ(DeckRules::GetSuitableDeckCellType(unitClass), cell);
  UnitsGameSettings units;
  // Archer is given class Tank on purpose. The free cell that comes back then shows that the
  // overload taking a unit kind reads the class from the settings, since Ranged would have led to
  // RangedUnits.
  units.Settings.Set(UnitTypeEnum::Archer, Unit(1, true, UnitClassEnum::Tank));
  EXPECT_EQ(DeckRules::GetSuitableDeckCellType(UnitTypeEnum::Archer, units), DeckCellType::FreeUnitType);
  // A unit kind without settings has no class to report, so the lookup throws instead of falling
  // back to None. Callers with kinds from outside must check for settings first.
  EXPECT_THROW(DeckRules::GetUnitClass(UnitTypeEnum::Spearman, units), std::out_of_range);
}

// A deck asked for keeps only what the owner may field: opened kinds shown in the deck, with
// settings, in their own cell or the free one, each once; every other cell is empty.
TEST(DeckCells, TheCheckedDeckKeepsOnlyOwnedUnitsInCellsThatSuitThem) {
  UnitsGameSettings units;
  units.Settings.Set(UnitTypeEnum::Spearman, Unit(1, true, UnitClassEnum::Soldier));
  units.Settings.Set(UnitTypeEnum::Thief, Unit(1, true, UnitClassEnum::Soldier));
  units.Settings.Set(UnitTypeEnum::Archer, Unit(1, true, UnitClassEnum::Ranged));
  units.Settings.Set(UnitTypeEnum::Warrior, Unit(1, true, UnitClassEnum::Assault));
  // Peasant gets the same settings as Spearman and is opened below, so when its own cell refuses
  // it the cause can only be its kind.
  units.Settings.Set(UnitTypeEnum::Peasant, Unit(1, true, UnitClassEnum::Soldier));
  PlayerMeta owner;
  // Thief is not opened; Guard has no settings.
  owner.OpenUnits = {UnitTypeEnum::Spearman, UnitTypeEnum::Archer, UnitTypeEnum::Warrior, UnitTypeEnum::Peasant, UnitTypeEnum::Guard};
  using Cells = std::vector<std::pair<DeckCellType, UnitTypeEnum>>;
  // The kept lists are compared as ordered vectors, so they must name the five cells in the order
  // CheckedDeck yields them: light, heavy, free, ranged, siege. The order in which cells were
  // asked for has no effect, as "own cells" shows by asking for ranged first.
  const auto L = DeckCellType::LightUnits, H = DeckCellType::HeavyUnits, F = DeckCellType::FreeUnitType,
             R = DeckCellType::RangedUnits, S = DeckCellType::SiegeUnits;
  const auto None = UnitTypeEnum::None;
  const struct {
    const char* what;
    Cells wanted;
    Cells kept;
  } cases[] = {
      {"nothing asked", {}, {{L, None}, {H, None}, {F, None}, {R, None}, {S, None}}},
      {"own cells", {{R, UnitTypeEnum::Archer}, {L, UnitTypeEnum::Spearman}, {H, UnitTypeEnum::Warrior}},
       {{L, UnitTypeEnum::Spearman}, {H, UnitTypeEnum::Warrior}, {F, None}, {R, UnitTypeEnum::Archer}, {S, None}}},
      {"the free cell takes any class", {{F, UnitTypeEnum::Archer}}, {{L, None}, {H, None}, {F, UnitTypeEnum::Archer}, {R, None}, {S, None}}},
      {"another class's cell", {{L, UnitTypeEnum::Archer}}, {{L, None}, {H, None}, {F, None}, {R, None}, {S, None}}},
      {"not opened", {{L, UnitTypeEnum::Thief}}, {{L, None}, {H, None}, {F, None}, {R, None}, {S, None}}},
      {"hidden from the deck", {{L, UnitTypeEnum::Peasant}}, {{L, None}, {H, None}, {F, None}, {R, None}, {S, None}}},
      {"no settings", {{F, UnitTypeEnum::Guard}}, {{L, None}, {H, None}, {F, None}, {R, None}, {S, None}}},
      {"twice", {{F, UnitTypeEnum::Spearman}, {L, UnitTypeEnum::Spearman}},
       {{L, UnitTypeEnum::Spearman}, {H, None}, {F, None}, {R, None}, {S, None}}},
  };
  // Two cases are easy to break. In "twice", Spearman is asked for in the free cell first, yet the
  // light cell keeps it and the free cell ends as None. In "no settings", Guard is opened but must
  // be dropped quietly, although GetUnitClass throws for a kind without settings.
  for (const auto& c : cases) {
    DeckRules::Deck wanted;
    for (const auto& [cell, unit] : c.wanted) wanted.Set(cell, unit);
    Cells kept;
    for (const auto& [cell, unit] : DeckRules::CheckedDeck(wanted, owner, units)) kept.emplace_back(cell, unit);
    EXPECT_EQ(kept, c.kept) << c.what;
  }
}

// GoogleTest builds a new fixture for each TEST_F, so tests may change meta, buildings and player
// freely. The starting state lets Archer pass with nothing to spare, and a single change is enough
// to make it fail.
class ResearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto t = Tech(TechnologyEnum::Archer, false);
    // The player set up below owns Sailing but not Fishing, so Archer can pass only if one owned
    // parent is enough. AdditionalUnlockConditions on Chopping work the other way: both must be
    // owned.
    t->Parents = {TechnologyEnum::Fishing, TechnologyEnum::Sailing};
    t->Cost = 50;
    t->ResearchingTechnologyTimeSeconds = 3600;
    meta.Technologies.Set(TechnologyEnum::Archer, t);
    auto late = Tech(TechnologyEnum::Chopping, false);
    late->AdditionalUnlockConditions = {TechnologyEnum::Farms, TechnologyEnum::Hunting};
    meta.Technologies.Set(TechnologyEnum::Chopping, late);
    // The reduction is a fraction taken off the full time: 3600 s less a quarter is 2700 s, the 45
    // minutes expected in TimesAndDurations.
    meta.GoldenAge->ReductionTechnologyTime = 0.25f;
    // Levels is indexed by the fortress level itself, counting from 0. Chopping sits at index 3,
    // so a fortress at level 2 is too low and one at level 3 unlocks it.
    for (int level = 0; level < 4; ++level) buildings.Fortress->Levels.push_back(MakeRecord<GSB::MetaBuildingsFortressLevelSettings>());
    buildings.Fortress->Levels[0]->UnlockAvailableTechnologies = {TechnologyEnum::Archer};
    buildings.Fortress->Levels[3]->UnlockAvailableTechnologies = {TechnologyEnum::Chopping};
    player.Technologies = {TechnologyEnum::Sailing};
    player.Hammers = 50;
  }
  // The rule reports twice, by its return value and through result, and each check here also makes
  // sure that the two agree. Starting from result{} keeps the read defined even if the rule were
  // to leave it unwritten.
  StartResearchMetaTechnologyResultEnum Check(TechnologyEnum t) {
    StartResearchMetaTechnologyResultEnum result{};
    const bool ok = MetaTechnologyRules::ValidateStartResearchMetaTechnology(player, meta, buildings, t, result);
    EXPECT_EQ(ok, result == StartResearchMetaTechnologyResultEnum::Ok);
    return result;
  }
  MetaGameSettings meta;
  GSB::MetaBuildingsSettings buildings;
  PlayerMeta player;
};

// Obstacles for Archer are piled up without removing the earlier ones, so each new answer shows
// which check comes first: owned beats in progress, and in progress beats too few hammers.
TEST_F(ResearchTest, ChecksInTheirOrder) {
  using R = StartResearchMetaTechnologyResultEnum;
  EXPECT_EQ(Check(TechnologyEnum::Archer), R::Ok) << "one parent owned, hammers equal to the cost";
  // One hammer below the cost of 50; the setup's exact 50 was accepted, so the comparison is
  // inclusive. The 49 stays in place for the next two checks.
  player.Hammers = 49;
  EXPECT_EQ(Check(TechnologyEnum::Archer), R::NoGold);
  auto running = MakeRecord<CommonsEntity::MetaGame::ResearchTechnology>();
  running->Technology = TechnologyEnum::Archer;
  player.ResearchingTechnology.push_back(running);
  EXPECT_EQ(Check(TechnologyEnum::Archer), R::ThisTechnologyResearchingInProgress);
  player.Technologies.push_back(TechnologyEnum::Archer);
  EXPECT_EQ(Check(TechnologyEnum::Archer), R::ExistTechnology);

  // Plenty of hammers, so that the checks on Chopping are decided by its conditions and the
  // fortress level. Archer's running research stays in the list and does not block another
  // technology.
  player.Hammers = 100;
  EXPECT_EQ(Check(TechnologyEnum::Chopping), R::NoParentTechnology);
  player.Technologies.push_back(TechnologyEnum::Farms);
  EXPECT_EQ(Check(TechnologyEnum::Chopping), R::NoParentTechnology) << "only one of the two conditions";
  player.Technologies.push_back(TechnologyEnum::Hunting);
  player.MetaBuildings->Fortress->Level = 2;
  EXPECT_EQ(Check(TechnologyEnum::Chopping), R::LowFortressLevel);
  player.MetaBuildings->Fortress->Level = 3;
  EXPECT_EQ(Check(TechnologyEnum::Chopping), R::Ok);
  // Find gives a pointer to the stored shared_ptr, so this edits the record inside meta. The
  // player owns all three conditions by now, Sailing from the setup, which leaves their number as
  // the reason for the refusal.
  meta.Technologies.Find(TechnologyEnum::Chopping)->get()->AdditionalUnlockConditions.push_back(TechnologyEnum::Sailing);
  EXPECT_EQ(Check(TechnologyEnum::Chopping), R::NoParentTechnology) << "the count must be exactly two";
}

TEST_F(ResearchTest, TimesAndDurations) {
  CommonsEntity::MetaGame::ResearchTechnology research;
  research.Technology = TechnologyEnum::Archer;
  research.StartDate = DateTime(2024, 1, 1, 10, 0, 0);
  // Half an hour into a one-hour research leaves 1800 s. The remainder is not clamped: at 12:00,
  // an hour past the end, it is below zero, so callers must expect negative values.
  const auto left = MetaTechnologyRules::TimeToEndResearch(DateTime(2024, 1, 1, 10, 30, 0), research, meta);
  EXPECT_EQ(left.FullTimeSecons, 3600);
  EXPECT_FLOAT_EQ(left.SecondsToEnd, 1800.0f);
  EXPECT_LT(MetaTechnologyRules::TimeToEndResearch(DateTime(2024, 1, 1, 12, 0, 0), research, meta).SecondsToEnd, 0.0f);
  // The end is exclusive: at 11:00:00, exactly 3600 s after the start, the research still counts
  // as running, and one second later it is over.
  EXPECT_FALSE(MetaTechnologyRules::IsEndResearch(TechnologyEnum::Archer, research.StartDate, meta, DateTime(2024, 1, 1, 11, 0, 0)));
  EXPECT_TRUE(MetaTechnologyRules::IsEndResearch(TechnologyEnum::Archer, research.StartDate, meta, DateTime(2024, 1, 1, 11, 0, 1)));
  const auto duration = MetaTechnologyRules::GetDurationResearchTechnology(TechnologyEnum::Archer, meta);
  EXPECT_EQ(duration.FullTime, TimeSpan(1, 0, 0));
  EXPECT_EQ(duration.TimeWithGoldenAge, TimeSpan(0, 45, 0));
  // End dates count from the clock given, not from the research's start.
  const DateTime now(2024, 1, 2, 8, 0, 0);
  auto clock = [now] { return now; };
  EXPECT_EQ(MetaTechnologyRules::GetDateEndResearch(research, meta, clock), DateTime(2024, 1, 2, 9, 0, 0));
  // The percentage is a fraction from 0 to 1 of the full time: 0.25 of 3600 s is 900 s, so 08:00
  // becomes 08:15.
  EXPECT_EQ(MetaTechnologyRules::GetDateEndResearchForCurrentPercent(0.25f, research, meta, clock), DateTime(2024, 1, 2, 8, 15, 0));
}

// Gives ranks 1 to 15 thresholds 100 apart, from 0 for the first to 1400 for the last. The rank
// numbers and ELO values in the tests below depend on this spacing.
RS::RankSystemSettings Ladder() {
  RS::RankSystemSettings s;
  for (int i = 1; i <= 15; ++i) {
    auto r = MakeRecord<RS::RankSettings>();
    r->Id = static_cast<RankIdEnum>(i);
    r->Experience = (i - 1) * 100;
    s.Ranks.Set(r->Id, r);
  }
  // The reward goes into CommanderI alone, so finding "gift" by its id means searching through the
  // ranks' items. Find's result is dereferenced unchecked, which holds because the loop has filled
  // all fifteen ids.
  auto reward = MakeRecord<RS::RewardRankItemSettings>();
  reward->Id = "gift";
  reward->Cost = 7;
  (*s.Ranks.Find(RankIdEnum::CommanderI))->Items.push_back(reward);
  return s;
}

TEST(Ranks, NextThresholdRewardsAndCeilings) {
  RS::RankSystemSettings s = Ladder();
  // 150 lies between the thresholds 100 and 200, so the next one is 200. Past the last threshold
  // of 1400 there is no next, and the ELO given comes back unchanged.
  EXPECT_EQ(RankRules::GetNextRankELO(150, s), 200);
  EXPECT_EQ(RankRules::GetNextRankELO(5000, s), 5000) << "the last rank";
  EXPECT_EQ(RankRules::GetRankReward("gift", s)->Cost, 7);
  EXPECT_EQ(RankRules::GetRankReward("none", s), nullptr);
  // Ladder leaves ExperienceMax unset, so this has to run before the ceilings are read. A ceiling
  // is the threshold of the rank above, 100 for Warrior; the last rank has none above it and gets
  // INT32_MAX.
  RankRules::FillExperienceMax(s);
  EXPECT_EQ((*s.Ranks.Find(RankIdEnum::Warrior))->ExperienceMax, 100);
  EXPECT_EQ((*s.Ranks.Find(RankIdEnum::TorvaneIV))->ExperienceMax, INT32_MAX);
  EXPECT_TRUE(RankRules::IsLastRank(RankIdEnum::TorvaneIV));
}

// Keeps preferences in memory and counts saves, so a test can see both what the adapter stored and
// how often it asked for it to be persisted. A missing key gives nullopt, which differs from a
// stored empty string.
class MemoryPreferences : public IRankPreferences {
 public:
  std::map<std::string, std::string> Values;
  int Saves = 0;
  std::optional<std::string> GetString(const std::string& key) const override {
    auto found = Values.find(key);
    return found == Values.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  void SetString(const std::string& key, const std::string& value) override { Values[key] = value; }
  void Save() override { ++Saves; }
};

TEST(Ranks, TheAdapterListsRanksFindsTheCurrentOneAndTellsAChangeOnce) {
  auto meta = MakeRecord<CommonsEntity::GameSettings::Meta::MetaGameSettings>();
  meta->Ranks = std::make_shared<RS::RankSystemSettings>(Ladder());
  // The names become R1 to R15. They matter because the adapter remembers the current rank by
  // name, and that is what the check on CURRENT_RANK_KEY reads. The loop variable is const, but
  // the records behind the pointers can still be changed.
  for (const auto& [id, rank] : meta->Ranks->Ranks) rank->Name = "R" + std::to_string(static_cast<int>(id));
  std::int32_t elo = 0;
  MemoryPreferences preferences;
  std::vector<std::string> warnings;
  // The ELO lambda captures by reference, so each assignment to elo below is seen at the adapter's
  // next call without telling it. elo, preferences and warnings are declared earlier and therefore
  // outlive the adapter.
  RanksAdapter ranks([&] { return elo; }, preferences, [&](const std::string& w) { warnings.push_back(w); });
  EXPECT_FALSE(ranks.IsNewRank()) << "no ranks before the settings";
  EXPECT_EQ(warnings, std::vector<std::string>{"Current rank is null"});

  ranks.InitRanks(meta);
  ASSERT_EQ(ranks.RankSettingsList.Count(), 15);
  EXPECT_EQ(ranks.RankSettingsList.Get(0)->Id, RankIdEnum::TorvaneIV) << "highest first";
  elo = 99;
  // 99 is still below the second threshold of 100, so this is the first rank. Place counts up from
  // the lowest rank, the opposite direction to the list, which starts with the highest.
  EXPECT_EQ(ranks.GetCurrentRank()->Place, 1);
  elo = 100;
  EXPECT_EQ(ranks.GetCurrentRank()->RankSettings->Id, RankIdEnum::ChieftainI);
  EXPECT_EQ(ranks.GetCurrentRank()->Place, 2);
  // The lowest threshold is 0, so a negative ELO fits no rank and gives an empty optional, not the
  // first rank.
  elo = -5;
  EXPECT_FALSE(ranks.GetCurrentRank().has_value());

  elo = 150;
  // IsNewRank also writes: with no name stored it records R2 and answers false, so a new player is
  // not told of a promotion. Asking again changes nothing.
  EXPECT_FALSE(ranks.IsNewRank()) << "the first look";
  EXPECT_EQ(preferences.Values[RanksAdapter::CURRENT_RANK_KEY], "R2");
  EXPECT_FALSE(ranks.IsNewRank());
  // 250 falls in the third rank, whose name differs from the stored R2. The call answers true and
  // stores the new name, so the following call is false again.
  elo = 250;
  EXPECT_TRUE(ranks.IsNewRank());
  EXPECT_FALSE(ranks.IsNewRank());
  // One save for the first look and one for the change; calls that find the same rank do not save.
  EXPECT_EQ(preferences.Saves, 2);

  ranks.InitRanks(nullptr);
  EXPECT_EQ(ranks.RankSettingsList.Count(), 0);
}

TEST(Ranks, TheAdapterFollowsThePresetsMetaSettingsUntilStopped) {
  auto meta = MakeRecord<CommonsEntity::GameSettings::Meta::MetaGameSettings>();
  meta->Ranks = std::make_shared<RS::RankSystemSettings>(Ladder());
  MemoryPreferences preferences;
  // The holder lives outside the inner block, so it outlasts the adapter that listens to it and
  // can still be changed after the adapter is gone.
  RanksAdapter::MetaSettingsHolder presets{meta};
  {
    RanksAdapter ranks([] { return 0; }, preferences);
    ranks.Start(presets);
    EXPECT_EQ(ranks.RankSettingsList.Count(), 15) << "filled at once from the current settings";
    auto fewer = MakeRecord<CommonsEntity::GameSettings::Meta::MetaGameSettings>();
    fewer->Ranks = std::make_shared<RS::RankSystemSettings>();
    fewer->Ranks->Ranks.Set(RankIdEnum::ChieftainI, MakeRecord<RS::RankSettings>());
    presets.Set(fewer);
    EXPECT_EQ(ranks.RankSettingsList.Count(), 1) << "refilled on a change";
    // Stop ends the listening but leaves the list as it was, hence the count of 1 after the next
    // change. A later Start is allowed and refills from the holder's current value, the full
    // ladder of 15.
    ranks.Stop();
    presets.Set(meta);
    EXPECT_EQ(ranks.RankSettingsList.Count(), 1) << "no longer followed";
    ranks.Start(presets);
    EXPECT_EQ(ranks.RankSettingsList.Count(), 15);
  }
  // The adapter's end drops its listener: a change afterwards must not reach it.
  presets.Set(nullptr);
}

TEST(Leaderboards, KeysOfRanksAndModes) {
  using G = LeaderboardNameRules::GameTypeEnum;
  using F = LeaderboardsTimeFrequencyType;
  struct Case {
    int rank;
    G game;
    F frequency;
    const char* key;
  };
  // Singleplayer keys carry a rank number, and rank 13 is filed under Rank12. The multiplayer key
  // leaves the rank out. Journey, rank 0 and the frequency Non have no board and give the
  // NoLeaderboard key.
  const Case cases[] = {
      {13, G::Singleplayer, F::Total, "Rank12SPTotal"},  {3, G::Singleplayer, F::Monthly, "Rank3SPMonthly"},
      {7, G::Multiplayer, F::Monthly, "MultiplayerMonthly"}, {5, G::Journey, F::Monthly, "NoLeaderboard"},
      {0, G::Singleplayer, F::Total, "NoLeaderboard"},   {3, G::Singleplayer, F::Non, "NoLeaderboard"},
      // A frequency outside the enumeration names no board (not the total one).
      {3, G::Singleplayer, static_cast<F>(3), "NoLeaderboard"}, {3, G::Multiplayer, static_cast<F>(-1), "NoLeaderboard"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeaderboardNameRules::GetLeaderboardKey(static_cast<RankIdEnum>(c.rank), c.game, c.frequency), c.key);
  }
  // Battle boards are keyed by the rank's name, not its number.
  EXPECT_EQ(LeaderboardNameRules::GetRankBattleLeaderboardKey(RankIdEnum::Warrior), "WarriorChallengeBattle");
}

TEST(Leaderboards, ResetTimes) {
  // Monthly boards reset at midnight on the first of the next month, here across the year's end:
  // from 18:00 on 31 December six hours remain. Total boards never reset, which the largest
  // TimeSpan stands for.
  EXPECT_EQ(LeaderboardTimeResetRules::GetTimeToReset(DateTime(2023, 12, 31, 18, 0, 0), LeaderboardsTimeFrequencyType::Monthly),
            TimeSpan(6, 0, 0));
  EXPECT_EQ(LeaderboardTimeResetRules::GetTimeToReset(DateTime(2023, 12, 31), LeaderboardsTimeFrequencyType::Total),
            TimeSpan::MaxValue());
  EXPECT_EQ(LeaderboardTimeResetRules::TimeToNextDay(DateTime(2024, 2, 29, 23, 0, 0)), TimeSpan(1, 0, 0));
  // 2024-01-01 was a Monday.
  EXPECT_EQ(LeaderboardTimeResetRules::TimeToMonday(DateTime(2024, 1, 1, 6, 0, 0)), TimeSpan(6, 18, 0, 0));
  // 7 January is a Sunday, so noon leaves twelve hours. On a Monday the count runs to the
  // following one, never to zero: seven days less the six hours already gone gives the 6 days 18
  // hours above.
  EXPECT_EQ(LeaderboardTimeResetRules::TimeToMonday(DateTime(2024, 1, 7, 12, 0, 0)), TimeSpan(12, 0, 0));
}

}  // namespace
}  // namespace Torvane::Meta::Rules

#include "meta/rules/QuestRules.h"

namespace Torvane::Meta::Rules {
namespace {

TEST(StartQuests, DatedAtTheCurrentHalfDayAndCopied) {
  MetaGameSettings settings;
  auto quest = Common::IO::Serialize::MakeRecord<CommonsEntity::GameQuests::GameQuestParameters>();
  quest->TypeGameQuest = CommonsEntity::GameQuests::TypeGameQuestEnum::KillUnit;
  quest->DateStart = Common::DateTime(2020, 1, 1);
  quest->Duration = Common::TimeSpan(24, 0, 0);
  settings.GameQuestSettings->StartQuests.push_back(quest);
  // The start is rounded down to midnight or noon: 11:59 still belongs to the half day from 00:00,
  // while 12:00 exactly opens the next one.
  const auto morning = StartGameQuestsGenerator::GetStartGameQuests(settings, [] { return Common::DateTime(2024, 4, 5, 11, 59, 0); });
  ASSERT_EQ(morning.size(), 1u);
  EXPECT_EQ(morning[0]->DateStart, Common::DateTime(2024, 4, 5, 0, 0, 0));
  const auto noon = StartGameQuestsGenerator::GetStartGameQuests(settings, [] { return Common::DateTime(2024, 4, 5, 12, 0, 0); });
  EXPECT_EQ(noon[0]->DateStart, Common::DateTime(2024, 4, 5, 12, 0, 0));
  // The end follows from the new start, not from the 2020 date in the settings: noon on 5 April
  // plus 24 hours is noon on 6 April.
  EXPECT_EQ(noon[0]->DateEnd(), Common::DateTime(2024, 4, 6, 12, 0, 0));
  EXPECT_EQ(noon[0]->TypeGameQuest, CommonsEntity::GameQuests::TypeGameQuestEnum::KillUnit);
  // Compares pointers: the generator must hand out a new record. The settings share ownership of
  // quest, so dating it in place would change the template for later calls too.
  EXPECT_NE(noon[0], quest);
  EXPECT_EQ(quest->DateStart, Common::DateTime(2020, 1, 1)) << "the settings keep their own date";
}

}  // namespace
}  // namespace Torvane::Meta::Rules
