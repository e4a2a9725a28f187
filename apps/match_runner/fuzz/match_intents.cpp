// The authority of a running match, fed by one seat: the input is a JSON array of intents (their
// JSON form with type names) that the seat submits over three phases of a small seeded match of
// bots (the first turn's planning and gap, the second turn's planning); a string element cancels
// the intent of that id. Whatever the seat sends, the engine must refuse what it cannot carry out
// one intent at a time: a computation that ends in an error event, an error of the match or any
// exception out of the engine's door is a failure, like a crash or a sanitizer report.
//
// The mutator rewrites the intents with what the match holds (its players', units', cities' and
// buildings' ids, tiles on and around them, small numbers for kinds) and adds or drops whole
// intents of every kind, so inputs reach the rules instead of stopping at the reader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ai/CalculateAI.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "match_runner/MatchClock.h"
#include "match_runner/MatchPlan.h"
#include "match_runner/MatchSetup.h"
#include "model/fuzz/FuzzRecords.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/settings/SettingsLoader.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "turn_engine/controller/CoreGameController.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace Torvane;
using namespace Torvane::CommonsEntity;
using CommonsEntity::CoreGame::ServerGameState;
using Json = nlohmann::json;
using Torvane::Utils::Serializable::BinarySerialization;
using Torvane::Utils::Serializable::JsonSerialization;
namespace Engine = CoreGameLogic::CoreRules::CoreGameController;

// The match every input starts from, and what the mutator draws from.
struct Fixture {
  std::shared_ptr<ServerGameState> start;
  std::int32_t engineSeed = 0;
  CoreGame::PlayerId seat;
  std::vector<Json> ids, players, tiles, templates;
};

template <class I>
Json TemplateOf() {
  return Json::parse(
      JsonSerialization::Serialization(std::shared_ptr<Intents::IIntent>(std::make_shared<I>()), false, false, true));
}

const Fixture& TheFixture() {
  static const Fixture fixture = [] {
    Fixture f;
    const auto folder = std::filesystem::path(TORVANE_SOURCE_DIR) / "resources" / "ConfigFiles";
    const auto settings = CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder(folder);
    Apps::MatchRunner::MatchPlan plan;
    plan.Seed = 3;
    plan.Size = CommonsEntity::GameSettings::Map::MapSizeEnum::S;
    plan.Bots.resize(3);
    Apps::MatchRunner::MatchClock clock;
    auto setup = Apps::MatchRunner::MatchSetup::Build(*settings, plan, clock);
    f.start = setup.State;
    f.engineSeed = setup.EngineSeed;
    f.start->GameInfo->IsTestRoom = true;  // cheats reach their handler too
    bool first = true;
    for (const auto& [id, player] : f.start->Players) {
      Intents::Items::MoveIntent probe;
      probe.PlayerId = id;
      f.players.push_back(Json::parse(JsonSerialization::Serialization(probe, false, false, true))["PlayerId"]);
      if (first && player->TypePlayer == CoreGame::TypePlayerEnum::Bot) {
        // The fuzzed seat: a human the clock does not wait for.
        player->TypePlayer = CoreGame::TypePlayerEnum::User;
        player->IsOnline.Set(false);
        f.seat = id;
        first = false;
      }
      const auto addTile = [&](const CoreGame::Tile& t) {
        for (int dx = -1; dx <= 1; ++dx) {
          for (int dy = -1; dy <= 1; ++dy) f.tiles.push_back(Json{{"X", t.X + dx}, {"Y", t.Y + dy}});
        }
      };
      for (const auto& [unitId, unit] : player->Units) {
        f.ids.emplace_back(unitId.ToString());
        addTile(unit->Position);
      }
      for (const auto& [cityId, city] : player->Cities) {
        f.ids.emplace_back(cityId.ToString());
        addTile(city->Position);
        for (const auto& [buildingId, building] : city->Buildings) f.ids.emplace_back(buildingId.ToString());
      }
    }
    for (auto& tile : f.tiles) tile["$type"] = "Torvane.CommonsEntity.CoreGame.Tile, Torvane.CommonsEntity";
    using namespace Intents::Items;
    f.templates = {TemplateOf<BuildIntent>(),           TemplateOf<CaptureIntent>(),
                   TemplateOf<CityTaxesIntent>(),       TemplateOf<CoreCheatIntent>(),
                   TemplateOf<CreateRoadIntent>(),      TemplateOf<CreateUnitIntent>(),
                   TemplateOf<DestroyBuildingIntent>(), TemplateOf<DestroyCityIntent>(),
                   TemplateOf<DisassembleBuildingIntent>(), TemplateOf<ExploreRuinsIntent>(),
                   TemplateOf<HealUnitIntent>(),        TemplateOf<InspirationIntent>(),
                   TemplateOf<MoveIntent>(),            TemplateOf<RangeAttackIntent>(),
                   TemplateOf<ResearchTechnologyIntent>(), TemplateOf<ResourceGatheringIntent>(),
                   TemplateOf<RewardPerDestroyCityIntent>(), TemplateOf<RewardPerUpCityIntent>(),
                   TemplateOf<SelectFirstUnitIntent>(), TemplateOf<TeleportIntent>(),
                   TemplateOf<TerraformingIntent>(),    TemplateOf<ChangeTypeIntent>()};
    return f;
  }();
  return fixture;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "match_intents: %s\n", what.c_str());
  std::abort();
}

