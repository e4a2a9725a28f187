/*
 * Sets up a two-player match and runs it under a headless engine while recording the events it
 * fires. Units are added first; Start then creates the match, engine and map, which are null until
 * that point, so frames and view lookups must come after it. Subscriptions append to the scene's
 * Answers, whose counting methods the tests read.
 */
#include "UnitsFixture.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace MapSceneTests {

using namespace Torvane::CommonsEntity;

// Loaded once per process and shared by every scene, so a change made through this pointer would
// show in later tests too.
std::shared_ptr<GameSettings::GameStateSettings> ShippedSettingsPtr() {
  static const auto settings = GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles")->GetDefaultGameSettings();
  return settings;
}
const GameSettings::GameStateSettings& ShippedSettings() { return *ShippedSettingsPtr(); }

// A null unit counts the event for all units.
int Answers::Count(UnitsEventType t, const Unit* u) const {
  int n = 0;
  for (const auto& [type, unit] : unit) n += type == t && (u == nullptr || unit.get() == u) ? 1 : 0;
  return n;
}
int Answers::Count(MapEventType t) const {
  int n = 0;
  for (auto type : map) n += type == t ? 1 : 0;
  return n;
}
// Unlike Count, a null unit is no wildcard here: the pointer must be equal. Only units given to
// Watch have entries.
int Answers::Own(UnitEventType t, const Unit* u) const {
  int n = 0;
  for (const auto& [type, who] : own) n += type == t && who == u ? 1 : 0;
  return n;
}
// Each entry is the event's numeric value as text, so value 3 becomes "3".
std::vector<std::string> Answers::Of(const Unit& u) const {
  std::vector<std::string> out;
  for (const auto& [type, who] : unit) {
    if (who.get() == &u) out.push_back(std::to_string(static_cast<int>(type)));
  }
  return out;
}

UnitScene::UnitScene(int w, int h) : builder(w, h) {
  user = builder.AddPlayer(PlayerId("U"));
  enemy = builder.AddPlayer(PlayerId("E"), CoreGame::TypePlayerEnum::Bot, CoreGame::TribesEnum::Persians);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      user->ExploredTerritory.Add(Tile(x, y));
      user->VisibleTerritory.Add(Tile(x, y));
    }
  }
}

// Recording stops first, so nothing fired while the engine shuts down is added to the answers.
UnitScene::~UnitScene() {
  subs_.Clear();
  engine.reset();  // the layers unbind from the match before it goes
}

std::shared_ptr<Unit> UnitScene::Add(CoreGame::Player& owner, UnitTypeEnum type, Tile tile) {
  auto unit = builder.AddUnit(owner, type, tile);
  return unit;
}

// Recording is subscribed before the map binds and Init fires, so the answers already hold Init
// and whatever the build fired when this returns. Tests that count later events must allow for
// that. A map 8 wide gets 11 frames.
void UnitScene::Start() {
  auto state = builder.StatePtr();
  state->GameSettings = ShippedSettingsPtr();
  match = std::make_unique<SceneMatch>(std::static_pointer_cast<CoreGame::GameState>(state), PlayerId("U"));
  engine = std::make_unique<Platform::Engine>(SceneEngineOptions());
  map = &engine->CreateObject<MapRenderManager>("Map");
  subs_.Add(match->play.UnitEvents, [this](const UnitsEventType& t, const std::shared_ptr<Unit>& u) { answers.unit.emplace_back(t, u); });
  subs_.Add(match->play.MapEvents, [this](const MapEventType& t, const std::any&) { answers.map.push_back(t); });
  map->Bind(match->play);
  match->FireInit();
  Frames(match->play.MapData()->Width + 3);
}

// The scheduler advances by the same 0.1 s as the engine's fixed step, keeping match tasks and
// animations in time: 10 frames are one second for both.
void UnitScene::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine->Frame();
    match->services.Frames.NextFrame();
    match->services.Scheduler.Advance(0.1f);
  }
}

// Null when the layer has no group for the unit's id; HolderOf passes that null on.
Units::UnitView* UnitScene::ViewOf(const Unit& u) const {
  auto* g = map->unitsRender->GroupOf(u.Id);
  return g != nullptr ? g->GetUnitView() : nullptr;
}

Platform::Transform* UnitScene::HolderOf(const Unit& u) const {
  auto* v = ViewOf(u);
  return v != nullptr ? &v->Holder() : nullptr;
}

// The raw pointer serves only as the identity that Own compares. Events fired before this call are
// not recorded.
void UnitScene::Watch(const std::shared_ptr<Unit>& u) {
  Unit* raw = u.get();
  subs_.Add(u->Events, [this, raw](const UnitEventType& t, const std::any&) { answers.own.emplace_back(t, raw); });
}

// Each comparison pair gives -1, 0 or 1, so both axes close in together and the longer one
// finishes alone: (0,0) to (3,1) gives (1,1), (2,1), (3,1). Equal tiles give an empty path.
std::vector<Tile> StraightPath(Tile from, Tile to) {
  std::vector<Tile> out;
  Tile at = from;
  while (!(at == to)) {
    at = Tile(at.X + (to.X > at.X) - (to.X < at.X), at.Y + (to.Y > at.Y) - (to.Y < at.Y));
    out.push_back(at);
  }
  return out;
}

}  // namespace MapSceneTests
