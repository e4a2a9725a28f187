/*
 * Plain data records for map generation settings, with no logic beyond listing their own fields.
 * MapSettings is the root: it holds one table of allowed sizes per player count, one of
 * MapRangeSettings rows per size, and one of MapPreset rows per name. Each class has a static
 * Reflect that hands a visitor pairs of string name and member pointer, and a TORVANE_RECORD line
 * that gives the class its registered name and base. Data therefore enters or leaves through
 * visitors that know these names, and a member has to appear both as a field and in Reflect to
 * take part.
 */
#pragma once
// The map part: the size rows and the named presets from which the map generator's parameters
// are made.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/FractalMapType.h"
#include "model/enums/MapSizeEnum.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings::Map {

// One size row, in tiles.
class MapRangeSettings {
 public:
  // Min and Max are independent fields, and the record does not compare them, so code that fills a
  // row by hand has to keep Min at or below Max itself.
  std::int32_t Min = 0;
  std::int32_t Max = 0;
  // Cities and capitals have separate spacing fields: a lower bound among themselves, then a
  // minimum and maximum distance to the map edge. A row nobody has filled holds zero for all of
  // them.
  std::int32_t MinimumDistanceBetweenCities = 0;
  std::int32_t MinimumDistanceBetweenCapitals = 0;
  std::int32_t MinimumDistanceBetweenCitiesAndEdge = 0;
  std::int32_t MaximumDistanceBetweenCitiesAndEdge = 0;
  std::int32_t MinimumDistanceBetweenCapitalsAndEdge = 0;
  std::int32_t MaximumDistanceBetweenCapitalsAndEdge = 0;

  // Reflect passes member pointers and not values, so it needs no instance and the same list
  // serves any visitor type with a suitable Field method. A member added above but not here stays
  // unknown to visitors and keeps its default.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Min", &MapRangeSettings::Min);
    v.Field("Max", &MapRangeSettings::Max);
    v.Field("MinimumDistanceBetweenCities", &MapRangeSettings::MinimumDistanceBetweenCities);
    v.Field("MinimumDistanceBetweenCapitals", &MapRangeSettings::MinimumDistanceBetweenCapitals);
    v.Field("MinimumDistanceBetweenCitiesAndEdge", &MapRangeSettings::MinimumDistanceBetweenCitiesAndEdge);
    v.Field("MaximumDistanceBetweenCitiesAndEdge", &MapRangeSettings::MaximumDistanceBetweenCitiesAndEdge);
    v.Field("MinimumDistanceBetweenCapitalsAndEdge", &MapRangeSettings::MinimumDistanceBetweenCapitalsAndEdge);
    v.Field("MaximumDistanceBetweenCapitalsAndEdge", &MapRangeSettings::MaximumDistanceBetweenCapitalsAndEdge);
  }
};
// The void argument stands where a derived record names its base; compare MapSettings below, which
// passes BaseGameSettings and also calls its Reflect.
TORVANE_RECORD(MapRangeSettings, void, "Torvane.CommonsEntity.GameSettings.Map.MapRangeSettings", "Torvane.CommonsEntity");

// One named preset of land, water, cities, ruins and resources.
class MapPreset {
 public:
  // The one enum of the preset, starting at Irregular rather than at a zero written here.
  CommonsEntity::Map::FractalMapType FractalMap = CommonsEntity::Map::FractalMapType::Irregular;
  // From here on the preset uses lower and upper bounds as separate integers. Swapped bounds are
  // stored as given, since the record has no check of its own.
  std::int32_t MinContinentCount = 0;
  std::int32_t MaxContinentCount = 0;
  std::int32_t LandArea = 0;
  std::int32_t MaximumContinentSizeDispersion = 0;
  std::int32_t ChangeShallowWaterFarOfCoast = 0;
  bool AllowContinentsTouchingMapEdges = false;
  // The maximum comes before the minimum here, the reverse of the continent counts above, so take
  // care with positional edits.
  std::int32_t MaximumIslandsCount = 0;
  std::int32_t MinimalIslandsCount = 0;
  std::int32_t MinIslandSquare = 0;
  std::int32_t MaxIslandSquare = 0;
  std::int32_t ChanceLakesInContinents = 0;
  std::int32_t MinimalLakesSize = 0;
  std::int32_t MaximumLakesSize = 0;
  std::int32_t MinimumContinentSizeForCapital = 0;
  std::int32_t MinimumTilesPerClimateZone = 0;
  std::int32_t MaximumTilesPerClimateZone = 0;
  // This flag goes with the resource bounds below it; SameEnvResourcesCountForAllCity is its
  // counterpart for the separate pair of Env bounds.
  bool SameResourcesCountForAllCity = false;
  std::int32_t MinimumResources = 0;
  std::int32_t MaximumResources = 0;
  bool SameEnvResourcesCountForAllCity = false;
  std::int32_t MinimumEnvResources = 0;
  std::int32_t MaximumEnvResources = 0;
  std::int32_t MinDistanceBetweenCitiesAndRuins = 0;
  std::int32_t MinDistanceBetweenRuins = 0;
  std::int32_t RuinsProbability = 0;
  // The weights from here to ReefWeight start at zero, so a preset built in code without setting
  // them gives every terrain kind the same zero weight.
  std::int32_t PlaneWeight = 0;
  std::int32_t ForestWeight = 0;
  std::int32_t GreatTreeWeight = 0;
  std::int32_t HillWeight = 0;
  std::int32_t MountainWeight = 0;
  std::int32_t PlaneWaterWeight = 0;
  std::int32_t ReefWeight = 0;
  // Unlike the counts above, this field and the next two have nonzero defaults: a preset nobody
  // has filled holds 2, 3 and 2 here. Changing a default changes the presets that leave the field
  // unset.
  std::int32_t WhaleMaxCount = 2;
  std::int32_t GuaranteeResourcesInFirstRing = 3;
  std::int32_t GuaranteeEnvResourcesInFirstRing = 2;

