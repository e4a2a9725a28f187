/*
 * Runs the whole generator once in the order it needs: parameters from the settings, base map, a
 * tribe for each player, finished map. A random scope opened before the first step covers them
 * all, so the same arguments lead to the same map.
 */
#include "map_generator/SeededMap.h"

#include <array>
#include <stdexcept>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "map_generator/MapPresetConverter.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::TribesEnum;

SeededMap SeededMap::Make(const CommonsEntity::GameSettings::Map::MapSettings& settings, std::int32_t seed,
                          CommonsEntity::GameSettings::Map::MapSizeEnum size, const std::string& preset,
                          CommonsEntity::Map::FractalMapUiType ui, std::int32_t players, std::int32_t side) {
  if (!settings.Size || !settings.Presets) throw std::out_of_range("map settings without sizes or presets");
  const auto& row = settings.Size->At(size);
  const auto& named = settings.Presets->At(preset);
  // Both lookups are dereferenced below, so an absent size or preset has to stop here.
  if (!row || !named) throw std::out_of_range("map settings without that size or preset");

  Core::RandomExtension stream(seed);
  // Declared after the stream, so it is destroyed before the stream it was given.
  const Core::MatchRandom::Scope scope(stream);
  SeededMap out;
  out.Params = MapPresetConverter::GetParameters(*row, *named, ui, players, size, preset);
  // Comes before the generator is built, so that the base map already has the fixed side.
  if (side > 0) MapPresetConverter::SetSide(out.Params, side);
  out.Generator = std::make_unique<MapGenerator>(out.Params);
  out.Map = out.Generator->CreateMap();
  static constexpr std::array<TribesEnum, 4> kTribes{TribesEnum::Persians, TribesEnum::Europeans, TribesEnum::Japanese,
                                                    TribesEnum::Tribal};
  // Players can be bound only after CreateMap. The tribes repeat after four: player 4 gets
  // Persians again.
  for (std::int32_t i = 0; i < players; ++i) out.Generator->SetPlayerToMap(kTribes[static_cast<std::size_t>(i) % 4], i);
  out.Generator->GenerateResultMap();
  return out;
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
