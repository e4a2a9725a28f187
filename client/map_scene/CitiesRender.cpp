/*
 * Keeps a city model on the map for each city the user knows, and holds them by tile in byTile_
 * together with their capture and pillage effects. Map events create, refresh, darken, rebuild or
 * replace a model, while unit events only refresh which quarters of a town are hidden to make room
 * for units. Nearly all access goes through ViewOf, which treats an entry whose object is gone as
 * missing. Changes of level and selections also start short tweens on the model, which end after
 * the handler has returned.
 */
#include "map_scene/CitiesRender.h"

#include <algorithm>
#include <stdexcept>

#include "map_scene/MapElementsShared.h"
#include "map_scene/MapKit.h"
#include "match_client/Selection.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform_render/ParticleEffect.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/Tween.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::TypePlayerEnum;
using CommonsEntity::CoreGame::Unit;
using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

namespace {
// The city a map event names: the city itself, or its id (a GUID) among the players' cities.
const City* CityOf(const CorePlay& play, const std::any& payload) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the id can
  // be tried next. The city returned is borrowed from the payload or the game state and must not
  // be kept.
  if (const auto* shared = std::any_cast<std::shared_ptr<City>>(&payload)) return shared->get();
  const auto* id = std::any_cast<Common::Guid>(&payload);
  if (id == nullptr || play.GameState == nullptr) return nullptr;
  for (const auto& [playerId, player] : play.GameState->Players) {
    for (const auto& [cityId, city] : player->Cities) {
      if (city->Id() == *id) return city.get();
    }
  }
  return nullptr;
}

}  // namespace

// Unit events without a unit are dropped here, so HandleUnitsEvent can take a reference.
void CitiesRender::OnBind() {
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) { HandleMapEvent(type, payload); });
  Subs().Add(Play().UnitEvents, [this](const MatchClient::UnitsEventType& type, const std::shared_ptr<Unit>& unit) {
    if (unit != nullptr) HandleUnitsEvent(type, *unit);
  });
}

void CitiesRender::Clear() {
  for (auto& [tile, view] : byTile_) DestroyNow(view.model);
  byTile_.clear();
}

// Throws away every model and starts again from the game state. Cities the user does not know yet
// are passed over and get a model later through ShowCity.
void CitiesRender::Build() {
  Clear();
  if (Play().GameState == nullptr) return;
  for (const auto& [id, player] : Play().GameState->Players) {
    for (const auto& [cityId, city] : player->Cities) {
      if (UserKnows(Play(), city->Position)) MakeCity(city);
    }
  }
}

// Needs a game state, since it looks the owner up there. It only sets fields on the render;
// ShowCity calls Generate afterwards to rebuild the town with them.
void CitiesRender::SetOwner(CityRender::CityRender& render, const City& city) const {
  const auto& players = Play().GameState->Players;
  const Player* owner = players.ContainsKey(city.PlayerId) ? players.At(city.PlayerId).get() : nullptr;
  // A city bot's city (and one without an owner) is a village.
  const bool village = owner == nullptr || owner->TypePlayer == TypePlayerEnum::CityBot;
  render.playerIndex = village ? -1 : ColourSetOf(*owner);
  render.tribe = village ? CommonsEntity::CoreGame::TribesEnum::Non : owner->Tribe;
}

// Does nothing for a tile off the map. It never replaces a living model, so a caller that wants a
// new one must remove the old one first, as FinishCapture does.
void CitiesRender::MakeCity(const std::shared_ptr<City>& city) {
  const Tile tile = city->Position;
  if (!Dimension().OnMap(tile.X, tile.Y)) return;
  if (ViewOf(tile) != nullptr) {
    Platform::EngineLog::Write(Platform::LogType::Warning, "Rare case! Check what all is ok");
    return;
  }
  SceneObject& object = Host().NewObject(TileName("City_", tile.X, tile.Y), &Root());
  object.GetTransform().SetPosition(Dimension().GetTilePosition(tile.X, tile.Y));
  auto& render = object.AddComponent<CityRender::CityRender>();
  render.materials.clear();
  // Colour i has to sit at position i, because playerIndex is a colour set number.
  for (int i = 0; i < MapKit::PlayerColours; ++i) render.materials.emplace_back(MapKit::PlayerColour(i));
  SetOwner(render, *city);
  render.Bind(city);
  // A failed bind is only logged: the model stays and is recorded like any other.
  if (!render.LastError.empty()) Platform::EngineLog::Write(Platform::LogType::Error, render.LastError);
  // The render pointer is not owning: the component belongs to the model, so it may be used only
  // while the model lives. That is why views are fetched through ViewOf. The assignment also
  // overwrites an entry left behind by a destroyed model.
  byTile_[tile] = CityView{Platform::ObjectRef<SceneObject>(object), {}, {}, {}, &render, false};
  UpdateQuarters(tile);
}