// Submits the input's intents over three phases of a fresh copy of the match.
void Play(const Json& intents) {
  const Fixture& f = TheFixture();
  auto state = BinarySerialization::GetCopy(f.start);
  auto clock = std::make_shared<Apps::MatchRunner::MatchClock>();
  Engine::CoreGameControllerOptions options;
  options.Clock = clock;
  options.AI = std::make_shared<CoreGameLogic::AILogic::CalculateAI>();
  options.Seed = f.engineSeed;
  Engine::CoreGameController controller(state, options);
  controller.OnError.AddListener([](const std::exception& e) { Fail(std::string("match error: ") + e.what()); });
  controller.OnResultPhaseData.AddListener([](const NetworkCommunication::ResultPhaseData& result) {
    for (const auto& event : result.PhaseEvents) {
      if (const auto* error = dynamic_cast<const PhaseEvents::Items::ErrorServerPhaseEvent*>(event.get())) {
        Fail("computation ended: " + error->Error);
      }
    }
  });
  controller.StartGame();
  const std::size_t count = intents.size();
  const std::size_t chunk = (count + 2) / 3;
  std::size_t next = 0;
  for (int phase = 0; phase < 6; ++phase) {
    // Planning (0), MoveAndSync, Gap (2), upkeep, the next Planning (4), MoveAndSync.
    if (phase % 2 == 0) {
      for (std::size_t end = std::min(count, next + chunk); next < end; ++next) {
        const Json& item = intents[next];
        if (item.is_string()) {
          // The host reads the id before it reaches the engine; text that is no id is dropped.
          Common::Guid id;
          try {
            id = Common::Guid::Parse(item.get<std::string>());
          } catch (const std::exception&) {
            continue;
          }
          controller.CancelIntent(f.seat, id);
          continue;
        }
        std::shared_ptr<Intents::IIntent> intent;
        try {
          intent = JsonSerialization::Deserialization<Intents::IIntent>(item.dump());
        } catch (const Common::IO::Serialize::SerializationError&) {
          continue;
        } catch (const Torvane::Utils::Serializable::PackedTextError&) {
          continue;
        }
        controller.AddIntent(f.seat, intent);
      }
    }
    if (state->CompleteStatus != CoreGame::CoreGameEnums::CompleteStatusEnum::None) return;
    clock->PassDeadline(*state);
    controller.OnTick();
  }
}

// Rewrites one value of an intent with something the match holds.
void MutateValue(Json& value, const std::string& key, std::mt19937& rng) {
  const Fixture& f = TheFixture();
  const auto pick = [&](const std::vector<Json>& from) { return from[rng() % from.size()]; };
  if (value.is_object()) {
    const std::string type = value.value("$type", std::string());
    if (type.find("CoreGame.Tile") != std::string::npos) {
      value = rng() % 8 == 0 ? Json{{"$type", type}, {"X", int(rng() % 16) - 2}, {"Y", int(rng() % 16) - 2}}
                             : pick(f.tiles);
    } else if (type.find("PlayerId") != std::string::npos) {
      value = pick(f.players);
    }
  } else if (value.is_string() && value.get<std::string>().size() == 36 && key != "TimeCreateIntent") {
    switch (rng() % 6) {
      case 0: value = Common::Guid().ToString(); break;
      case 1: value = Common::Guid::NewGuid().ToString(); break;
      default: value = pick(f.ids); break;
    }
  } else if (value.is_string() && key != "TimeCreateIntent") {
    static const char* const texts[] = {"5", "-5", "0", "x", "", "99999999999", "2147483647", "-2147483648"};
    value = texts[rng() % std::size(texts)];
  } else if (value.is_number_integer() && key != "Type") {
    static const std::int64_t numbers[] = {0, 1, 2, 3, 4, 5, 7, 10, 16, 20, 40, -1, 2147483647};
    value = rng() % 3 == 0 ? value.get<std::int64_t>() + 1 : numbers[rng() % std::size(numbers)];
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  }
}

std::string Mutate(Json list, std::mt19937& rng) {
  const Fixture& f = TheFixture();
  const auto fresh = [&] {
    Json intent = f.templates[rng() % f.templates.size()];
    intent["Id"] = Common::Guid::NewGuid().ToString();
    for (auto& [key, value] : intent.items()) {
      if (key != "$type" && key != "Id") MutateValue(value, key, rng);
    }
    return intent;
  };
  switch (list.empty() ? 0 : rng() % 5) {
    case 0:  // a new intent of any kind, somewhere in the list
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(list.empty() ? 0 : rng() % (list.size() + 1)), fresh());
      break;
    case 1:  // one intent fewer
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(rng() % list.size()));
      break;
    case 2: {  // the cancellation of a listed intent, or of something never sent
      const Json& other = list[rng() % list.size()];
      list.push_back(other.is_object() && other.contains("Id") && rng() % 2 ? other["Id"]
                                                                             : Json(Common::Guid::NewGuid().ToString()));
      break;
    }
    default: {  // one field of one intent rewritten
      Json& intent = list[rng() % list.size()];
      if (!intent.is_object() || intent.empty()) break;
      auto it = intent.begin();
      std::advance(it, static_cast<std::ptrdiff_t>(rng() % intent.size()));
      if (it.key() != "$type") MutateValue(it.value(), it.key(), rng);
      break;
    }
  }
  return list.dump();
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  std::mt19937 rng(seed);
  Json list = Json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
  if (rng() % 8 == 0 || list.is_discarded() || !list.is_array()) {
    if (list.is_discarded() || !list.is_array()) list = Json::array();
    if (rng() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  }
  const std::string text = Mutate(std::move(list), rng);
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Json list = Json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
  if (list.is_discarded() || !list.is_array() || list.size() > 64) return 0;
  Play(list);
  return 0;
}
