#pragma once
// A running match on a small hand-made state (the local player and a rival on a grass map with
// the builder's simple unit kinds), a recording transport, the tutorial's blocker and the
// camera, and readers of what the player's actions sent and fired.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MatchFakes.h"
#include "MatchStates.h"
#include "ScriptedController.h"
#include "match_client/GapTargeting.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/enums/GameTypeEnum.h"
#include "model/intents/IIntent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"

namespace MatchClientTests {

using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::CommonsEntity::CoreGame::Unit;
using Torvane::CommonsEntity::CoreGame::UnitEventType;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::Intents::IIntent;
using Torvane::CommonsEntity::Intents::IntentEnum;

// The tutorial waits for nothing, for a UI element, or for one tile.
struct FakeScenario final : IScenarioActionBlocker {
  bool WaitsForElement = false;
  std::optional<Tile> WaitsForTile;
  std::string Button;
  bool IsBlockTileByTutorial(const Tile& tile) const override {
    return WaitsForElement || (WaitsForTile && *WaitsForTile != tile);
  }
  bool IsBlockedByTutorial(const std::string& name) const override {
    return WaitsForElement && name != Button;
  }
};

// Keeps each flight until the test lets it arrive.
struct FakeCamera final : ICameraCinematic {
  struct Flight {
    Tile Middle;
    float SpanX, SpanY;
    std::function<void()> Arrived;
  };
  std::vector<Flight> Flights;
  void MoveToGap(const Tile& middle, std::function<void()> arrived, float spanX, float spanY) override {
    Flights.push_back({middle, spanX, spanY, std::move(arrived)});
  }
};

inline const Torvane::CommonsEntity::CoreGame::PlayerId& RivalPlayer() {
  static const Torvane::CommonsEntity::CoreGame::PlayerId id("B07E");
  return id;
}

struct ActionMatch {
  Services services;
  FakeScenario scenario;
  FakeCamera camera;
  std::optional<CorePlay> play_;
  CorePlay& play;
  std::shared_ptr<ScriptedController> transport = std::make_shared<ScriptedController>();
  Torvane::CommonsEntity::Testing::TestStateBuilder b;
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Player> me, rival;

