/*
 * Draws on the map what the player can do, in three layers: the selected unit's ring and targets,
 * its planned route, and highlights of the player's territory. The layers are driven by
 * subscriptions made at bind: a changed tile, list, phase or match event calls a redraw, which
 * drops or reuses the old markers and places new ones. Objects are kept as references looked up
 * again at use, because the scene or a finished animation can destroy them in between. The ring
 * and move markers shrink away over time, so their references are dropped before the objects
 * themselves are gone.
 */
#include "map_scene/MapMarkers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "map_scene/MapElements.h"
#include "map_scene/TileLabels.h"
#include "map_scene/units/UnitsRender.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/RangeEntity.h"
#include "model/state/unit/UnitExt.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/unit/Unit.h"
#include "platform_render/WorldText.h"
#include "map_scene/TileLayers.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/map/Cell.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform_render/ParticleEffect.h"
#include "platform_tween/Tween.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/tiles/ActionBlockReason.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/UnitAvailablePaths.h"

namespace Torvane::Quarn::Game::MapRender {

using Common::DataKeepers::ObsEventType;
using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CoreGameLogic::CoreRules::ActionBlockReason;
using CoreGameLogic::CoreRules::TileActionAvailableChecker;
using CoreGameLogic::CoreRules::TileActionFactory;
using CoreGameLogic::CoreRules::TileResourceGatheringAction;
using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

namespace {
using TileList = Common::DataKeepers::ObsList<Tile>;
}  // namespace

// ---- the selected unit's markers

Vector3 SelectedUnitActionsMarkers::MarkerPosition(const Tile& tile) const {
  return Dimension().GetTilePosition(tile.X, tile.Y) + Vector3{0, markerShiftY, 0};
}

// Ties the markers to Targets, so whoever fills those lists never calls a draw method. Without
// Targets nothing is subscribed and the layer stays empty, so Targets has to be set before the
// bind.
void SelectedUnitActionsMarkers::OnBind() {
  if (Targets == nullptr) return;
  Subs().Add(Targets->SelectedUnitTile, [this](Common::DataKeepers::Holder<Tile>&, const Tile& now, const Tile&) {
    // Deselecting drops the tile indicators. Moving from one unit straight to another keeps them,
    // and a tile that is a target again reuses its indicator.
    if (now.IsNone()) RemoveAllTileInfoIndicators();
    ShowRing(now);
  });
  // One handler serves the move and the teleport list, because both feed the same marker map. A
  // clear of either list therefore takes away the markers of both.
  auto moves = [this](const ObsEventType& type, const TileList::EventData& data) {
    if (type == ObsEventType::AddAfter) AddMoveMarker(data.Element);
    if (type == ObsEventType::ClearAfter) HideAllMoveMarkers();
  };
  Subs().Add(Targets->MoveTiles, moves);
  Subs().Add(Targets->TeleportTiles, moves);
  // Locked tiles are redrawn as a whole on each change, since their markers come from a pool
  // filled by position in the list and not by tile.
  Subs().Add(Targets->NotAvailableTiles, [this](const ObsEventType& type, const TileList::EventData&) {
    if (type == ObsEventType::AddAfter || type == ObsEventType::ClearAfter || type == ObsEventType::RemoveAfter) RedrawNotAvailable();
  });
  Subs().Add(Targets->RangeTiles, [this](const ObsEventType& type, const TileList::EventData&) {
    if (type == ObsEventType::AddAfter || type == ObsEventType::ClearAfter || type == ObsEventType::RemoveAfter) RedrawRange();
  });
}

// Move markers still play their shrink here, while the indicators, damage labels, range markers,
// outline and ring are destroyed directly.
void SelectedUnitActionsMarkers::OnUnbind() {
  HideAllMoveMarkers();
  RemoveAllTileInfoIndicators();
  ClearPotentialDamageMarkers();
  for (auto& m : rangeMarkers_) DestroyNow(m);
  rangeMarkers_.clear();
  DestroyNow(rangeArea_);
  DestroyNow(ring_);
}

// Adds the marker and the detail indicator for one target. The marker map is keyed by tile, which
// is what lets two lists share one marker.
void SelectedUnitActionsMarkers::AddMoveMarker(const Tile& tile) {
  // A tile that is both a move and a teleport target keeps its one marker.
  if (!Dimension().OnMap(tile.X, tile.Y) || moveMarkers_.contains(tile)) return;
  SceneObject& marker = Place(MapKit::Marker(MarkerKind::MoveTarget), "MoveMarker_" + tile.ToString(), MarkerPosition(tile));
  // The grey look is chosen once, when the marker is made. UnitMoved must hold its new value
  // before the tiles are added, as a later change does not repaint markers already standing.
  if (Targets->UnitMoved) SetTint(marker, {0.75f, 0.75f, 0.75f, 1});
  // The show animation: the marker grows in.
  marker.GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f});
  Tweens::ScaleTo(marker.GetTransform(), 1.0f, 0.2f);
  moveMarkers_[tile] = marker;
  ShowMoveTileInfoIndicator(tile);
}