// Seeing a city again reuses its model: the owner may have changed meanwhile, so it is set before
// the rebuild, and the darkening from HideCity is lifted.
void CitiesRender::ShowCity(const std::shared_ptr<City>& city) {
  CityView* view = ViewOf(city->Position);
  if (view == nullptr) {
    MakeCity(city);
    return;
  }
  SetOwner(*view->render, *city);
  view->render->Generate();
  view->render->SetBlackout(false);
  UpdateQuarters(city->Position);
}

// Shows all quarters first and then hides one for each unit on the tile, so the result depends
// only on the units there now and repeated calls do no harm. Units at Left and Center, for
// example, leave the top right and bottom right quarters showing.
void CitiesRender::UpdateQuarters(const Tile& tile) {
  CityView* view = ViewOf(tile);
  if (view == nullptr || Play().GameState == nullptr) return;
  CityRender::CityRender& render = *view->render;
  render.SetAllQuartersVisibility(true);
  using CommonsEntity::CoreGame::TileUnitPosition;
  for (const auto& unit : CommonsEntity::CoreGame::GameStateExtention::GetUnitsInTile(*Play().GameState, tile)) {
    switch (unit->TileUnitPosition.Get()) {
      // A unit in the centre hides the same quarter as one at the bottom.
      case TileUnitPosition::Center:
      case TileUnitPosition::Bottom: render.SetBottomLeftQuarterVisibility(false); break;
      case TileUnitPosition::Left: render.SetTopLeftQuarterVisibility(false); break;
      case TileUnitPosition::Right: render.SetBottomRightQuarterVisibility(false); break;
      case TileUnitPosition::Top: render.SetTopRightQuarterVisibility(false); break;
    }
  }
}

void CitiesRender::HandleUnitsEvent(MatchClient::UnitsEventType type, const Unit& unit) {
  using MatchClient::UnitsEventType;
  switch (type) {
    case UnitsEventType::SeenUnit:
    case UnitsEventType::CreateUnit:
    case UnitsEventType::UnitArrivedToTile: UpdateQuarters(unit.Position); break;
    case UnitsEventType::UnitLeaveTile:
      // The tile to refresh is the one the unit started the round on, which its current Position
      // need not be.
      if (unit.RoundData != nullptr) UpdateQuarters(unit.RoundData->StartRoundPosition);
      break;
    case UnitsEventType::DestroyUnit:
      // When a unit that was capturing a city is destroyed, the capture's banner and smoke go with
      // it.
      if (unit.RoundData != nullptr && unit.RoundData->IsCaptureCity && Play().GameState != nullptr) {
        if (auto city = CommonsEntity::CoreGame::GameStateExtention::GetCityInTile(*Play().GameState, unit.Position)) {
          CancelEffects(*city);
        }
      }
      UpdateQuarters(unit.Position);
      break;
    default: break;
  }
}

// An entry can outlast its model, so a missing object or one about to be destroyed counts as no
// view. The pointer leads into byTile_: do not hold it across Clear or FinishCapture, which erase
// entries.
CitiesRender::CityView* CitiesRender::ViewOf(const Tile& tile) {
  auto it = byTile_.find(tile);
  return it == byTile_.end() || it->second.model.Get() == nullptr || it->second.model.Get()->PendingDestroy() ? nullptr
                                                                                                             : &it->second;
}

const CitiesRender::CityView* CitiesRender::ViewOf(const Tile& tile) const {
  auto it = byTile_.find(tile);
  return it == byTile_.end() || it->second.model.Get() == nullptr || it->second.model.Get()->PendingDestroy() ? nullptr
                                                                                                             : &it->second;
}

// Unlike the other handlers, this one throws when the city or its view is missing, and it does so
// before anything is placed.
void CitiesRender::StartCapture(const City* city) {
  if (city == nullptr) throw std::runtime_error("started captured city is null");
  CityView* view = ViewOf(city->Position);
  if (view == nullptr) throw std::runtime_error("cityViewElements for city ID " + city->Id().ToString() + " not found");
  const Tile t = city->Position;
  SceneObject& model = *view->model.Get();
  // Each effect is made only if it is not there yet, so a repeated event does not stack banners or
  // smoke.
  if (view->warBanner.Get() == nullptr) {
    view->warBanner = Place(MapKit::WarBanner(), TileName("WarBanner_", t.X, t.Y), Dimension().GetTilePosition(t.X, t.Y) + Vector3{-0.9f, 0, 0.6f},
                            0, &model.GetTransform(), true);
  }
  if (view->smoke.Get() == nullptr) {
    auto& smoke = TileEffect(t.X, t.Y, &model.GetTransform());
    // The number comes from the tile, so a given tile gets the same one every time: tile (2, 3)
    // gives 65.
    MakeSmoke(smoke, t.X * 31 + t.Y);
    view->smoke = smoke.Object();
  }
}

