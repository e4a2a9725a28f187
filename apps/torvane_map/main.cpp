// torvane-map: generates a map from a seed, a size and a preset of the shipped settings and
// prints it as text with a legend.
#include <charconv>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "map_generator/MapTextForm.h"
#include "map_generator/SeededMap.h"
#include "ProgramResources.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"

namespace {

using Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum;
using Torvane::CommonsEntity::Map::FractalMapUiType;
namespace Gen = Torvane::CoreGameLogic::MapGeneratorLogic;

// Reads the options, loads the game settings, generates one map from the seed and prints it as
// text. The option loop in main only fills local variables, through the small To... parsers that
// answer nothing for text they don't know. Settings are loaded after the whole line has been read,
// so a mistyped option is reported before any file is opened. Bad usage, an unknown preset
// included, goes through Fail and gives status 2; an exception while loading or generating gives
// 1.
constexpr std::string_view kUsage =
    "usage: torvane-map [--seed N] [--size S|M|L|XL|SIDE] [--preset NAME] [--players 2|3|4]\n"
    "                   [--kind irregular|symmetry|mirror] [--settings FOLDER] [--no-legend]\n"
    "Generates a map with every draw from a stream seeded with N and prints it as text, three\n"
    "characters per tile and one row per line, followed by a legend. A side length (8 to 200)\n"
    "for --size gives a square map of that side with the XL row's distances, as torvane-match does.\n"
    "Defaults: --seed 1 --size M --preset Default --players 2 --kind irregular; the settings\n"
    "come from the resources' ConfigFiles folder ($TORVANE_RESOURCES, ./resources, or the one\n"
    "above or beside the program).\n";

// The whole text must be one number in range: "12x", an empty text, a leading plus sign or a value
// too large for 32 bits all give nothing.
std::optional<std::int32_t> ToInt(std::string_view s) {
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<MapSizeEnum> ToSize(std::string_view s) {
  if (s == "S") return MapSizeEnum::S;
  if (s == "M") return MapSizeEnum::M;
  if (s == "L") return MapSizeEnum::L;
  if (s == "XL") return MapSizeEnum::XL;
  return std::nullopt;
}

std::optional<FractalMapUiType> ToKind(std::string_view s) {
  if (s == "irregular") return FractalMapUiType::Irregular;
  if (s == "symmetry") return FractalMapUiType::Symmetry;
  if (s == "mirror") return FractalMapUiType::Mirror;
  return std::nullopt;
}

// Returns the exit status so that callers can report and leave main in one statement.
int Fail(const std::string& message) {
  std::cerr << "torvane-map: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::int32_t seed = 1, players = 2;
  MapSizeEnum size = MapSizeEnum::M;
  // Stays 0 unless --size was given as a number.
  std::int32_t side = 0;
  FractalMapUiType kind = FractalMapUiType::Irregular;
  std::string preset = "Default";
  std::optional<std::string> folder;
  bool legend = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Flags without a value must be handled before the check below, which takes the next argument
    // as the value of whatever is left.
    if (arg == "--no-legend") {
      legend = false;
      continue;
    }
    if (i + 1 >= argc) return Fail("missing value after " + std::string(arg));
    const std::string_view value = argv[++i];
    if (arg == "--seed") {
      const auto v = ToInt(value);
      if (!v) return Fail("the seed must be an integer");
      seed = *v;
    } else if (arg == "--players") {
      const auto v = ToInt(value);
      if (!v || *v < 2 || *v > 4) return Fail("the players count must be 2, 3 or 4");
      players = *v;
    } else if (arg == "--size") {
      // The number is tried first, as no size letter parses as one. "--size 40" becomes XL with
      // side 40.
      if (const auto n = ToInt(value)) {
        if (*n < 8 || *n > 200) return Fail("a side length is 8 to 200");
        size = MapSizeEnum::XL;
        side = *n;
      } else if (const auto v = ToSize(value)) {
        size = *v;
        // Clears the side of an earlier --size, so that "--size 40 --size M" ends as plain M.
        side = 0;
      } else {
        return Fail("unknown size " + std::string(value));
      }
    } else if (arg == "--kind") {
      const auto v = ToKind(value);
      if (!v) return Fail("unknown kind " + std::string(value));
      kind = *v;
    } else if (arg == "--preset") {
      preset = value;
    } else if (arg == "--settings") {
      folder = std::string(value);
    } else {
      return Fail("unknown option " + std::string(arg));
    }
  }
  try {
    const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder(
        folder ? std::filesystem::path(*folder) : Torvane::Apps::ProgramResources(argv[0]) / "ConfigFiles");
    const auto& presets = settings->MapSettings->Presets;
    // Checked before generating, so that the message can list the names that do exist. The presets
    // may be absent altogether, in which case that list is empty.
    if (!presets || presets->Find(preset) == nullptr) {
      std::string known;
      if (presets) {
        for (const auto& [name, row] : *presets) known += (known.empty() ? "" : ", ") + name;
      }
      return Fail("unknown preset " + preset + " (presets: " + known + ")");
    }
    // The seed, size, preset, kind, players and side all shape the map, so a changed default above
    // changes what a bare command prints.
    const auto made = Gen::SeededMap::Make(*settings->MapSettings, seed, size, preset, kind, players, side);
    std::cout << "seed " << seed << ", " << made.Map->Width << " x " << made.Map->Height << ", preset " << preset
              << ", " << players << " players, " << made.Map->CityPositions.size() << " neutral cities\n";
    std::cout << Gen::MapTextForm::Grid(*made.Map);
    if (legend) std::cout << Gen::MapTextForm::Legend();
  } catch (const std::exception& e) {
    std::cerr << "torvane-map: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