// Finds or makes the indicator of a tile, then fills it with the tile's present details. A reused
// one needs no new position because its key is the tile it stands on.
void SelectedUnitActionsMarkers::ShowMoveTileInfoIndicator(const Tile& tile) {
  TileUnitInfoIndicator* indicator = TileInfoIndicatorAt(tile);
  if (indicator == nullptr) {
    SceneObject& o = Host().NewObject("Marker_" + tile.ToString(), &Root());
    o.GetTransform().SetPosition(MarkerPosition(tile));
    indicator = &o.AddComponent<TileUnitInfoIndicator>();
    tileInfoIndicators_[tile] = o;
  }
  indicator->Show(TileInfoHelper::GetTileDetail(Play(), tile));
}

// An entry whose object has died counts as no indicator, so ShowMoveTileInfoIndicator makes a new
// one and overwrites the stale entry.
TileUnitInfoIndicator* SelectedUnitActionsMarkers::TileInfoIndicatorAt(const Tile& tile) const {
  const auto it = tileInfoIndicators_.find(tile);
  SceneObject* o = it == tileInfoIndicators_.end() ? nullptr : LiveObject(it->second);
  return o != nullptr ? o->GetComponent<TileUnitInfoIndicator>() : nullptr;
}

// Only hides: the objects stay in the map for the next Show. RemoveAllTileInfoIndicators is the
// one that destroys them and empties the map.
void SelectedUnitActionsMarkers::HideAllTileInfoIndicators() {
  for (auto& [tile, o] : tileInfoIndicators_) {
    if (LiveObject(o) != nullptr) o.Get()->GetComponent<TileUnitInfoIndicator>()->Hide();
  }
}

void SelectedUnitActionsMarkers::RemoveAllTileInfoIndicators() {
  for (auto& [tile, o] : tileInfoIndicators_) DestroyNow(o);
  tileInfoIndicators_.clear();
}

