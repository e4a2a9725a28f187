// Writes the seed corpora of the fuzz targets from the real forms: a whole match state made by
// TestStateBuilder, every intent kind, and the smaller shipped settings files. Run from the
// repository root after a change of the forms (see scripts/fuzz.sh):
//   scripts/build.sh fuzz fuzz_corpus && build/fuzz/fuzzers/fuzz_corpus .
// Inputs of the model's targets start with the root selector byte of FuzzRecords.h. The
// object-graph seeds named "v1-...", "v2-..." and "v3-..." are streams of format versions 1 to
// 3, kept from when those versions were written: they are not regenerated.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzRecords.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "model/testing/TestStateBuilder.h"

namespace {

namespace fs = std::filesystem;
using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::Utils::Serializable::BinarySerialization;
using Torvane::Utils::Serializable::CompressString;
using Torvane::Utils::Serializable::JsonSerialization;

// Settings files up to this size become seeds (the larger ones would slow every mutation).
constexpr std::uintmax_t kLargestSettingsSeed = 40 * 1024;

void Write(const fs::path& dir, const std::string& name, std::string_view bytes) {
  fs::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + (dir / name).string());
}

std::string WithRoot(std::uint8_t root, std::string_view rest) {
  std::string s(1, static_cast<char>(root));
  s += rest;
  return s;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Fixed identities and times, so the seeds only change when the forms do.
Common::Guid FixedGuid(std::uint8_t n) {
  std::array<std::uint8_t, 16> b{};
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(n * 17 + i);
  return Common::Guid(b);
}

std::shared_ptr<ServerGameState> MakeState() {
  using CoreGameEnums::BuildingTypeEnum;
  using CoreGameEnums::UnitTypeEnum;
  Torvane::CommonsEntity::Testing::TestStateBuilder b(6, 5);
  b.Terrain({0, 0}, {5, 0}, Map::TerrainTypeEnum::ShallowWater);
  b.Resource({1, 3}, Map::ResourceTypeEnum::Fruits);
  b.EnvResource({4, 1}, Map::EnviromentResourceTypeEnum::Forest);
  b.UnitKind(UnitTypeEnum::Archer, {.Health = 8, .RangedDamage = 3});
  auto red = b.AddPlayer("A");
  auto capital = b.AddCity(*red, {2, 2});
  b.AddUnit(*red, UnitTypeEnum::Archer, {2, 3});
  b.AddBuilding(*capital, BuildingTypeEnum::Farm, {1, 1});
  auto blue = b.AddPlayer("B", TypePlayerEnum::Bot, TribesEnum::Japanese);
  b.AddCity(*blue, {4, 3});
  b.AddUnit(*blue, UnitTypeEnum::Warrior, {4, 4});
  // The builder draws fresh ids: every id in the state's text is replaced by a fixed one, in
  // the order of first appearance, and the state is read back from that text.
  std::string text = JsonSerialization::Serialization(std::shared_ptr<GameState>(b.StatePtr()), false, false, true);
  static const std::regex kGuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  std::map<std::string, std::string> fixed;
  std::string out;
  auto from = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), kGuid), end; it != end; ++it) {
    auto [slot, added] = fixed.try_emplace(it->str());
    if (added) slot->second = FixedGuid(static_cast<std::uint8_t>(100 + fixed.size())).ToString();
    out.append(from, (*it)[0].first);
    out += slot->second;
    from = (*it)[0].second;
  }
  out.append(from, text.cend());
  auto state = std::dynamic_pointer_cast<ServerGameState>(JsonSerialization::Deserialization<GameState>(out));
  if (!state) throw std::runtime_error("the state does not read back");
  // A city's start index derives from its id.
  for (const auto& [playerId, player] : state->Players) {
    for (const auto& [cityId, city] : player->Cities.RawDictionary()) city->SetId(cityId);
  }
  return state;
}

