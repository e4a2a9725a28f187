/*
 * Keeps a marker object on tiles where the user's unit stands alone on ruins or on another
 * player's city. Unit and map events remove markers or ask for new ones, and each request goes
 * through one method that checks the tile's current state, so handlers can ask freely. Selecting a
 * unit only switches off the marker's sign, while the entry in the tile map stays. The tile map
 * and the reference to the hidden marker point at the same root objects, so removing a marker has
 * to update both.
 */
#include "map_scene/MapActionMarkersController.h"

#include <memory>
#include <string>

#include "app/LangIds.h"
#include "map_scene/ActionMarkersShared.h"
#include "map_scene/MapKit.h"
#include "map_scene/TileLayersShared.h"
#include "match_client/MatchServices.h"
#include "match_client/Selection.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform_render/WorldText.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::SelectionEventType;
using CommonsEntity::CoreGame::Unit;
using MatchClient::UnitsEventType;
using Core::LangIds;
using MatchClient::ILocale;
using Platform::SceneObject;

namespace {

// The tile a map event names: the tile itself, or the city standing on it.
const Tile* TileOfEvent(const std::any& payload) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a payload
  // of another type falls through to the next test.
  if (const auto* tile = std::any_cast<Tile>(&payload)) return tile;
  if (const auto* city = std::any_cast<std::shared_ptr<City>>(&payload); city != nullptr && *city != nullptr) {
    // The pointer leads into the city itself, so it is good only while the event is being handled.
    return &(*city)->Position;
  }
  return nullptr;
}

// How far over the tile the action's icon and name stand, above the sign.
constexpr float kLabelLift = 0.75f;

// The marker's sign: gold for ruins to explore, red for a city to take, grey when neither.
Platform::Color ColourOf(MapActionMarkerType type) {
  // No default case, so a compiler can warn about a new enumerator left out here; None and
  // unlisted values end at the grey below.
  switch (type) {
    case MapActionMarkerType::Explore: return {1.0f, 0.82f, 0.25f, 1};
    case MapActionMarkerType::Capture: return {0.92f, 0.25f, 0.22f, 1};
    case MapActionMarkerType::None: break;
  }
  return {0.7f, 0.7f, 0.7f, 1};
}

}  // namespace

const char* MapActionMarkerView::GetIcon(MapActionMarkerType type) {
  switch (type) {
    case MapActionMarkerType::Capture: return "icons/capture";
    case MapActionMarkerType::Explore: return "icons/explore";
    case MapActionMarkerType::None: break;
  }
  return "icons/TemporaryIcon";
}

std::uint32_t MapActionMarkerView::GetLabel(MapActionMarkerType type) {
  switch (type) {
    case MapActionMarkerType::Capture: return static_cast<std::uint32_t>(LangIds::TXT_CAPTURE);
    case MapActionMarkerType::Explore: return static_cast<std::uint32_t>(LangIds::TXT_EXPLORE);
    case MapActionMarkerType::None: break;
  }
  return 0;
}

// The view is added to its object before the sign is built, so `marker` can still be null here.
void MapActionMarkerView::Show() {
  if (marker != nullptr) marker->SetActive(true);
}
void MapActionMarkerView::Hide() {
  if (marker != nullptr) marker->SetActive(false);
}
// Reads the sign's own flag, whatever the state of its parents.
bool MapActionMarkerView::Shown() const { return marker != nullptr && marker->ActiveSelf(); }

void MapActionMarkersController::OnBind() {
  // Markers are first built when loading turns from true to false; binding alone builds none.
  Subs().Add(Play().Loading, [this](auto&, const bool& was, const bool& now) {
    if (was && !now) CreateMarkersForExistCases();
  });
  // The handler takes a reference, so an event without a unit is dropped here.
  Subs().Add(Play().UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<Unit>& unit) {
    if (unit != nullptr) OnUnitEvent(type, *unit);
  });
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) { OnMapEvent(type, payload); });
  if (Play().Selection != nullptr) {
    Subs().Add(Play().Selection->SelectionEvents,
               [this](const SelectionEventType& type, const std::any& payload) { OnSelectionEvent(type, payload); });
  }
}