  explicit ActionMatch(int size = 10, bool withCamera = false)
      : play(play_.emplace(Wiring(withCamera))), b(size, size) {
    InspirationOff();
    CityLevelsIfNone();
    me = b.AddPlayer(LocalPlayer());
    rival = b.AddPlayer(RivalPlayer(), Torvane::CommonsEntity::CoreGame::TypePlayerEnum::Bot);
    for (auto* p : {me.get(), rival.get()}) {
      for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) p->VisibleTerritory.Add(Tile(x, y));
      }
    }
  }
  // The shipped settings in place of the builder's simple kinds (before any unit is added).
  void ShippedSettings() {
    static const auto shipped =
        Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles")->GetDefaultGameSettings();
    b.State().GameSettings = Torvane::Utils::Serializable::BinarySerialization::GetCopy(shipped);
    InspirationOff();
  }
  // Cities earn 2 coins a turn at every level (the upkeep counts them).
  void CityLevelsIfNone() {
    auto& core = *b.Settings().Core;
    if (!core.Cities) core.Cities = std::make_shared<Torvane::CommonsEntity::GameSettings::Core::CitySettings>();
    if (core.Cities->Levels && !core.Cities->Levels->empty()) return;
    core.Cities->Levels.emplace();
    for (int i = 0; i < 6; ++i) {
      auto level = std::make_shared<Torvane::CommonsEntity::GameSettings::Core::CityLevelSettings>();
      level->CoinPerStep = 2;
      level->FoodForUp = 3;
      core.Cities->Levels->push_back(level);
    }
  }
  // Inspiration is off in every match type a test sets.
  void InspirationOff() {
    auto& inspiration = *b.Settings().Core->Inspiration;
    using Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;
    for (const GameTypeEnum type :
         {GameTypeEnum::Sandbox, GameTypeEnum::Singleplayer, GameTypeEnum::AttackLand, GameTypeEnum::Multiplayer}) {
      if (!inspiration.Rules.ContainsKey(type)) {
        inspiration.Rules.Add(type, std::make_shared<Torvane::CommonsEntity::GameSettings::Core::InspirationParametersItem>());
      }
    }
  }
  MatchServices Wiring(bool withCamera) {
    MatchServices s = services.Wiring();
    s.Scenario = &scenario;
    s.Camera = withCamera ? &camera : nullptr;
    return s;
  }
  // Archers shoot 1 to 2 tiles far at one tile, once a round; the defence shares are known.
  void ArcherKind() {
    using namespace Torvane::CommonsEntity::GameSettings::Core;
    auto& core = *b.Settings().Core->CommandCoreParameters;
    core.DefenceAttributes = std::make_shared<DefenceAttributesEntity>();
    auto& d = *core.DefenceAttributes;
    d.City = std::make_shared<DefenceAttributesEntityItem>(0.1f);
    d.Fort = std::make_shared<DefenceAttributesEntityItem>(0.3f);
    d.WallCity = std::make_shared<DefenceAttributesEntityItem>(0.5f);
    d.Forest = std::make_shared<DefenceAttributesEntityItem>(0.25f);
    b.UnitKind(UnitTypeEnum::Archer, {.Health = 10, .MeleeDamage = 1, .RangedDamage = 3});
    auto& row = *ArcherRow();
    row.Core->RangedManualDistance = std::make_shared<Torvane::CommonsEntity::GameSettings::RangeEntity>(1, 2);
    row.Ability->DamagePattern = Torvane::CommonsEntity::CoreGame::Enums::DamagePatternEnum::Tile;
  }
  std::shared_ptr<Torvane::CommonsEntity::GameSettings::Units::UnitLevelSettings> ArcherRow() {
    return b.Settings().Units->Settings.At(UnitTypeEnum::Archer)->InitSettings[0];
  }
  // A unit of the local player whose round starts where it stands.
  std::shared_ptr<Unit> Mine(UnitTypeEnum type, const Tile& at) { return Placed(b.AddUnit(*me, type, at)); }
  std::shared_ptr<Unit> Theirs(UnitTypeEnum type, const Tile& at) { return Placed(b.AddUnit(*rival, type, at)); }
  static std::shared_ptr<Unit> Placed(std::shared_ptr<Unit> unit) {
    unit->RoundData->StartRoundPosition = unit->Position;
    unit->RoundData->StartRoundTypeUnit = unit->UnitType;
    return unit;
  }
  // The hand-made state is the client's copy itself.
  void Start(CorePlayState state = CorePlayState::PlaningPhase) {
    play.StartGame(LocalPlayer(), b.StatePtr(), transport);
    play.State.Set(state);
  }
  UserInteraction& Act() { return *play.Interaction; }
  SelectionImplementer& Selection() { return *play.Selection; }
  SelectedUnitAvailableTiles& Tiles() { return *play.AvailableTiles; }
  std::vector<IntentEnum> SentKinds() const {
    std::vector<IntentEnum> kinds;
    for (const auto& i : transport->Sent) kinds.push_back(i->GetType());
    return kinds;
  }
  template <class I>
  std::shared_ptr<I> Last() const {
    return std::dynamic_pointer_cast<I>(transport->Sent.back());
  }
};

// The events a unit's own channel fired, in order.
// Listens while it lives (the match it is made in outlives it, and may still tell the unit
// things as it quits).
struct UnitEventLog {
  std::vector<UnitEventType> Types;
  std::vector<std::any> Payloads;
  explicit UnitEventLog(Unit& unit) : unit_(unit) {
    key_ = unit.Events.AddListener([this](const UnitEventType& t, const std::any& p) {
      Types.push_back(t);
      Payloads.push_back(p);
    });
  }
  UnitEventLog(const UnitEventLog&) = delete;
  UnitEventLog& operator=(const UnitEventLog&) = delete;
  ~UnitEventLog() { unit_.Events.RemoveListener(key_); }

 private:
  Unit& unit_;
  Common::DataKeepers::ListenerKey key_;
};

}  // namespace MatchClientTests
