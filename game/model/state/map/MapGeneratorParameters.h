/*
 * Carries the generator's settings as plain public members, each with a default, so a new object
 * is complete without further calls. Reflect passes each member's name and pointer to a visitor,
 * which decides what to do with them. The members do not depend on one another in code: setting
 * one neither adjusts nor checks another, so related values have to be set together by the caller.
 */
#pragma once
// The complete input of one run of the map generator, with its defaults. Distances are in
// tiles, probabilities and chances in percent, weights are relative shares.
#include <cstdint>
#include <optional>
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/enums/FractalMapType.h"
#include "model/enums/MapSizeEnum.h"

namespace Torvane::CommonsEntity::Map {

class MapGeneratorParameters {
 public:
  // Size does not drive MapWidth and MapHeight. Choosing another Size leaves both at 18, a grid of
  // 18 x 18 = 324 tiles, until they are assigned too.
  GameSettings::Map::MapSizeEnum Size = GameSettings::Map::MapSizeEnum::S;
  // Empty by default, which is a different state from holding an empty string.
  std::optional<std::string> Preset;
  std::int32_t MapWidth = 18;
  std::int32_t MapHeight = 18;
  std::int32_t PlayersCount = 2;
  FractalMapType FractalMap = FractalMapType::Irregular;
  std::int32_t ContinentsCount = 1;
  std::int32_t LandArea = 70;
  std::int32_t MaximumContinentSizeDispersion = 60;
  std::int32_t ChangeShallowWaterFarOfCoast = 30;
  bool AllowContinentsTouchingMapEdges = true;
  // Both island pairs have equal ends, so the defaults leave no spread: 3 for the count and 4 for
  // the square. To widen a range upwards, raise only the maximum; raising a minimum alone puts it
  // above its maximum.
  std::int32_t MinimalIslandsCount = 3;
  std::int32_t MaximumIslandsCount = 3;
  std::int32_t MinimumIslandSquare = 4;
  std::int32_t MaximumIslandSquare = 4;
  std::int32_t ChanceLakesInContinents = 10;
  // Unlike the island pairs, this one spans a range by default, from 3 to 5.
  std::int32_t MinimumLakesSize = 3;
  std::int32_t MaximumLakesSize = 5;
  // The default spacing asks more of capitals than of cities in general, 5 tiles against 3.
  std::int32_t MinimumDistanceBetweenCities = 3;
  std::int32_t MinimumDistanceBetweenCapitals = 5;
  // Two pairs of edge limits, one for cities and a stricter one for capitals. Counting the
  // outermost column as 0 and measuring to the nearest edge, an 18 wide map reaches at most 8
  // (columns 8 and 9), so the default maximum of 10 excludes nothing there. The capital minimum of
  // 3 leaves columns 3 to 14, which is 12 of 18.
  std::int32_t MinimumDistanceBetweenCitiesAndEdge = 1;
  std::int32_t MaximumDistanceBetweenCitiesAndEdge = 10;
  std::int32_t MinimumDistanceBetweenCapitalsAndEdge = 3;
  std::int32_t MaximumDistanceBetweenCapitalsAndEdge = 10;
  std::int32_t MinimumContinentSizeForCapital = 6;
  std::int32_t SkipCitiesProbability = 20;
  std::int32_t MaximumSkipCities = 1;
  std::int32_t MinimumTilesPerClimateZone = 3;
  std::int32_t MaximumTilesPerClimateZone = 10;
  // The flag and the range after it are separate settings, and the environment resources below
  // have their own set of three. Changing one set leaves the other as it was; both start as false
  // with 4 to 7.
  bool SameResourcesCountForAllCity = false;
  std::int32_t MinResourcesCount = 4;
  std::int32_t MaxResourcesCount = 7;
  bool SameEnvResourcesCountForAllCity = false;
  std::int32_t MinEnvResourcesCount = 4;
  std::int32_t MaxEnvResourcesCount = 7;
  std::int32_t MinDistanceBetweenCitiesAndRuins = 2;
  std::int32_t MinDistanceBetweenRuins = 3;
  std::int32_t RuinsProbability = 50;
  // Only the ratio between weights counts, since they are relative shares: 5 beside 2 is two and a
  // half times the share, and doubling both changes nothing. A weight of 0, the default here,
  // gives no share at all.
  std::int32_t PlaneWeight = 0;
  std::int32_t ForestWeight = 5;
  std::int32_t GreatTreeWeight = 2;
  std::int32_t HillWeight = 2;
  std::int32_t MountainWeight = 1;
  std::int32_t PlaneWaterWeight = 10;
  std::int32_t ReefWeight = 1;
  std::int32_t WhaleMaxCount = 2;
  // Both guarantees, 3 and 2, start below the matching minimum counts of 4. Lowering
  // MinResourcesCount or MinEnvResourcesCount under them would turn that relation around.
  std::int32_t GuaranteeResourcesInFirstRing = 3;
  std::int32_t GuaranteeEnvResourcesInFirstRing = 2;