void MapActionMarkersController::OnUnbind() { RemoveAllMarkers(); }

void MapActionMarkersController::RemoveAllMarkers() {
  for (auto& [tile, marker] : markers_) DestroyNow(marker);
  markers_.clear();
  hidedMarker_ = {};
}

void MapActionMarkersController::CreateMarkersForExistCases() {
  // A user who is not among the state's players gets no markers, and At below is not reached
  // without its key.
  if (Play().GameState == nullptr || !Play().GameState->Players.ContainsKey(Play().PlayerId)) return;
  for (const auto& [id, unit] : Play().GameState->Players.At(Play().PlayerId)->Units) CreateMarkerIfNecessary(unit->Position);
}

// Needs a game state and a tile on the map; CreateMarkerIfNecessary checks both before calling. A
// city decides the answer alone: the user's own city gives None, and the ruins test is not
// reached.
MapActionMarkerType MapActionMarkersController::IsMapActionPresent(const Tile& tile) const {
  const auto& state = *Play().GameState;
  if (GameStateExtention::HasCityOnTile(state, tile)) {
    const auto city = GameStateExtention::GetCityInTile(state, tile);
    return city != nullptr && city->PlayerId != Play().PlayerId ? MapActionMarkerType::Capture : MapActionMarkerType::None;
  }
  return Dimension().CellAt(tile.X, tile.Y).ResourceType == CommonsEntity::Map::ResourceTypeEnum::Ruins
             ? MapActionMarkerType::Explore
             : MapActionMarkerType::None;
}

// Units of every owner count: one of the user's beside one enemy makes two, so false. The size
// test comes first because front() on an empty list is undefined.
bool MapActionMarkersController::IsPlayerUnitAloneOnTile(const Tile& tile) const {
  const auto units = GameStateExtention::GetUnitsInTile(*Play().GameState, tile);
  return units.size() == 1 && units.front()->PlayerId == Play().PlayerId;
}

void MapActionMarkersController::CreateMarkerIfNecessary(const Tile& tile) {
  if (Play().GameState == nullptr || !Dimension().OnMap(tile.X, tile.Y)) return;
  const MapActionMarkerType type = IsMapActionPresent(tile);
  // The last test keeps one marker to a tile, so repeated events for the same tile add nothing.
  if (type == MapActionMarkerType::None || !IsPlayerUnitAloneOnTile(tile) || MarkerAt(tile) != nullptr) return;
  Vector3 at = Dimension().GetTilePosition(tile.X, tile.Y);
  at.y += markerShift.y;
  at.z += markerShift.z;
  SceneObject& object = Host().NewObject("TileActionMarker_X=" + std::to_string(tile.X) + "_Y=" + std::to_string(tile.Y), &Root());
  object.GetTransform().SetPosition(at);
  object.GetTransform().SetRotation(Platform::Quaternion::Euler(markerRotation.x, markerRotation.y, markerRotation.z));
  auto& view = object.AddComponent<MapActionMarkerView>();
  view.Type = type;
  SceneObject& sign = Place(MapKit::Marker(MarkerKind::ActionMarker), "Marker", at, 0, &object.GetTransform());
  SetTint(sign, ColourOf(type));
  // The view holds the sign, not the root object, so hiding it leaves the root active and the
  // tile's entry in place.
  view.marker = &sign;
  // The action's icon and name float over the sign and come and go with it.
  SceneObject& line = Host().NewObject("Label", &sign.GetTransform());
  // Measured from the sign, which already includes the shift: with the default 0.1, a tile at
  // height 0 gets its text at 0.85.
  line.GetTransform().SetPosition({at.x, at.y + kLabelLift, at.z});
  auto& text = line.AddComponent<Platform::Render::WorldText>();
  const std::uint32_t key = MapActionMarkerView::GetLabel(type);
  const ILocale* locale = Play().Services().Locale;
  // Without a locale the name stays empty, and the line is then the icon alone, with no space
  // after it.
  const std::string name = key != 0 && locale != nullptr ? locale->Get(key) : std::string();
  text.Text = std::string("<sprite name=\"") + MapActionMarkerView::GetIcon(type) + "\">" + (name.empty() ? "" : " " + name);
  text.Colour = {1, 0.97f, 0.9f, 1};
  text.CharacterSize = 0.32f;
  view.label = &text;
  markers_[tile] = Platform::ObjectRef<SceneObject>(object);
}