// Starts the shrink of the live markers and forgets them all at once. The same tile can then get a
// fresh marker while the old one is still shrinking.
void SelectedUnitActionsMarkers::HideAllMoveMarkers() {
  for (auto& [tile, marker] : moveMarkers_) {
    if (SceneObject* m = marker.Get(); m != nullptr && !m->PendingDestroy()) {
      // The callback runs after the map has been cleared, so it carries its own reference. It
      // checks that the object still exists and is not already being destroyed before asking for
      // its removal.
      Platform::ObjectRef<SceneObject> hiding(*m);
      Tweens::ScaleTo(m->GetTransform(), 0.0f, 0.2f)->OnComplete([hiding] {
        if (SceneObject* o = hiding.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
      });
    }
  }
  moveMarkers_.clear();
}

// Switches off the whole pool, then hands out its objects from the front and makes new ones when
// it runs out. Surplus objects stay inactive for a later, longer list.
void SelectedUnitActionsMarkers::RedrawNotAvailable() {
  for (auto& m : notAvailablePool_) {
    if (SceneObject* o = m.Get()) o->SetActive(false);
  }
  int i = 0;
  for (const Tile& tile : Targets->NotAvailableTiles) {
    if (!Dimension().OnMap(tile.X, tile.Y)) continue;
    // The index advances only for tiles on the map, so the pool fills without gaps. With an
    // off-map tile followed by A and B, A takes slot 0 and B slot 1.
    const auto index = static_cast<std::size_t>(i++);
    if (index < notAvailablePool_.size() && notAvailablePool_[index].Get() != nullptr) {
      SceneObject& o = *notAvailablePool_[index].Get();
      o.SetActive(true);
      o.SetName("MoveMarkerNotAvailable_" + tile.ToString());
      o.GetTransform().SetPosition(MarkerPosition(tile));
    } else {
      SceneObject& o = Place(MapKit::Marker(MarkerKind::MoveTarget), "Marker_" + tile.ToString(), MarkerPosition(tile));
      // The tint is set only on creation. A reused object keeps it, as pool objects are used for
      // nothing but locked tiles.
      SetTint(o, {0.45f, 0.45f, 0.5f, 1});
      // A slot whose object has died is refilled in place, which keeps later slots at their index.
      // Only an index past the end makes the pool grow.
      if (index < notAvailablePool_.size()) {
        notAvailablePool_[index] = o;
      } else {
        notAvailablePool_.emplace_back(o);
      }
    }
    ShowMoveTileInfoIndicator(tile);
  }
}

namespace {

std::shared_ptr<CommonsEntity::CoreGame::Unit> SelectedUnitOf(const CorePlay& play) {
  return play.Selection != nullptr ? play.Selection->Unit_() : nullptr;
}

// A gap anywhere on the way to the ability counts as not sparing the own side, so such a unit gets
// the ordinary tint and its labels cover friendly units too.
bool AvoidsFriendlyFire(const CommonsEntity::CoreGame::Unit* unit) {
  return unit != nullptr && unit->Attribute != nullptr && unit->Attribute->Ability != nullptr && unit->Attribute->Ability->AvoidFriendlyFire;
}

bool InGapPhase(const CorePlay& play) {
  return play.GameState != nullptr && play.GameState->PhaseData != nullptr &&
         play.GameState->PhaseData->Phase == CommonsEntity::CoreGame::PhaseBattleEnum::Gap;
}

}  // namespace

// Rebuilds everything that depends on the range targets: their markers, the reach outline, the
// damage labels and the city borders. It runs on each change of the list, so filling it with five
// tiles redraws five times, the last time with the full set.
void SelectedUnitActionsMarkers::RedrawRange() {
  for (auto& m : rangeMarkers_) DestroyNow(m);
  rangeMarkers_.clear();
  // Move and locked targets share this indicator map, so their details disappear as well when the
  // range is redrawn.
  HideAllTileInfoIndicators();
  const auto unit = SelectedUnitOf(Play());
  // A unit that spares its own side marks its targets in another colour.
  const Platform::Color tint = AvoidsFriendlyFire(unit.get()) ? Platform::Color{1, 0.75f, 0.25f, 1} : Platform::Color{1, 0.45f, 0.4f, 1};
  for (const Tile& tile : Targets->RangeTiles) {
    if (!Dimension().OnMap(tile.X, tile.Y)) continue;
    rangeMarkers_.emplace_back(Place(MapKit::Marker(MarkerKind::ActionMarker), "Marker_" + tile.ToString(), MarkerPosition(tile)));
    SetTint(*rangeMarkers_.back().Get(), tint);
  }
  DrawDamageAreaIfNecessary();
  // Done whatever the phase, so labels from an earlier gap phase do not outlive it at the next
  // redraw. The drawing step also skips units that already have a label, and would otherwise keep
  // old damage numbers.
  ClearPotentialDamageMarkers();
  const bool gap = InGapPhase(Play());
  if (gap && unit != nullptr) DrawPotentialDamageMarkers();
  // The phase alone decides here, not the number of targets. The borders return with the first
  // range redraw outside the gap phase.
  if (citiesBordersRender != nullptr) citiesBordersRender->SetActiveStateForBorders(!gap);
}

// Accepts just the three listed pairs. A reach of 3..3 throws with the single-distance message and
// 1..3 with the multi-distance one, so a caller has to be ready to catch.
MarkerKind SelectedUnitActionsMarkers::GetRangeAreaMarker(int min, int max) {
  if (min == 1 && max == 1) return MarkerKind::RangeAreaOneOne;
  if (min == 2 && max == 2) return MarkerKind::RangeAreaTwoTwo;
  if (min == 1 && max == 2) return MarkerKind::RangeAreaOneTwo;
  throw std::invalid_argument(min == max ? "no marker for single tiles range distance" : "no marker for multi tiles range distance");
}

void SelectedUnitActionsMarkers::DrawDamageAreaIfNecessary() {
  // The old outline goes before any of the early returns, so a unit that is not ranged, a
  // different phase or an unsupported reach leaves none behind.
  DestroyNow(rangeArea_);
  const auto unit = SelectedUnitOf(Play());
  if (!InGapPhase(Play()) || unit == nullptr || !CommonsEntity::CoreGame::UnitExt::IsRange(*unit)) return;
  const auto* attribute = unit->RealAttribute.get();
  if (attribute == nullptr || attribute->ManualRangedDistance == nullptr) return;
  MarkerKind kind;
  try {
    kind = GetRangeAreaMarker(attribute->ManualRangedDistance->Min, attribute->ManualRangedDistance->Max);
  } catch (const std::invalid_argument& e) {
    // A reach the map has no outline for shows none; the targets are still drawn.
    Platform::EngineLog::Write(Platform::LogType::Exception, e.what());
    return;
  }
  const Tile at = unit->Position;
  if (!Dimension().OnMap(at.X, at.Y)) return;
  const Vector3 p{Dimension().GetTilePosX(at.X), Dimension().GetTileHeight(at.X, at.Y) + markerShiftY, Dimension().GetTilePosY(at.Y)};
  rangeArea_ = Place(MapKit::Marker(kind), "RangeArea_" + at.ToString(), p);
}

// Walks each attack of the selected unit, each tile it damages and each unit on that tile. The
// labels hang on the units' own indicators, so without unitsRender there is nothing to attach them
// to.
void SelectedUnitActionsMarkers::DrawPotentialDamageMarkers() {
  if (unitsRender == nullptr || Play().AvailableTiles == nullptr || Play().GameState == nullptr) return;
  const auto shooter = SelectedUnitOf(Play());
  const bool spareOwn = AvoidsFriendlyFire(shooter.get());
  for (const auto& attack : Play().AvailableTiles->SelectedUnitDetailAttacks) {
    for (const auto& [tile, damage] : attack.Damages) {
      for (const auto& unit : CommonsEntity::CoreGame::GameStateExtention::GetUnitsInTile(*Play().GameState, tile)) {
        // Matches the tint of the range markers: a unit that avoids friendly fire shows no damage
        // over units of its own player.
        if (spareOwn && shooter != nullptr && unit->PlayerId == shooter->PlayerId) continue;
        // One label a unit, from the first shot that reaches it. A unit the map does not show
        // (no view) gets none.
        if (damageLabels_.contains(unit->Id) || unitsRender->GroupOf(unit->Id) == nullptr) continue;
        SceneObject& indicator = unitsRender->GetIndicator(*unit);
        const std::string name = "PotentialDamage_" + unit->Id.ToString();
        // The custom maker is asked first. When it returns null for this unit, the code falls
        // through to a world text, so the unit is still labelled.
        if (DamageLabels != nullptr) {
          if (SceneObject* made = DamageLabels->MakeDamageLabel(indicator, name, damage.finalDamage)) {
            // Labels from either source go into the same map, so ClearPotentialDamageMarkers
            // destroys both kinds. A maker must not destroy its label on the assumption that it
            // still owns it.
            damageLabels_[unit->Id] = *made;
            continue;
          }
        }
        // The fallback label is a child of the indicator and is offset in its local space. A
        // damage of 7 reads "-7".
        SceneObject& label = Host().NewObject(name, &indicator.GetTransform());
        label.GetTransform().SetLocalPosition({1.2f, 0.9f, 0});
        auto& text = label.AddComponent<Platform::Render::WorldText>();
        text.Text = "-" + std::to_string(damage.finalDamage);
        text.Colour = {1, 0.35f, 0.3f, 1};
        text.CharacterSize = 1.1f;
        damageLabels_[unit->Id] = label;
      }
    }
  }
}

void SelectedUnitActionsMarkers::ClearPotentialDamageMarkers() {
  for (auto& [id, label] : damageLabels_) DestroyNow(label);
  damageLabels_.clear();
}

SceneObject* SelectedUnitActionsMarkers::DamageLabelOf(const Common::Guid& unit) const {
  const auto it = damageLabels_.find(unit);
  return it == damageLabels_.end() ? nullptr : LiveObject(it->second);
}

// Replaces the ring: the old one is sent away, then a new one is built if the tile is on the map.
// With no tile selected only the first half happens.
void SelectedUnitActionsMarkers::ShowRing(const Tile& tile) {
  // The ring of the unit selected before plays its hide and goes by itself.
  if (SceneObject* old = ring_.Get()) {
    if (auto* marker = old->GetComponent<Units::UnitSelectedMarker>()) {
      marker->Hide();
    } else {
      DestroyNow(ring_);
    }
  }
  // Forgets the old ring while its hide is still playing, so Ring() returns null or the new ring
  // and not the one shrinking.
  ring_ = {};
  if (!Dimension().OnMap(tile.X, tile.Y)) return;
  SceneObject& ring = Place(MapKit::Marker(MarkerKind::SelectedTile), "SelectedMarker", MarkerPosition(tile));
  SetTint(ring, {1, 0.9f, 0.3f, 1});
  auto& marker = ring.AddComponent<Units::UnitSelectedMarker>();
  // Must come before Bind, which places the ring through mapDimension and skips the placing when
  // it is null.
  marker.mapDimension = &Dimension();
  auto info = std::make_shared<Units::UnitMovedInfo>();
  info->Position = tile;
  info->IsMoved = Targets != nullptr && Targets->UnitMoved;
  info->markerShiftY = markerShiftY;
  marker.Bind(std::move(info));
  ring_ = ring;
}

// ---- the selected unit's ring

namespace Units {

// Puts the marker into its shown state for a tile. The info is read without a check and must not
// be null. A position off the map leaves the object where it was.
void UnitSelectedMarker::Bind(std::shared_ptr<UnitMovedInfo> info) {
  info_ = std::move(info);
  Object().SetActive(true);
  Object().SetName("SelectedMarker_" + info_->Position.ToString());
  // Arms the hide again; otherwise a marker that was hidden once would ignore the next Hide.
  hideTriggered_ = false;
  if (mapDimension != nullptr && mapDimension->OnMap(info_->Position.X, info_->Position.Y)) {
    GetTransform().SetPosition(mapDimension->GetTilePosition(info_->Position.X, info_->Position.Y) + Vector3{0, info_->markerShiftY, 0});
  }
}

void UnitSelectedMarker::Hide() {
  // A second call while the ring shrinks would start another sequence on the same object, so only
  // the first one after a bind counts.
  if (hideTriggered_) return;
  hideTriggered_ = true;
  // The hide: the ring shrinks away over the delay, then its object goes.
  auto seq = Host().System<Platform::Tweening::TweenManager>().NewSequence();
  seq->Append(Tweens::ScaleTo(GetTransform(), 0.0f, delayBeforeDestroy));
  Platform::ObjectRef<SceneObject> self(Object());
  // The callback captures a reference to the object instead of this component, because both may be
  // gone by the time the sequence ends.
  seq->AppendCallback([self] {
    if (auto* o = self.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  });
  seq->SetLink(Object());
}

}  // namespace Units

// Markers that are shrinking away have already left the map and are not counted, even though they
// can still be seen.
int SelectedUnitActionsMarkers::MoveMarkers() const {
  return static_cast<int>(std::count_if(moveMarkers_.begin(), moveMarkers_.end(), [](const auto& e) { return e.second.Get() != nullptr; }));
}
int SelectedUnitActionsMarkers::NotAvailableMarkers() const {
  // The pool also holds switched-off spares, so only active objects count as shown.
  return static_cast<int>(std::count_if(notAvailablePool_.begin(), notAvailablePool_.end(), [](const auto& m) {
    return m.Get() != nullptr && m.Get()->ActiveSelf();
  }));
}
int SelectedUnitActionsMarkers::RangeMarkers() const { return static_cast<int>(rangeMarkers_.size()); }

// ---- the planned route

std::vector<Vector3> UnitPathsRender::FindAllPoints(Vector3 from, Vector3 to, float spacing) {
  std::vector<Vector3> points;
  const float length = Vector3::Distance(from, to);
  // Written as negated comparisons so that a NaN is refused too. A zero spacing would otherwise
  // loop without end, and a line no longer than the spacing has no room for a point.
  if (!(spacing > 0) || !(length > spacing)) return points;
  const Vector3 step = (to - from) * (spacing / length);
  // The small margin stops rounding in the running sum from adding a point practically on top of
  // the end.
  for (float d = spacing; d < length - 1e-4f; d += spacing) points.push_back(from + step * (d / spacing));
  return points;
}

Vector3 UnitPathsRender::PositionOf(const Tile& tile) const {
  return {Dimension().GetTilePosX(tile.X), Dimension().GetContentTileHeight(tile.X, tile.Y) + markerShiftY,
          Dimension().GetTilePosY(tile.Y)};
}

// Registers what it makes in paths_, which is how ClearAllPaths finds it. The new marker is the
// last entry, and ShowRoute relies on that to tint it.
SceneObject& UnitPathsRender::Marker(const Tile& tile, MarkerKind kind, float scale) {
  SceneObject& o = Place(MapKit::Marker(kind), "Point_" + tile.ToString(), PositionOf(tile));
  o.GetTransform().SetLocalScale({scale, scale, scale});
  paths_.emplace_back(o);
  return o;
}

void UnitPathsRender::ClearAllPaths() {
  for (auto& p : paths_) {
    if (SceneObject* o = p.Get()) Host().DestroyImmediate(*o);
  }
  paths_.clear();
}

void UnitPathsRender::OnBind() {
  if (Play().Selection == nullptr) return;
  Subs().Add(Play().Selection->SelectedUnit, [this](auto&, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& now, const auto&) {
    const auto* state = Play().GameState.get();
    // Leaves before anything is cleared, which is why a route drawn in planning survives selection
    // changes in other phases.
    if (state == nullptr || state->PhaseData == nullptr || state->PhaseData->Phase != CommonsEntity::CoreGame::PhaseBattleEnum::Planning) {
      return;
    }
    UpdateUnitPathsMarkers(now);
  });
}

void UnitPathsRender::UpdateUnitPathsMarkers(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
  // Clearing first means that no unit, missing round data or an unreachable tile all end with an
  // empty map.
  ClearAllPaths();
  if (CommonsEntity::CoreGame::UnitExt::IsNull(unit) || unit->RoundData == nullptr || Play().GameState == nullptr) return;
  // Paths are searched from where the unit stood at the start of the round, not from its present
  // tile. The present tile is then looked up among them as the destination.
  const auto paths = CoreGameLogic::CoreRules::UnitAvailablePaths().GetAllPathsForUnit(*Play().GameState, *unit, unit->UnitType,
                                                                                       unit->RoundData->StartRoundPosition);
  const auto* path = paths.GetPathToTile(unit->Position);
  if (path == nullptr) return;
  std::vector<Tile> route{path->StartPoint};
  route.insert(route.end(), path->Path.begin(), path->Path.end());
  // Adds the end only when the path does not already finish with it. Start A, path B and end C
  // give A, B, C; start A, path B, C and end C give the same, with no doubled last tile.
  if (!(route.back() == path->EndPoint)) route.push_back(path->EndPoint);
  ShowRoute(route);
}

void UnitPathsRender::ShowRoute(const std::vector<Tile>& route) {
  ClearAllPaths();
  // A unit that has not moved yields a single tile, and one tile has no step to draw.
  if (route.size() < 2) return;
  const Tile start = route.front(), end = route.back();
  Marker(start, MarkerKind::PathDot, 2.2f);
  // Has to follow the start marker directly, since it tints whatever was placed last.
  SetTint(*paths_.back().Get(), {0.8f, 0.8f, 0.8f, 1});
  Marker(end, MarkerKind::SelectedTile, 1.0f);
  // Starts at 1 because each pass draws the step from the tile before. The last pass adds no big
  // dot, as the end has its ring, but still draws the small dots leading to it.
  for (std::size_t i = 1; i < route.size(); ++i) {
    const Tile& tile = route[i];
    if (!(tile == start) && !(tile == end)) Marker(tile, MarkerKind::PathDot, 1.4f);
    for (const Vector3& p : FindAllPoints(PositionOf(route[i - 1]), PositionOf(tile), 1.0f)) {
      SceneObject& dot = Place(MapKit::Marker(MarkerKind::PathDot), "Point_" + std::to_string(p.x) + "_" + std::to_string(p.z), p);
      dot.GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
      paths_.emplace_back(dot);
    }
  }
}

// ---- highlights

Platform::Transform& HighlightsManager::ResourceRoot() {
  // Makes the root on first use and again if its object has been destroyed, so callers can always
  // place a highlight under it.
  if (resourceRoot_.Get() == nullptr) resourceRoot_ = Host().NewObject("ResourceHighlights", &Root());
  return resourceRoot_.Get()->GetTransform();
}

void HighlightsManager::OnBind() {
  ResourceRoot();
  Subs().Add(Play().State, [this](Common::DataKeepers::Holder<MatchClient::CorePlayState>&, const MatchClient::CorePlayState& now,
                                  const MatchClient::CorePlayState&) {
    if (now == MatchClient::CorePlayState::MovePhase) CleanUpHighlights();
    if (now == MatchClient::CorePlayState::PlaningPhase) HighlightAllPlayerTerritory();
  });
  // Covers a bind that happens when the planning phase is already running.
  if (Play().State.Get() == MatchClient::CorePlayState::PlaningPhase) HighlightAllPlayerTerritory();
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) {
    switch (type) {
      case MapEventType::UpdateCityTerritory:
      case MapEventType::PlayerCaptureCity:
      case MapEventType::PlayerLostCity: HighlightAllPlayerTerritory(); break;
      case MapEventType::ChangeResource:
      case MapEventType::ChangeEnvResource:
      case MapEventType::ChangeTerrain: {
        const auto tiles = TilesOf(payload);
        // The old highlights go first because HighlightResources only touches tiles that still
        // qualify. A tile whose resource has just been used up would otherwise keep its highlight.
        for (const Tile& t : tiles) Destroy(t);
        HighlightResources(tiles);
        break;
      }
      default: break;
    }
  });
  // UserPlayer is asked for only when the match knows this player id; without it the layer still
  // follows phases and map events.
  if (Play().GameState != nullptr && Play().GameState->Players.ContainsKey(Play().PlayerId)) {
    Player& user = Play().UserPlayer();
    // New technologies and changed coins can both open or close gathering on any owned tile, so
    // the whole territory is worked out again.
    Subs().Add(user.Technologies, [this](const ObsEventType&, const Common::DataKeepers::ObsList<TechnologyEnum>::EventData&) {
      HighlightAllPlayerTerritory();
    });
    Subs().Add(user.Coins, [this](Common::DataKeepers::SecretIntHolder&, int, int) { HighlightAllPlayerTerritory(); });
  }
  Subs().Add(Play().ActionPhaseEvent, [this](const MatchClient::ActionPhaseEventType& type) {
    if (type == MatchClient::ActionPhaseEventType::InspirationAvaliable) ShowInspirationAnimation();
  });
  isNotDetectHide_ = false;
  if (Play().AnimationController != nullptr) {
    Subs().Add(Play().AnimationController->AnimationEvent, [this](const MatchClient::AnimationsEventType& type, const std::any& payload) {
      OnAnimationEvent(type, payload);
    });
  }
  Hide();
}

