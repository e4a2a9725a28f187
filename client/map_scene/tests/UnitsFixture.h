#pragma once
// Unit scenes for the tests: a small match state built by TestStateBuilder with the shipped
// unit settings (so every model name is a real one), a CorePlay on it, the map render manager
// under a headless engine, and counters of the answers the views give the match.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "map_scene/units/UnitsRender.h"
#include "model/testing/TestStateBuilder.h"

namespace MapSceneTests {

using Torvane::CommonsEntity::CoreGame::Unit;
using Torvane::CommonsEntity::CoreGame::UnitEventType;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::MatchClient::MapEventType;
using Torvane::MatchClient::UnitsEventType;
namespace Units = Torvane::Quarn::Game::MapRender::Units;

const Torvane::CommonsEntity::GameSettings::GameStateSettings& ShippedSettings();
std::shared_ptr<Torvane::CommonsEntity::GameSettings::GameStateSettings> ShippedSettingsPtr();

// What the match hears from the views: every unit event and map event, in order.
struct Answers {
  std::vector<std::pair<UnitsEventType, std::shared_ptr<Unit>>> unit;
  std::vector<MapEventType> map;
  std::vector<std::pair<UnitEventType, Unit*>> own;  // unit-channel events of watched units
  int Count(UnitsEventType t, const Unit* u = nullptr) const;
  int Count(MapEventType t) const;
  int Own(UnitEventType t, const Unit* u) const;
  // The unit events of one unit in order (their names, for readable failures).
  std::vector<std::string> Of(const Unit& u) const;
};

// A w x h grassland with the user "U" (index 0, sees everything) and an enemy "E" (index 1).
class UnitScene {
 public:
  explicit UnitScene(int w = 8, int h = 8);
  ~UnitScene();

  Torvane::CommonsEntity::Testing::TestStateBuilder builder;
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Player> user, enemy;
  std::unique_ptr<SceneMatch> match;
  std::unique_ptr<Platform::Engine> engine;
  MapRenderManager* map = nullptr;
  Answers answers;

  std::shared_ptr<Unit> Add(Torvane::CommonsEntity::CoreGame::Player& owner, UnitTypeEnum type, Tile tile);
  // Binds the map and builds it (the scene is built lazily: add units first).
  void Start();
  // Frames of 0.1 s; the match's tasks advance with them.
  void Frames(int n);
  Units::UnitsRender& Layer() const { return *map->unitsRender; }
  Units::UnitView* ViewOf(const Unit& u) const;
  Platform::Transform* HolderOf(const Unit& u) const;
  // Watch a unit's own channel into `answers.own`.
  void Watch(const std::shared_ptr<Unit>& u);
  Torvane::MatchClient::CorePlay& Play() const { return match->play; }

 private:
  Torvane::MatchClient::Subscriptions subs_;
};

// The straight path of tiles from `from` to `to` (Chebyshev steps), `from` excluded.
std::vector<Tile> StraightPath(Tile from, Tile to);

}  // namespace MapSceneTests
