// Parameters from presets, the attempts of the pipeline, player binding and reproducibility.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "map_generator/MapGenerationException.h"
#include "map_generator/MapGenerator.h"
#include "map_generator/MapPresetConverter.h"
#include "map_generator/MapTextForm.h"
#include "map_generator/SeededMap.h"
#include "map_generator/tests/MapTestSupport.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {
namespace {

using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::GameSettings::Map::MapPreset;
using CommonsEntity::GameSettings::Map::MapRangeSettings;
using CommonsEntity::GameSettings::Map::MapSizeEnum;
using CommonsEntity::Map::FractalMapType;
using CommonsEntity::Map::FractalMapUiType;
using CommonsEntity::Map::MapGeneratorParameters;

TEST(MapPresetConverterTest, FractalTypeFollowsPlayersAndChoice) {
  // Two players give halves, three or four give quarters. The last case casts a number that the
  // other cases don't use, to check that an unknown choice falls back to Irregular.
  struct Case {
    std::int32_t players;
    FractalMapUiType ui;
    FractalMapType expected;
  } cases[] = {{2, FractalMapUiType::Irregular, FractalMapType::Irregular},
               {2, FractalMapUiType::Symmetry, FractalMapType::SymmetryHalves},
               {2, FractalMapUiType::Mirror, FractalMapType::MirrorHalves},
               {3, FractalMapUiType::Symmetry, FractalMapType::SymmetryQuarters},
               {4, FractalMapUiType::Mirror, FractalMapType::MirrorQuarters},
               {4, static_cast<FractalMapUiType>(7), FractalMapType::Irregular}};
  for (const Case& c : cases) {
    EXPECT_EQ(MapPresetConverter::GetFractalMapFromUI(c.players, c.ui), c.expected) << c.players;
  }
}

TEST(MapPresetConverterTest, SideIsEvenOnFractalMapsAndPresetFieldsAreCopied) {
  Core::RandomExtension stream(11);
  const Core::MatchRandom::Scope scope(stream);
  MapRangeSettings row;
  row.Min = 15;
  row.Max = 17;
  row.MinimumDistanceBetweenCapitals = 7;
  MapPreset preset;
  preset.FractalMap = FractalMapType::MirrorQuarters;  // not read
  preset.MinContinentCount = preset.MaxContinentCount = 3;
  preset.MinIslandSquare = 2;
  preset.MaximumResources = 9;
  std::set<std::int32_t> mirrored, irregular;
  // Repeated so that each possible side turns up at least once; the sets below are compared
  // exactly, so a missing side fails as well as a wrong one.
  for (int i = 0; i < 200; ++i) {
    const auto m = MapPresetConverter::GetParameters(row, preset, FractalMapUiType::Mirror, 2, MapSizeEnum::M, "P");
    EXPECT_EQ(m.FractalMap, FractalMapType::MirrorHalves);
    EXPECT_EQ(m.MapWidth, m.MapHeight);
    mirrored.insert(m.MapWidth);
    irregular.insert(
        MapPresetConverter::GetParameters(row, preset, FractalMapUiType::Irregular, 2, MapSizeEnum::M, "P").MapWidth);
  }
  // 14 lies below Min because the side is made even after the draw, by rounding down: 15 becomes
  // 14. The irregular maps keep the odd sides.
  EXPECT_EQ(mirrored, (std::set<std::int32_t>{14, 16}));
  EXPECT_EQ(irregular, (std::set<std::int32_t>{15, 16, 17}));

  const auto p = MapPresetConverter::GetParameters(row, preset, FractalMapUiType::Irregular, 3, MapSizeEnum::L, "P");
  EXPECT_EQ(p.FractalMap, FractalMapType::Irregular);
  EXPECT_EQ(p.ContinentsCount, 3);
  EXPECT_EQ(p.MinimumIslandSquare, 2);
  EXPECT_EQ(p.MaxResourcesCount, 9);
  EXPECT_EQ(p.MinimumDistanceBetweenCapitals, 7);
  // Neither the row nor the preset sets this or the next value in this test, so both are defaults.
  EXPECT_EQ(p.SkipCitiesProbability, 20);
  EXPECT_EQ(p.MaximumSkipCities, 1);
  EXPECT_EQ(p.Preset, std::optional<std::string>("P"));
}

TEST(MapGeneratorTest, AttemptsAreBoundedAndNameTheFailingStage) {
  int runs = 0;
  MapGenerator::RunWithAttempts([&](std::string& stage) {
    // Set before the throw, because the runner reads this string to name the failing stage.
    stage = "capitals";
    // Fails nine times and succeeds on the tenth run, which shows that the last permitted attempt
    // still counts.
    if (++runs < 10) throw std::runtime_error("again");
  });
  EXPECT_EQ(runs, 10);

  runs = 0;
  try {
    MapGenerator::RunWithAttempts([&](std::string& stage) {
      stage = "capitals";
      // The run number in the message tells the attempts apart: the reason expected below is that
      // of the tenth, so the last failure is the one reported.
      throw std::runtime_error("run " + std::to_string(++runs));
    });
    FAIL() << "no exception";
  } catch (const MapGenerationException& e) {
    EXPECT_EQ(runs, 10);
    EXPECT_EQ(e.Stage(), "capitals");
    EXPECT_EQ(e.Reason(), "run 10");
  }
}

TEST(MapGeneratorTest, LandWithoutRoomForCapitalsFailsInTheCapitalStage) {
  Core::RandomExtension stream(3);
  const Core::MatchRandom::Scope scope(stream);
  MapGeneratorParameters p;
  p.MinimumDistanceBetweenCapitals = 40;  // farther than the map is wide
  MapGenerator generator(p);
  try {
    generator.CreateMap();
    FAIL() << "no exception";
  } catch (const MapGenerationException& e) {
    // The stage is the capitals one and not "parameters", so a distance of 40 passes validation
    // and fails only when the capitals are placed.
    EXPECT_EQ(e.Stage(), "capitals");
    EXPECT_EQ(e.Reason(), "Can't place capitals");
  }
}

TEST(MapGeneratorTest, ABadParameterFailsBeforeAnyStageAndIsNamed) {
  struct Case {
    const char* Name;
    // A plain function pointer is enough since the lambdas capture nothing. Each case starts from
    // default parameters and spoils one rule, so the name reported can be traced to that change.
    void (*Set)(MapGeneratorParameters&);
  };
  const Case cases[] = {
      {"MinDistanceBetweenRuins", [](MapGeneratorParameters& p) { p.MinDistanceBetweenRuins = -1; }},
      {"MinDistanceBetweenCitiesAndRuins", [](MapGeneratorParameters& p) { p.MinDistanceBetweenCitiesAndRuins = -3; }},
      {"MinimumDistanceBetweenCities", [](MapGeneratorParameters& p) { p.MinimumDistanceBetweenCities = -1; }},
      {"MapWidth", [](MapGeneratorParameters& p) { p.MapWidth = 0; }},
      {"MapHeight", [](MapGeneratorParameters& p) { p.MapHeight = 5000; }},
      {"PlayersCount", [](MapGeneratorParameters& p) { p.PlayersCount = 0; }},
      {"RuinsProbability", [](MapGeneratorParameters& p) { p.RuinsProbability = 101; }},
      {"MaximumLakesSize", [](MapGeneratorParameters& p) { p.MaximumLakesSize = p.MinimumLakesSize - 1; }},
      {"MaximumDistanceBetweenCapitalsAndEdge",
       [](MapGeneratorParameters& p) {
         // Here the pair is out of order, and the error is expected under the name of the maximum,
         // as with the lake sizes.
         p.MinimumDistanceBetweenCapitalsAndEdge = 5;
         p.MaximumDistanceBetweenCapitalsAndEdge = 4;
       }},
  };
  for (const Case& c : cases) {
    MapGeneratorParameters p;
    c.Set(p);
    MapGenerator generator(p);
    try {
      generator.CreateMap();
      ADD_FAILURE() << c.Name << ": no exception";
    } catch (const MapGenerationException& e) {
      EXPECT_EQ(e.Stage(), "parameters") << c.Name;
      EXPECT_EQ(e.Parameter(), c.Name);
      // The name has to be in the message too, for a caller that only prints what().
      EXPECT_NE(std::string(e.what()).find(c.Name), std::string::npos) << e.what();
    }
  }
  // The defaults have to pass, or the cases above would prove nothing about the field they change.
  EXPECT_NO_THROW(MapGenerator::ValidateParameters(MapGeneratorParameters()));
}

TEST(MapGeneratorTest, FractalChecksFailTheirStage) {
  Core::RandomExtension stream(3);
  const Core::MatchRandom::Scope scope(stream);
  // The cases break one condition each: an odd side of 17, three players on halves, unequal sides
  // on quarters, two players on quarters.
  struct Case {
    FractalMapType type;
    std::int32_t w, h, players;
    const char* message;
  } cases[] = {
      {FractalMapType::MirrorHalves, 17, 17, 2, "Fractal Halved Map must have even width diminsion"},
      {FractalMapType::SymmetryHalves, 18, 18, 3, "Fractal Halved Map must have player count equal 2"},
      {FractalMapType::MirrorQuarters, 18, 16, 4, "Fractal Quarter Map must have same width and height"},
      {FractalMapType::SymmetryQuarters, 18, 18, 2, "Fractal Halved Map must have player count 3 or 4"},
  };
  for (const Case& c : cases) {
    MapGeneratorParameters p;
    p.FractalMap = c.type;
    p.MapWidth = c.w;
    p.MapHeight = c.h;
    p.PlayersCount = c.players;
    // A small distance makes the capitals easy to place, so that the run reaches the fractal
    // conversion.
    p.MinimumDistanceBetweenCapitals = 2;
    MapGenerator generator(p);
    try {
      generator.CreateMap();
      ADD_FAILURE() << c.message;
    } catch (const MapGenerationException& e) {
      EXPECT_EQ(e.Stage(), "fractal conversion") << c.message;
      EXPECT_EQ(e.Reason(), c.message);
    }
  }
}

TEST(MapGeneratorTest, PlayerBindingIsChecked) {
  Core::RandomExtension stream(9);
  const Core::MatchRandom::Scope scope(stream);
  MapGeneratorParameters p;
  p.MinimumDistanceBetweenCapitals = 3;
  MapGenerator generator(p);
  // Before CreateMap this is a logic_error. The refusals further down are runtime_error, the type
  // that the helper below catches.
  EXPECT_THROW(generator.SetPlayerToMap(TribesEnum::Persians, 0), std::logic_error);
  const auto map = generator.CreateMap();
  // Returns the text of the refusal, or an empty string when the player was accepted.
  auto message = [&](TribesEnum tribe, std::int32_t index) {
    try {
      generator.SetPlayerToMap(tribe, index);
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  // Index 5 is out of range as well, so this also fixes that the tribe is checked before the
  // index.
  EXPECT_EQ(message(TribesEnum::Non, 5), "None player not allowed");
  // The map has two players, so 2 is the first index past the end.
  EXPECT_EQ(message(TribesEnum::Persians, 2), "adding a player to the completed map");
  // The refused calls have changed nothing: both entries still hold the tribe that PreparePlayers
  // fills in.
  EXPECT_EQ(generator.Structure().PlayersTribes,
            (std::vector<TribesEnum>{TribesEnum::Europeans, TribesEnum::Europeans}));
  EXPECT_EQ(message(TribesEnum::Persians, 1), "");
  EXPECT_EQ(generator.Structure().PlayersTribes[1], TribesEnum::Persians);
}

TEST(MapGeneratorTest, SameSeedGivesSameMapAndOtherSeedsDiffer) {
  const auto& settings = Testing::ShippedMapSettings();
  auto text = [&](std::int32_t seed) {
    return MapTextForm::Grid(*SeededMap::Make(settings, seed, MapSizeEnum::M, "Default", FractalMapUiType::Irregular, 2).Map);
  };
  const std::string first = text(42);
  // The second call builds everything again from the seed, so state left over from the first map
  // would show as a difference.
  EXPECT_EQ(first, text(42));
  // Guards against a generator that ignores the seed, which would pass the check above.
  EXPECT_NE(first, text(43));
}

TEST(MapGeneratorTest, ThreePlayerQuarterMapHasOneCapitalPerPlayer) {
  const auto& settings = Testing::ShippedMapSettings();
  for (std::int32_t seed = 1; seed <= 6; ++seed) {
    const auto made = SeededMap::Make(settings, seed, MapSizeEnum::L, "Default", FractalMapUiType::Mirror, 3);
    // Stops the test on a mismatch, because the first capital is read below.
    ASSERT_EQ(made.Map->CapitalPositions.size(), 3u) << seed;
    // Only players have an entry here; the site in the fourth quarter gets none.
    EXPECT_EQ(made.Generator->Structure().CityAccordingCapital.size(), 3u) << seed;
    // The fourth quarter keeps its copied site as a neutral city.
    const auto& c0 = made.Map->CapitalPositions[0];
    const std::int32_t n = made.Map->Width;
    // Half a turn leads from the first capital to the quarter without a player: on a side of 20,
    // (4, 6) goes to (15, 13).
    const CommonsEntity::CoreGame::Tile fourth(n - 1 - c0.X, n - 1 - c0.Y);
    EXPECT_NE(std::find(made.Map->CityPositions.begin(), made.Map->CityPositions.end(), fourth),
              made.Map->CityPositions.end())
        << seed;
  }
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic

namespace Torvane::CoreGameLogic::MapGeneratorLogic {
namespace {

TEST(MapGeneratorTest, SeededMapMatchesTheStoredOne) {
  // The path is relative, so the file is found only when the test runs from the project folder.
  std::ifstream in("game/map_generator/tests/data/seed7_M_Default_mirror.txt");
  ASSERT_TRUE(in) << "stored map missing";
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto made = SeededMap::Make(Testing::ShippedMapSettings(), 7, CommonsEntity::GameSettings::Map::MapSizeEnum::M,
                                    "Default", CommonsEntity::Map::FractalMapUiType::Mirror, 2);
  // Compares the whole grid, so a change in the number or order of the draws, in the settings or
  // in the letters of the text form can show up here and then calls for a new stored map.
  EXPECT_EQ(MapTextForm::Grid(*made.Map), stored);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