// Turns animation events into guidance calls and keeps the sticky flag. After
// HighlightTileNotDetectHide a HideHighlight does nothing; a following HighlightTile clears the
// flag, and the next HideHighlight works again. The payload must hold the type named in the cast,
// or std::any_cast throws.
void HighlightsManager::OnAnimationEvent(MatchClient::AnimationsEventType type, const std::any& payload) {
  using Type = MatchClient::AnimationsEventType;
  switch (type) {
    case Type::HighlightTileNotDetectHide:
      isNotDetectHide_ = true;
      Show(std::any_cast<Tile>(payload), false);
      break;
    case Type::HighlightTile:
      isNotDetectHide_ = false;
      Show(std::any_cast<Tile>(payload), false);
      break;
    case Type::HighlightUnit: {
      isNotDetectHide_ = false;
      const auto& unit = std::any_cast<const std::shared_ptr<CommonsEntity::CoreGame::Unit>&>(payload);
      // An event without a unit becomes Tile::None, so it hides the guidance marker and shows
      // nothing.
      Show(unit != nullptr ? Tile(unit->Position) : Tile::None, true);
      break;
    }
    case Type::HideHighlight:
      if (!isNotDetectHide_) Hide();
      break;
    case Type::HideHighlightAnyway:
      isNotDetectHide_ = false;
      Hide();
      break;
    default: break;
  }
}