// Replaces the model instead of refreshing it, and the effects kept in the old entry are dropped
// with it.
void CitiesRender::FinishCapture(const std::shared_ptr<City>& city) {
  // Searches the map directly rather than through ViewOf, so that an entry whose model is already
  // gone is erased too.
  if (auto it = byTile_.find(city->Position); it != byTile_.end()) {
    DestroyNow(it->second.model);
    byTile_.erase(it);
  }
  // Out of the user's sight the city has no model until it is seen again, with its new owner.
  const Player* user = UserOf(Play());
  if (FogDisabled(Play()) || (user != nullptr && user->VisibleTerritory.Contains(city->Position))) MakeCity(city);
}

// Serves both a cancelled capture and a cancelled destruction, so it removes the effects of both.
// The town itself is left as it is.
void CitiesRender::CancelEffects(const City& city) {
  CityView* view = ViewOf(city.Position);
  if (view == nullptr) return;
  DestroyNow(view->warBanner);
  DestroyNow(view->smoke);
  DestroyNow(view->pillaged);
}

// Adds flames, and smoke unless a capture has already left some. Only the town's objects are
// deleted: the model stays as the parent of the effects, and its entry stays in byTile_.
void CitiesRender::FinishDestroy(const City& city) {
  CityView* view = ViewOf(city.Position);
  if (view == nullptr) return;
  const Tile t = city.Position;
  SceneObject& model = *view->model.Get();
  if (view->pillaged.Get() == nullptr) {
    auto& flames = TileEffect(t.X, t.Y, &model.GetTransform());
    flames.Object().SetName(TileName("CityPillagedEffect_", t.X, t.Y));
    MakeFlames(flames, t.X * 17 + t.Y);
    view->pillaged = flames.Object();
  }
  if (view->smoke.Get() == nullptr) {
    auto& smoke = TileEffect(t.X, t.Y, &model.GetTransform());
    MakeSmoke(smoke, t.X * 31 + t.Y);
    view->smoke = smoke.Object();
  }
  // The town goes; the ground it stood on burns.
  view->render->DeleteCityObjects();
  view->destroyed = true;
}

void CitiesRender::ChangedCityLevel(const City& city) {
  CityView* view = ViewOf(city.Position);
  if (view == nullptr) return;
  // The town dips and rises rebuilt while the user can still take the level's rewards (the
  // planning phase); otherwise it is rebuilt at once, so it never shows a level it has left.
  if (Play().State.Get() == MatchClient::CorePlayState::PlaningPhase && city.UnReceivedRewardOnLevels.Count() > 0) {
    // The rebuild waits for the callback at the end of LevelUp, so until then the old town is the
    // one seen moving.
    LevelUp(*view, city.Position);
    InitAndPlayEffect(city.Position.X, city.Position.Y);
  } else {
    view->render->Generate();
    UpdateQuarters(city.Position);
  }
}

// Lowers the town's meshes by 3 units, raises them to where they were, then rebuilds them. Only
// the meshes' root moves, so the model's own transform keeps its place on the tile.
void CitiesRender::LevelUp(CityView& view, const Tile& tile) {
  Platform::Transform& root = view.render->GetCityMeshes();
  const Vector3 rest = root.LocalPosition();
  auto sequence = Host().System<Platform::Tweening::TweenManager>().NewSequence();
  sequence->SetLink(*view.model.Get());
  sequence->Append(Tweens::LocalMoveTo(root, rest - Vector3{0, 3, 0}, cityDownTime));
  sequence->Append(Tweens::LocalMoveTo(root, rest, cityUpTime));
  Platform::ObjectRef<SceneObject> model = view.model;
  // Bound to the town's life (`SetLink`): a town remade or gone before the end is not touched.
  sequence->AppendCallback([this, model, tile = tile] {
    // The model is resolved again through its reference, because the view passed to LevelUp may
    // have been erased from byTile_ by the time this runs.
    SceneObject* o = model.Get();
    if (o == nullptr || o->PendingDestroy()) return;
    if (auto* render = o->GetComponent<CityRender::CityRender>()) {
      render->OnLevelUp();
      // Comes after the rebuild, as it does after Generate, so that the hidden quarters match the
      // units on the tile.
      UpdateQuarters(tile);
    }
  });
  // Only the latest sequence is remembered, so IsLevelUpRunning speaks for the last town that
  // levelled up.
  cityLevelUpSequence_ = sequence;
}

bool CitiesRender::IsLevelUpRunning() const {
  return cityLevelUpSequence_ != nullptr && cityLevelUpSequence_->IsActive();
}

