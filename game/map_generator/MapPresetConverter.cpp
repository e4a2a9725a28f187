/*
 * Fills one parameter set from two sources: the size row supplies the side range and the city
 * distances, the preset supplies land, climate, resource and terrain settings. The fractal type is
 * settled first because it decides whether the drawn side must be even. SetSide can afterwards
 * replace the drawn side in the finished parameters.
 */
#include <algorithm>

#include "map_generator/MapPresetConverter.h"

#include "app_base/RandomGenerator.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::Map::FractalMapType;
using CommonsEntity::Map::FractalMapUiType;
using CommonsEntity::Map::MapGeneratorParameters;
using Core::RandomGenerator;

// Any count other than two gives quarters, a single player included: Mirror with three players
// becomes MirrorQuarters, with two MirrorHalves.
FractalMapType MapPresetConverter::GetFractalMapFromUI(std::int32_t playersCount, FractalMapUiType ui) {
  const bool halves = playersCount == 2;
  switch (ui) {
    case FractalMapUiType::Symmetry:
      return halves ? FractalMapType::SymmetryHalves : FractalMapType::SymmetryQuarters;
    case FractalMapUiType::Mirror:
      return halves ? FractalMapType::MirrorHalves : FractalMapType::MirrorQuarters;
    default:
      return FractalMapType::Irregular;
  }
}

MapGeneratorParameters MapPresetConverter::GetParameters(const CommonsEntity::GameSettings::Map::MapRangeSettings& size,
                                                         const CommonsEntity::GameSettings::Map::MapPreset& preset,
                                                         FractalMapUiType ui, std::int32_t playersCount,
                                                         CommonsEntity::GameSettings::Map::MapSizeEnum mapSize,
                                                         const std::string& presetName) {
  MapGeneratorParameters p;
  p.Size = mapSize;
  p.Preset = presetName;
  p.PlayersCount = playersCount;
  p.FractalMap = GetFractalMapFromUI(playersCount, ui);
  // The side is drawn before the continent count; swapping the two draws would give other
  // parameters for the same random seed.
  std::int32_t side = RandomGenerator::GetRandomFromInterval(size.Min, size.Max);
  // Clearing the lowest bit turns 17 into 16 and leaves 16 alone. An even side splits into equal
  // parts with no middle row or column left over.
  if (p.FractalMap != FractalMapType::Irregular) side &= ~1;
  p.MapWidth = side;
  p.MapHeight = side;
  p.ContinentsCount = RandomGenerator::GetRandomFromInterval(preset.MinContinentCount, preset.MaxContinentCount);

  p.LandArea = preset.LandArea;
  p.MaximumContinentSizeDispersion = preset.MaximumContinentSizeDispersion;
  p.ChangeShallowWaterFarOfCoast = preset.ChangeShallowWaterFarOfCoast;
  p.AllowContinentsTouchingMapEdges = preset.AllowContinentsTouchingMapEdges;
  p.MinimalIslandsCount = preset.MinimalIslandsCount;
  p.MaximumIslandsCount = preset.MaximumIslandsCount;
  p.ChanceLakesInContinents = preset.ChanceLakesInContinents;
  p.MaximumLakesSize = preset.MaximumLakesSize;
  p.MinimumContinentSizeForCapital = preset.MinimumContinentSizeForCapital;
  p.MinimumTilesPerClimateZone = preset.MinimumTilesPerClimateZone;
  p.MaximumTilesPerClimateZone = preset.MaximumTilesPerClimateZone;
  p.SameResourcesCountForAllCity = preset.SameResourcesCountForAllCity;
  p.SameEnvResourcesCountForAllCity = preset.SameEnvResourcesCountForAllCity;
  p.MinDistanceBetweenCitiesAndRuins = preset.MinDistanceBetweenCitiesAndRuins;
  p.MinDistanceBetweenRuins = preset.MinDistanceBetweenRuins;
  p.RuinsProbability = preset.RuinsProbability;
  p.PlaneWeight = preset.PlaneWeight;
  p.ForestWeight = preset.ForestWeight;
  p.GreatTreeWeight = preset.GreatTreeWeight;
  p.HillWeight = preset.HillWeight;
  p.MountainWeight = preset.MountainWeight;
  p.PlaneWaterWeight = preset.PlaneWaterWeight;
  p.ReefWeight = preset.ReefWeight;
  p.WhaleMaxCount = preset.WhaleMaxCount;
  p.GuaranteeResourcesInFirstRing = preset.GuaranteeResourcesInFirstRing;
  p.GuaranteeEnvResourcesInFirstRing = preset.GuaranteeEnvResourcesInFirstRing;
  // From here to the resource counts the preset's field names differ from the parameters' names,
  // so check each pair by hand when adding or renaming one.
  p.MinimumIslandSquare = preset.MinIslandSquare;
  p.MaximumIslandSquare = preset.MaxIslandSquare;
  p.MinimumLakesSize = preset.MinimalLakesSize;
  p.MinResourcesCount = preset.MinimumResources;
  p.MaxResourcesCount = preset.MaximumResources;
  p.MinEnvResourcesCount = preset.MinimumEnvResources;
  p.MaxEnvResourcesCount = preset.MaximumEnvResources;

  // Distances come from the size row and not from the preset, so one preset can be spaced
  // differently on each map size.
  p.MinimumDistanceBetweenCities = size.MinimumDistanceBetweenCities;
  p.MinimumDistanceBetweenCapitals = size.MinimumDistanceBetweenCapitals;
  p.MinimumDistanceBetweenCitiesAndEdge = size.MinimumDistanceBetweenCitiesAndEdge;
  p.MaximumDistanceBetweenCitiesAndEdge = size.MaximumDistanceBetweenCitiesAndEdge;
  p.MinimumDistanceBetweenCapitalsAndEdge = size.MinimumDistanceBetweenCapitalsAndEdge;
  p.MaximumDistanceBetweenCapitalsAndEdge = size.MaximumDistanceBetweenCapitalsAndEdge;
  return p;
}

// The maximums are only raised: side 40 lifts a city maximum of 12 to 20 and a capital maximum of
// 10 to 13, while a city maximum of 25 stays. The minimums are untouched, so a valid window
// remains valid. No tile is farther than half the side from its nearest edge, so the city maximum
// no longer excludes the centre. The side is used as given, without rounding to even.
void MapPresetConverter::SetSide(CommonsEntity::Map::MapGeneratorParameters& params, std::int32_t side) {
  params.MapWidth = params.MapHeight = side;
  params.MaximumDistanceBetweenCitiesAndEdge = std::max(params.MaximumDistanceBetweenCitiesAndEdge, side / 2);
  params.MaximumDistanceBetweenCapitalsAndEdge = std::max(params.MaximumDistanceBetweenCapitalsAndEdge, side / 3);
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