void MapActionMarkersController::RemoveMarkerIfPossible(const Tile& tile) {
  auto it = markers_.find(tile);
  if (it == markers_.end()) return;
  // Compared before the destroy, while both references can still resolve to the same object.
  if (hidedMarker_.Get() == it->second.Get()) hidedMarker_ = {};
  DestroyNow(it->second);
  markers_.erase(it);
}

void MapActionMarkersController::OnUnitEvent(UnitsEventType type, const Unit& unit) {
  const bool user = unit.PlayerId == Play().PlayerId;
  switch (type) {
    case UnitsEventType::DestroyUnit:
      if (user) RemoveMarkerIfPossible(unit.Position);
      // Runs for any owner's loss, since the death of another player's unit can leave the user's
      // unit alone on the tile.
      CreateMarkerIfNecessary(unit.Position);
      break;
    case UnitsEventType::UnitArrivedToDestination:
      if (user) CreateMarkerIfNecessary(unit.Position);
      break;
    case UnitsEventType::UnitBeginMovement:
    case UnitsEventType::ExploreRuins:
      // The marker is looked up by the unit's position at the moment of the event, so that must
      // still be the tile where the marker stands.
      if (user) RemoveMarkerIfPossible(unit.Position);
      break;
    default: break;
  }
}

void MapActionMarkersController::OnMapEvent(MapEventType type, const std::any& payload) {
  const Tile* tile = TileOfEvent(payload);
  if (tile == nullptr) return;
  switch (type) {
    case MapEventType::StartedCapturingCity:
    case MapEventType::FinishedCaptureCity:
    case MapEventType::FinishedDestroyCity:
    case MapEventType::StartMeleeBattle: RemoveMarkerIfPossible(*tile); break;
    case MapEventType::CanceledCaptureCity:
    case MapEventType::CanceledDestroyCity:
    // The end of a fight or a cancelled action only asks again: the marker returns if the user's
    // unit is alone there and the tile still offers an action.
    case MapEventType::FinishMeleeBattle: CreateMarkerIfNecessary(*tile); break;
    default: break;
  }
}

void MapActionMarkersController::OnSelectionEvent(SelectionEventType type, const std::any& payload) {
  auto showHidden = [this] {
    // The component is used unchecked because only objects taken from a view are stored in
    // `hidedMarker_`.
    if (SceneObject* hidden = LiveObject(hidedMarker_)) hidden->GetComponent<MapActionMarkerView>()->Show();
    hidedMarker_ = {};
  };
  if (type != SelectionEventType::UnitSelected) {
    showHidden();
    return;
  }
  const auto* unit = std::any_cast<std::shared_ptr<Unit>>(&payload);
  if (unit == nullptr || *unit == nullptr || (*unit)->PlayerId != Play().PlayerId) return;
  MapActionMarkerView* view = MarkerAt((*unit)->Position);
  if (view == nullptr) return;
  // Going from a unit on one marked tile to a unit on another shows the first marker before hiding
  // the second. Selecting the same unit again skips this, so its marker is not switched on and
  // off.
  if (LiveObject(hidedMarker_) != &view->Object()) showHidden();
  view->Hide();
  // Stores the root object, as `markers_` does, which is what lets RemoveMarkerIfPossible
  // recognise the hidden marker.
  hidedMarker_ = Platform::ObjectRef<SceneObject>(view->Object());
}

MapActionMarkerView* MapActionMarkersController::MarkerAt(const Tile& tile) const {
  return ViewAt<MapActionMarkerView>(markers_, tile);
}

int MapActionMarkersController::Count() const { return LiveCount(markers_); }

}  // namespace Torvane::Quarn::Game::MapRender