std::vector<std::pair<std::string, std::shared_ptr<Intents::IIntent>>> MakeIntents() {
  using namespace Torvane::CommonsEntity::Intents::Items;
  std::vector<std::pair<std::string, std::shared_ptr<Intents::IIntent>>> all = {
      {"BuildIntent", std::make_shared<BuildIntent>()},
      {"CaptureIntent", std::make_shared<CaptureIntent>()},
      {"ChangeTypeIntent", std::make_shared<ChangeTypeIntent>()},
      {"CityTaxesIntent", std::make_shared<CityTaxesIntent>()},
      {"CoreCheatIntent", std::make_shared<CoreCheatIntent>()},
      {"CreateRoadIntent", std::make_shared<CreateRoadIntent>()},
      {"CreateUnitIntent", std::make_shared<CreateUnitIntent>()},
      {"DestroyBuildingIntent", std::make_shared<DestroyBuildingIntent>()},
      {"DestroyCityIntent", std::make_shared<DestroyCityIntent>()},
      {"DisassembleBuildingIntent", std::make_shared<DisassembleBuildingIntent>()},
      {"ExploreRuinsIntent", std::make_shared<ExploreRuinsIntent>()},
      {"HealUnitIntent", std::make_shared<HealUnitIntent>()},
      {"InspirationIntent", std::make_shared<InspirationIntent>()},
      {"MoveIntent", std::make_shared<MoveIntent>()},
      {"RangeAttackIntent", std::make_shared<RangeAttackIntent>()},
      {"ResearchTechnologyIntent", std::make_shared<ResearchTechnologyIntent>()},
      {"ResourceGatheringIntent", std::make_shared<ResourceGatheringIntent>()},
      {"RewardPerDestroyCityIntent", std::make_shared<RewardPerDestroyCityIntent>()},
      {"RewardPerUpCityIntent", std::make_shared<RewardPerUpCityIntent>()},
      {"SelectFirstUnitIntent", std::make_shared<SelectFirstUnitIntent>()},
      {"TeleportIntent", std::make_shared<TeleportIntent>()},
      {"TerraformingIntent", std::make_shared<TerraformingIntent>()},
  };
  std::uint8_t n = 10;
  for (auto& [name, intent] : all) {
    intent->Id = FixedGuid(n++);
    intent->PlayerId = PlayerId(std::string("A"));
    intent->TimeCreateIntent = Common::DateTime(2026, 12, 1, 10, 30, 0, 0, Common::DateTimeKind::Utc);
    if (auto* unit = dynamic_cast<Intents::UnitIntent*>(intent.get())) unit->UnitId = FixedGuid(n++);
    if (auto* city = dynamic_cast<Intents::CityIntent*>(intent.get())) city->CityId = FixedGuid(n++);
  }
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  using Torvane::Fuzz::GraphRoot;
  using Torvane::Fuzz::JsonRoot;
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::current_path();
  const fs::path json = root / "game/model/fuzz/corpus/json_records";
  const fs::path graph = root / "game/model/fuzz/corpus/object_graph";
  const fs::path base64 = root / "base/data_keepers/fuzz/corpus/base64";
  const fs::path packed = root / "base/data_keepers/fuzz/corpus/packed_text";
  for (const auto& dir : {json, base64, packed}) fs::remove_all(dir);
  if (fs::exists(graph)) {
    for (const auto& entry : fs::directory_iterator(graph)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("v1-", 0) != 0 && name.rfind("v2-", 0) != 0 && name.rfind("v3-", 0) != 0) fs::remove(entry.path());
    }
  }

  auto stream = [](const auto& value) { return CompressString::FromBase64(BinarySerialization::Serialization(value, false)); };
  auto j = [](auto root, std::string_view text) { return WithRoot(static_cast<std::uint8_t>(root), text); };

  std::shared_ptr<GameState> state = MakeState();
  const std::string stateJson = JsonSerialization::Serialization(state, false, false, true);
  Write(json, "state", j(JsonRoot::State, stateJson));
  Write(json, "state-untyped", j(JsonRoot::State, JsonSerialization::Serialization(state, false, false, false)));
  Write(graph, "state", j(GraphRoot::State, stream(state)));
  // Lists of lost units where one repeats a run of another, so that the stream holds copies of
  // runs of Guids.
  std::shared_ptr<GameState> losses = BinarySerialization::GetCopy(state);
  std::uint8_t lost = 200;
  for (const auto& [playerId, player] : losses->Players) {
    auto& list = player->StatisticsManager->LostUnits;
    for (std::uint8_t i = 0; i < 4; ++i) list.push_back(FixedGuid(static_cast<std::uint8_t>(lost + i)));
    ++lost;
  }
  Write(graph, "state-lost-units", j(GraphRoot::State, stream(losses)));

  for (const auto& [name, intent] : MakeIntents()) {
    Write(json, "intent-" + name, j(JsonRoot::Intent, JsonSerialization::Serialization(intent, false, false, true)));
    Write(graph, "intent-" + name, j(GraphRoot::Intent, stream(intent)));
  }
  auto container = std::make_shared<Intents::IntentContainer>();
  container->Intent = MakeIntents().front().second;
  const std::string containerJson = JsonSerialization::Serialization(container, false, false, true);
  Write(json, "container", j(JsonRoot::IntentContainer, containerJson));
  Write(json, "container-packed", j(JsonRoot::IntentContainer, CompressString::Compress(containerJson)));
  Write(graph, "container", j(GraphRoot::IntentContainer, stream(container)));

  for (const auto& entry : fs::directory_iterator(root / "resources/ConfigFiles")) {
    if (entry.path().extension() != ".json" || entry.file_size() > kLargestSettingsSeed) continue;
    Write(json, "settings-" + entry.path().stem().string(), j(JsonRoot::SettingsPart, ReadFile(entry.path())));
  }

  // Base64: the texts that travel (a stream, a packed text) and the padding forms.
  Write(base64, "stream", BinarySerialization::Serialization(container, false));
  Write(base64, "packed", CompressString::Compress(containerJson));
  Write(base64, "pad-1", "Zm9vYg==");
  Write(base64, "pad-2", "Zm9vYmE=");
  // Packed text below its Base64 layer: length prefix and gzip stream.
  Write(packed, "intent", CompressString::FromBase64(CompressString::Compress(containerJson)));
  Write(packed, "state", CompressString::FromBase64(CompressString::Compress(stateJson)));
  Write(packed, "empty", CompressString::FromBase64(CompressString::Compress("")));
  std::cout << "seed corpora written below " << root << "\n";
  return 0;
}