  // Fields are visited in declaration order. Keep the two lists in step, so that a visitor that
  // depends on order sees the layout a reader of the class expects.
  template <class V>
  static void Reflect(V& v) {
    // The string is separate from the C++ name: renaming the member alone leaves the visited name
    // as it was, while editing the string changes what visitors see.
    v.Field("FractalMap", &MapPreset::FractalMap);
    v.Field("MinContinentCount", &MapPreset::MinContinentCount);
    v.Field("MaxContinentCount", &MapPreset::MaxContinentCount);
    v.Field("LandArea", &MapPreset::LandArea);
    v.Field("MaximumContinentSizeDispersion", &MapPreset::MaximumContinentSizeDispersion);
    v.Field("ChangeShallowWaterFarOfCoast", &MapPreset::ChangeShallowWaterFarOfCoast);
    v.Field("AllowContinentsTouchingMapEdges", &MapPreset::AllowContinentsTouchingMapEdges);
    v.Field("MaximumIslandsCount", &MapPreset::MaximumIslandsCount);
    v.Field("MinimalIslandsCount", &MapPreset::MinimalIslandsCount);
    v.Field("MinIslandSquare", &MapPreset::MinIslandSquare);
    v.Field("MaxIslandSquare", &MapPreset::MaxIslandSquare);
    v.Field("ChanceLakesInContinents", &MapPreset::ChanceLakesInContinents);
    v.Field("MinimalLakesSize", &MapPreset::MinimalLakesSize);
    v.Field("MaximumLakesSize", &MapPreset::MaximumLakesSize);
    v.Field("MinimumContinentSizeForCapital", &MapPreset::MinimumContinentSizeForCapital);
    v.Field("MinimumTilesPerClimateZone", &MapPreset::MinimumTilesPerClimateZone);
    v.Field("MaximumTilesPerClimateZone", &MapPreset::MaximumTilesPerClimateZone);
    v.Field("SameResourcesCountForAllCity", &MapPreset::SameResourcesCountForAllCity);
    v.Field("MinimumResources", &MapPreset::MinimumResources);
    v.Field("MaximumResources", &MapPreset::MaximumResources);
    v.Field("SameEnvResourcesCountForAllCity", &MapPreset::SameEnvResourcesCountForAllCity);
    v.Field("MinimumEnvResources", &MapPreset::MinimumEnvResources);
    v.Field("MaximumEnvResources", &MapPreset::MaximumEnvResources);
    v.Field("MinDistanceBetweenCitiesAndRuins", &MapPreset::MinDistanceBetweenCitiesAndRuins);
    v.Field("MinDistanceBetweenRuins", &MapPreset::MinDistanceBetweenRuins);
    v.Field("RuinsProbability", &MapPreset::RuinsProbability);
    v.Field("PlaneWeight", &MapPreset::PlaneWeight);
    v.Field("ForestWeight", &MapPreset::ForestWeight);
    v.Field("GreatTreeWeight", &MapPreset::GreatTreeWeight);
    v.Field("HillWeight", &MapPreset::HillWeight);
    v.Field("MountainWeight", &MapPreset::MountainWeight);
    v.Field("PlaneWaterWeight", &MapPreset::PlaneWaterWeight);
    v.Field("ReefWeight", &MapPreset::ReefWeight);
    // The string says nothing about the nonzero default; a visitor that skips this field leaves
    // the member's 2 in place.
    v.Field("WhaleMaxCount", &MapPreset::WhaleMaxCount);
    v.Field("GuaranteeResourcesInFirstRing", &MapPreset::GuaranteeResourcesInFirstRing);
    v.Field("GuaranteeEnvResourcesInFirstRing", &MapPreset::GuaranteeEnvResourcesInFirstRing);
  }
};
TORVANE_RECORD(MapPreset, void, "Torvane.CommonsEntity.GameSettings.Map.MapPreset", "Torvane.CommonsEntity");

// All three tables stay empty (null) until a settings file sets them.
class MapSettings : public BaseGameSettings {
 public:
  // The optional keeps "no table" apart from "a table without rows", so test it before use. The
  // key is a player count, and the value lists the sizes allowed for it, which may be several or
  // none.
  std::optional<Common::DataKeepers::OrderedDictionary<std::int32_t, std::vector<MapSizeEnum>>> AllowedMapSizeByPlayerCount;
  // Rows are shared pointers: a key can be present with a null row, and copying a pointer shares
  // the row, so a change through one copy is seen through the other.
  std::optional<Common::DataKeepers::OrderedDictionary<MapSizeEnum, std::shared_ptr<MapRangeSettings>>> Size;
  std::optional<Common::DataKeepers::OrderedDictionary<std::string, std::shared_ptr<MapPreset>>> Presets;

  template <class V>
  static void Reflect(V& v) {
    // The inherited fields are visited first. Without this call the visitor would miss whatever
    // the base lists, because the lines below name just this class's own members.
    BaseGameSettings::Reflect(v);
    v.Field("AllowedMapSizeByPlayerCount", &MapSettings::AllowedMapSizeByPlayerCount);
    v.Field("Size", &MapSettings::Size);
    v.Field("Presets", &MapSettings::Presets);
  }
};
TORVANE_RECORD(MapSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.Map.MapSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::Map