  // Static, because it describes the type and not an object: the visitor gets pointers to members
  // and applies them to an instance itself. A new member needs its own line here, or visitors
  // never learn of it.
  template <class V>
  static void Reflect(V& v) {
    // The fields are visited in the order of their declaration, and each string repeats the
    // member's spelling.
    v.Field("Size", &MapGeneratorParameters::Size);
    v.Field("Preset", &MapGeneratorParameters::Preset);
    v.Field("MapWidth", &MapGeneratorParameters::MapWidth);
    v.Field("MapHeight", &MapGeneratorParameters::MapHeight);
    v.Field("PlayersCount", &MapGeneratorParameters::PlayersCount);
    v.Field("FractalMap", &MapGeneratorParameters::FractalMap);
    v.Field("ContinentsCount", &MapGeneratorParameters::ContinentsCount);
    v.Field("LandArea", &MapGeneratorParameters::LandArea);
    v.Field("MaximumContinentSizeDispersion", &MapGeneratorParameters::MaximumContinentSizeDispersion);
    v.Field("ChangeShallowWaterFarOfCoast", &MapGeneratorParameters::ChangeShallowWaterFarOfCoast);
    v.Field("AllowContinentsTouchingMapEdges", &MapGeneratorParameters::AllowContinentsTouchingMapEdges);
    // Spelled Minimal where its neighbours say Minimum; the string has to keep this spelling for
    // data that already uses the name.
    v.Field("MinimalIslandsCount", &MapGeneratorParameters::MinimalIslandsCount);
    v.Field("MaximumIslandsCount", &MapGeneratorParameters::MaximumIslandsCount);
    v.Field("MinimumIslandSquare", &MapGeneratorParameters::MinimumIslandSquare);
    v.Field("MaximumIslandSquare", &MapGeneratorParameters::MaximumIslandSquare);
    v.Field("ChanceLakesInContinents", &MapGeneratorParameters::ChanceLakesInContinents);
    v.Field("MinimumLakesSize", &MapGeneratorParameters::MinimumLakesSize);
    v.Field("MaximumLakesSize", &MapGeneratorParameters::MaximumLakesSize);
    v.Field("MinimumDistanceBetweenCities", &MapGeneratorParameters::MinimumDistanceBetweenCities);
    v.Field("MinimumDistanceBetweenCapitals", &MapGeneratorParameters::MinimumDistanceBetweenCapitals);
    v.Field("MinimumDistanceBetweenCitiesAndEdge", &MapGeneratorParameters::MinimumDistanceBetweenCitiesAndEdge);
    v.Field("MaximumDistanceBetweenCitiesAndEdge", &MapGeneratorParameters::MaximumDistanceBetweenCitiesAndEdge);
    v.Field("MinimumDistanceBetweenCapitalsAndEdge", &MapGeneratorParameters::MinimumDistanceBetweenCapitalsAndEdge);
    v.Field("MaximumDistanceBetweenCapitalsAndEdge", &MapGeneratorParameters::MaximumDistanceBetweenCapitalsAndEdge);
    v.Field("MinimumContinentSizeForCapital", &MapGeneratorParameters::MinimumContinentSizeForCapital);
    v.Field("SkipCitiesProbability", &MapGeneratorParameters::SkipCitiesProbability);
    v.Field("MaximumSkipCities", &MapGeneratorParameters::MaximumSkipCities);
    v.Field("MinimumTilesPerClimateZone", &MapGeneratorParameters::MinimumTilesPerClimateZone);
    v.Field("MaximumTilesPerClimateZone", &MapGeneratorParameters::MaximumTilesPerClimateZone);
    v.Field("SameResourcesCountForAllCity", &MapGeneratorParameters::SameResourcesCountForAllCity);
    v.Field("MinResourcesCount", &MapGeneratorParameters::MinResourcesCount);
    v.Field("MaxResourcesCount", &MapGeneratorParameters::MaxResourcesCount);
    v.Field("SameEnvResourcesCountForAllCity", &MapGeneratorParameters::SameEnvResourcesCountForAllCity);
    v.Field("MinEnvResourcesCount", &MapGeneratorParameters::MinEnvResourcesCount);
    v.Field("MaxEnvResourcesCount", &MapGeneratorParameters::MaxEnvResourcesCount);
    v.Field("MinDistanceBetweenCitiesAndRuins", &MapGeneratorParameters::MinDistanceBetweenCitiesAndRuins);
    v.Field("MinDistanceBetweenRuins", &MapGeneratorParameters::MinDistanceBetweenRuins);
    v.Field("RuinsProbability", &MapGeneratorParameters::RuinsProbability);
    v.Field("PlaneWeight", &MapGeneratorParameters::PlaneWeight);
    v.Field("ForestWeight", &MapGeneratorParameters::ForestWeight);
    v.Field("GreatTreeWeight", &MapGeneratorParameters::GreatTreeWeight);
    v.Field("HillWeight", &MapGeneratorParameters::HillWeight);
    v.Field("MountainWeight", &MapGeneratorParameters::MountainWeight);
    v.Field("PlaneWaterWeight", &MapGeneratorParameters::PlaneWaterWeight);
    v.Field("ReefWeight", &MapGeneratorParameters::ReefWeight);
    v.Field("WhaleMaxCount", &MapGeneratorParameters::WhaleMaxCount);
    v.Field("GuaranteeResourcesInFirstRing", &MapGeneratorParameters::GuaranteeResourcesInFirstRing);
    v.Field("GuaranteeEnvResourcesInFirstRing", &MapGeneratorParameters::GuaranteeEnvResourcesInFirstRing);
  }
};

// The quoted type name is a literal of its own, so renaming the class or its namespace does not
// change it.
TORVANE_RECORD(MapGeneratorParameters, void, "Torvane.CommonsEntity.Map.MapGeneratorParameters",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Map