// Makes the user's city answer a tap anywhere in its territory: the model jumps to 1.12 times its
// scale and shrinks back in a quarter of a second. Tiles outside the user's own cities do nothing.
void CitiesRender::OnSelectTile(const Tile& tile) {
  // Taps during the tween are ignored. Otherwise the enlarged scale would be read as the resting
  // one, and a town of scale 1 would grow to about 1.25 and settle at 1.12 or so.
  if (*isCityAnimate_ || Play().GameState == nullptr) return;
  const Player* user = UserOf(Play());
  if (user == nullptr) return;
  for (const auto& [id, city] : user->Cities) {
    if (!city->Territory.Contains(tile)) continue;
    CityView* view = ViewOf(city->Position);
    if (view == nullptr) return;
    auto& t = view->model.Get()->GetTransform();
    const Vector3 scale = t.LocalScale();
    t.SetLocalScale(scale * 1.12f);
    *isCityAnimate_ = true;
    // The callback holds its own copy of isCityAnimate_ and not this, so it does not reach into
    // the renderer when the tween is killed.
    Tweens::ScaleTo(t, scale, 0.25f)->OnKill([running = isCityAnimate_] { *running = false; });
    return;
  }
}

// Routes each map event to its handler. Most city events need the shared pointer itself as payload
// and are skipped without it, while level changes and bonuses go through CityOf and also accept an
// id.
void CitiesRender::HandleMapEvent(MapEventType type, const std::any& payload) {
  const auto* shared = std::any_cast<std::shared_ptr<City>>(&payload);
  const City* city = shared != nullptr ? shared->get() : nullptr;
  switch (type) {
    case MapEventType::Init: Build(); break;
    case MapEventType::SeenCity:
      if (city != nullptr) ShowCity(*shared);
      break;
    case MapEventType::ChangedCityLevel:
      if (const City* changed = CityOf(Play(), payload)) ChangedCityLevel(*changed);
      break;
    case MapEventType::FinishedCaptureCity:
      if (city != nullptr) FinishCapture(*shared);
      break;
    // The pointer is passed on unchecked, because StartCapture reports a null city by throwing.
    case MapEventType::StartedCapturingCity: StartCapture(city); break;
    case MapEventType::CanceledCaptureCity:
    case MapEventType::CanceledDestroyCity:
      if (city != nullptr) CancelEffects(*city);
      break;
    case MapEventType::FinishedDestroyCity:
      if (city != nullptr) FinishDestroy(*city);
      break;
    case MapEventType::SelectTile:
      // If the payload names several tiles, the first that starts a tween sets the flag, and the
      // rest are then ignored.
      for (const Tile& t : TilesOf(payload)) OnSelectTile(t);
      break;
    case MapEventType::CityBonusAction:
      // The bonus is shown only during the planning phase; in other states the event is dropped.
      if (const City* bonus = CityOf(Play(), payload); bonus != nullptr && Play().State.Get() == MatchClient::CorePlayState::PlaningPhase) {
        if (CityView* view = ViewOf(bonus->Position)) view->render->OnCityBonus();
      }
      break;
    case MapEventType::HideCity:
      // Out of sight the town stays, darkened.
      if (city != nullptr) {
        if (CityView* view = ViewOf(city->Position)) view->render->SetBlackout(true);
      }
      break;
    default: break;
  }
}

// Null when the tile has no living model. The result belongs to that model and must not outlive
// it.
CityRender::CityRender* CitiesRender::RenderAt(const Tile& tile) const {
  const CityView* view = ViewOf(tile);
  return view == nullptr ? nullptr : view->render;
}

SceneObject* CitiesRender::CityAt(const Tile& tile) const {
  const CityView* view = ViewOf(tile);
  SceneObject* o = view == nullptr ? nullptr : view->model.Get();
  return o != nullptr && !o->PendingDestroy() ? o : nullptr;
}


// Null both when the tile has no city model and when the city has no living banner; the two
// lookups below follow the same rule.
SceneObject* CitiesRender::WarBannerAt(const Tile& tile) const {
  const CityView* view = ViewOf(tile);
  return view == nullptr ? nullptr : LiveObject(view->warBanner);
}
SceneObject* CitiesRender::SmokeAt(const Tile& tile) const {
  const CityView* view = ViewOf(tile);
  return view == nullptr ? nullptr : LiveObject(view->smoke);
}
SceneObject* CitiesRender::PillageAt(const Tile& tile) const {
  const CityView* view = ViewOf(tile);
  return view == nullptr ? nullptr : LiveObject(view->pillaged);
}

// Counts living models rather than entries, since byTile_ may still hold entries whose object is
// gone.
int CitiesRender::Count() const {
  return static_cast<int>(std::count_if(byTile_.begin(), byTile_.end(), [](const auto& e) { return LiveObject(e.second.model) != nullptr; }));
}

}  // namespace Torvane::Quarn::Game::MapRender