void HighlightsManager::OnUnbind() {
  CleanUpHighlights();
  Hide();
}

bool HighlightsManager::ResourceHighlightsVisible() const {
  return resourceRoot_.Get() != nullptr && resourceRoot_.Get()->ActiveInHierarchy();
}

namespace {
// A technology counts as open when one of its parents is held (or it is the root of the tree),
// when all its extra unlock conditions are held, or when the player holds it.
bool IsParentsOfMetaTechOpenedAtCore(const CorePlay& play, const Player& user, TechnologyEnum tech) {
  if (user.Technologies.Contains(tech)) return true;
  const auto& list = play.Settings().Core->TechnologySettingsList;
  // A technology missing from the settings has no parents to check, so only the root of the tree
  // passes.
  if (!list || !list->ContainsKey(tech)) return tech == TechnologyEnum::Default;
  const auto& settings = *list->At(tech);
  bool parents = false;
  if (!settings.Parents.empty() && settings.Parents.front() != TechnologyEnum::None) {
    parents = std::any_of(settings.Parents.begin(), settings.Parents.end(), [&](TechnologyEnum p) { return user.Technologies.Contains(p); });
  } else {
    parents = tech == TechnologyEnum::Default;
  }
  bool conditions = false;
  const auto& extra = settings.AdditionalUnlockConditions;
  // With no extra conditions the result stays false on purpose: std::all_of is true for an empty
  // list and would open every technology that has none.
  if (!extra.empty() && extra.front() != TechnologyEnum::None) {
    conditions = std::all_of(extra.begin(), extra.end(), [&](TechnologyEnum c) { return user.Technologies.Contains(c); });
  }
  return parents || conditions;
}
}  // namespace

// Keeps the tiles with at least one gathering action that passes all checks, in the order given.
// The cheap tests on the tile and its cell come before the rules are asked for actions.
std::vector<Tile> HighlightsManager::CalculateResourcesAvaliable(const std::vector<Tile>& tiles) const {
  std::vector<Tile> kept;
  // The rules need the match's settings; a state without them offers nothing.
  if (Play().GameState == nullptr || Play().GameState->GameSettings == nullptr ||
      !Play().GameState->Players.ContainsKey(Play().PlayerId)) {
    return kept;
  }
  const auto& state = *Play().GameState;
  const Player& user = Play().UserPlayer();
  for (const Tile& tile : tiles) {
    if (tile.IsNone() || !Dimension().OnMap(tile.X, tile.Y)) continue;
    // Gathering takes a resource or an environment resource: a bare tile offers none, and the
    // rules need not be asked about it.
    const auto& cell = Dimension().CellAt(tile.X, tile.Y);
    if (cell.ResourceType == CommonsEntity::Map::ResourceTypeEnum::None &&
        cell.EnviromentResourceType == CommonsEntity::Map::EnviromentResourceTypeEnum::None) {
      continue;
    }
    for (const auto& action : TileActionFactory::GetPossibleActionsOnTile(state, Play().PlayerId, tile)) {
      const auto* gathering = action->As<TileResourceGatheringAction>();
      if (gathering == nullptr) continue;
      const auto type = gathering->ResourceGatheringType;
      // Demolishing is offered as a gathering action too, but it earns no highlight.
      if (type == ResourceGatheringTypeEnum::None || type == ResourceGatheringTypeEnum::DemolishHill ||
          type == ResourceGatheringTypeEnum::DemolishMountain || type == ResourceGatheringTypeEnum::DemolishSpring) {
        continue;
      }
      const TechnologyEnum tech = TileActionAvailableChecker::GetResourceGatheringTechnology(type);
      if (!user.Technologies.Contains(tech) && !TileActionAvailableChecker::IsResourceGatheringMetaTechnologyResearched(user, type)) continue;
      if (!IsParentsOfMetaTechOpenedAtCore(Play(), user, tech)) continue;
      ActionBlockReason reason = ActionBlockReason::None;
      const bool available = TileActionAvailableChecker::IsAvailableAction(*action, state, Play().PlayerId, reason, true);
      if (reason == ActionBlockReason::HaveNotTechnology || !available) continue;
      kept.push_back(tile);
      // One open action is enough. Going on could add the same tile twice.
      break;
    }
  }
  return kept;
}

// Adds to the highlights already standing and does not remove those of tiles that fail the check;
// callers clear them beforehand.
void HighlightsManager::HighlightResources(const std::vector<Tile>& tiles) {
  for (const Tile& tile : CalculateResourcesAvaliable(tiles)) {
    // Without this, overwriting the map entry would lose the only reference to the old highlight
    // and leave it on the map.
    Destroy(tile);
    highlights_[tile] = Place(MapKit::Marker(MarkerKind::ResourceHighlight), "HighLight_" + std::to_string(tile.X) + "_" + std::to_string(tile.Y),
                              Dimension().GetTilePosition(tile.X, tile.Y) + Vector3{0, 0.05f, 0}, 0, &ResourceRoot());
  }
}

void HighlightsManager::HighlightAllPlayerTerritory() {
  // Comes before the state check, so a match without this player ends up with no highlights at
  // all.
  CleanUpHighlights();
  if (Play().GameState == nullptr || !Play().GameState->Players.ContainsKey(Play().PlayerId)) return;
  HighlightResources(Play().UserPlayer().OwnedTerritory.RawList());
}

void HighlightsManager::CleanUpHighlights() {
  for (auto& [tile, h] : highlights_) DestroyNow(h);
  highlights_.clear();
}

void HighlightsManager::Destroy(const Tile& tile) {
  if (auto it = highlights_.find(tile); it != highlights_.end()) {
    DestroyNow(it->second);
    highlights_.erase(it);
  }
}

// Moves one shared marker around, so a tile and a unit cannot be highlighted together. Hiding
// first means that a tile off the map leaves nothing shown.
void HighlightsManager::Show(const Tile& tile, bool unit) {
  Hide();
  if (!Dimension().OnMap(tile.X, tile.Y)) return;
  if (guidance_.Get() == nullptr) guidance_ = Place(MapKit::Marker(MarkerKind::Highlight), "Guidance", {});
  SceneObject& g = *guidance_.Get();
  g.SetName(unit ? "UnitHighlight" : "TileHighlight");
  g.GetTransform().SetPosition(Dimension().GetTilePosition(tile.X, tile.Y));
  // Name and scale are set on each call because the same object serves both uses: a unit gets the
  // narrower 0.6 footprint, a tile the full one.
  g.GetTransform().SetLocalScale(unit ? Vector3{0.6f, 1, 0.6f} : Vector3{1, 1, 1});
  g.SetActive(true);
}

void HighlightsManager::Hide() {
  if (SceneObject* g = guidance_.Get()) g->SetActive(false);
}

void HighlightsManager::ShowInspirationAnimation() {
  if (Play().GameState == nullptr || !Play().GameState->Players.ContainsKey(Play().PlayerId)) return;
  for (const auto& [id, city] : Play().UserPlayer().Cities) {
    const Tile t = city->Position;
    if (!Dimension().OnMap(t.X, t.Y)) continue;
    SceneObject& o = Host().NewObject("Inspiration_" + t.ToString(), &Root());
    o.GetTransform().SetPosition(Dimension().GetTilePosition(t.X, t.Y));
    o.GetTransform().SetRotation(Platform::Quaternion::Euler(-90, 0, 0));
    auto& effect = o.AddComponent<Platform::Render::ParticleEffect>();
    effect.Duration = 1.0f;
    effect.StartColour = {1, 0.9f, 0.3f, 1};
    // No reference to the burst is kept here, so the effect has to remove its own object when it
    // ends.
    effect.DestroyWhenDone = true;
  }
}

SceneObject* HighlightsManager::HighlightAt(const Tile& tile) const {
  auto it = highlights_.find(tile);
  return it == highlights_.end() ? nullptr : it->second.Get();
}

}  // namespace Torvane::Quarn::Game::MapRender
