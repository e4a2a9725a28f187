/*
 * Draws what the selected unit can do: a ring on its tile, markers on move, blocked and range
 * targets, an outline of its reach and labels with the damage it would deal. It is driven by the
 * observable lists in Targets, which has to be set before binding. Move markers are added one by
 * one as tiles arrive, while blocked and range markers are redrawn as a whole on each change. A
 * range redraw also reads the phase and the attack details from the match, because the outline and
 * the damage labels belong to the Gap phase. Tile info indicators are shared by move and blocked
 * tiles and kept per tile for reuse.
 */
#include "map_scene/SelectedUnitActionsMarkers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "map_scene/CitiesBordersRender.h"
#include "map_scene/TileInfoHelper.h"
#include "map_scene/TileLayersShared.h"
#include "map_scene/TileUnitInfoIndicator.h"
#include "map_scene/UnitSelectedMarker.h"
#include "map_scene/units/UnitsRender.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/map/Cell.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform_render/ParticleEffect.h"
#include "platform_render/WorldText.h"
#include "platform_tween/Tween.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/tiles/UserAction.h"

namespace Torvane::Quarn::Game::MapRender {

using Common::DataKeepers::ObsEventType;
using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

namespace {
using TileList = Common::DataKeepers::ObsList<Tile>;
}  // namespace

Vector3 SelectedUnitActionsMarkers::MarkerPosition(const Tile& tile) const {
  return Dimension().GetTilePosition(tile.X, tile.Y) + Vector3{0, markerShiftY, 0};
}

void SelectedUnitActionsMarkers::OnBind() {
  // Without Targets nothing is subscribed, and setting it later has no effect until the next bind.
  if (Targets == nullptr) return;
  Subs().Add(Targets->SelectedUnitTile, [this](Common::DataKeepers::Holder<Tile>&, const Tile& now, const Tile&) {
    // ShowRing runs in either case, so the old ring also goes when nothing is selected any more.
    if (now.IsNone()) RemoveAllTileInfoIndicators();
    ShowRing(now);
  });
  // Both lists share this handler and the one marker map, which does not record where a tile came
  // from. Clearing either list therefore hides the markers of both.
  auto moves = [this](const ObsEventType& type, const TileList::EventData& data) {
    if (type == ObsEventType::AddAfter) AddMoveMarker(data.Element);
    if (type == ObsEventType::ClearAfter) HideAllMoveMarkers();
  };
  Subs().Add(Targets->MoveTiles, moves);
  Subs().Add(Targets->TeleportTiles, moves);
  Subs().Add(Targets->NotAvailableTiles, [this](const ObsEventType& type, const TileList::EventData&) {
    if (type == ObsEventType::AddAfter || type == ObsEventType::ClearAfter || type == ObsEventType::RemoveAfter) RedrawNotAvailable();
  });
  Subs().Add(Targets->RangeTiles, [this](const ObsEventType& type, const TileList::EventData&) {
    if (type == ObsEventType::AddAfter || type == ObsEventType::ClearAfter || type == ObsEventType::RemoveAfter) RedrawRange();
  });
}

// The move markers still play their shrink animation; the indicators, labels, range markers,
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

void SelectedUnitActionsMarkers::AddMoveMarker(const Tile& tile) {
  // A tile that is both a move and a teleport target keeps its one marker.
  if (!Dimension().OnMap(tile.X, tile.Y) || moveMarkers_.contains(tile)) return;
  SceneObject& marker = Place(MapKit::Marker(MarkerKind::MoveTarget), "MoveMarker_" + tile.ToString(), MarkerPosition(tile));
  // A unit that has already moved gets grey markers. The flag is read once, when the marker is
  // made.
  if (Targets->UnitMoved) SetTint(marker, {0.75f, 0.75f, 0.75f, 1});
  // The show animation: the marker grows in.
  marker.GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f});
  Tweens::ScaleTo(marker.GetTransform(), 1.0f, 0.2f);
  moveMarkers_[tile] = marker;
  ShowMoveTileInfoIndicator(tile);
}

// Each tile has at most one indicator. A live one is shown again with fresh details; if there is
// none, or its object is gone, a new one takes its place in the map.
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

TileUnitInfoIndicator* SelectedUnitActionsMarkers::TileInfoIndicatorAt(const Tile& tile) const {
  const auto it = tileInfoIndicators_.find(tile);
  SceneObject* o = it == tileInfoIndicators_.end() ? nullptr : LiveObject(it->second);
  return o != nullptr ? o->GetComponent<TileUnitInfoIndicator>() : nullptr;
}

void SelectedUnitActionsMarkers::HideAllTileInfoIndicators() {
  for (auto& [tile, o] : tileInfoIndicators_) {
    // The component is used without a null test because ShowMoveTileInfoIndicator, which alone
    // fills this map, adds it to each object.
    if (LiveObject(o) != nullptr) o.Get()->GetComponent<TileUnitInfoIndicator>()->Hide();
  }
}

// Unlike HideAllTileInfoIndicators, which keeps the objects for the next Show, this destroys them.
void SelectedUnitActionsMarkers::RemoveAllTileInfoIndicators() {
  for (auto& [tile, o] : tileInfoIndicators_) DestroyNow(o);
  tileInfoIndicators_.clear();
}

// Forgets the markers at once and lets the objects shrink and destroy themselves. A tile can so
// get a new marker while its old one is still fading.
void SelectedUnitActionsMarkers::HideAllMoveMarkers() {
  for (auto& [tile, marker] : moveMarkers_) {
    if (SceneObject* m = marker.Get(); m != nullptr && !m->PendingDestroy()) {
      // The callback runs later and the object may be gone by then, so it holds a reference that
      // can be tested, not a raw pointer.
      Platform::ObjectRef<SceneObject> hiding(*m);
      Tweens::ScaleTo(m->GetTransform(), 0.0f, 0.2f)->OnComplete([hiding] {
        if (SceneObject* o = hiding.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
      });
    }
  }
  moveMarkers_.clear();
}

// Reuses markers from a pool that grows when needed and is not shrunk here. All are switched off
// first and then switched on as tiles need them: with five in the pool and three tiles on the map,
// slots 0 to 2 are shown and slots 3 and 4 stay off.
void SelectedUnitActionsMarkers::RedrawNotAvailable() {
  for (auto& m : notAvailablePool_) {
    if (SceneObject* o = m.Get()) o->SetActive(false);
  }
  int i = 0;
  for (const Tile& tile : Targets->NotAvailableTiles) {
    if (!Dimension().OnMap(tile.X, tile.Y)) continue;
    // The counter moves only for tiles on the map, so skipped tiles leave no gaps in the pool.
    const auto index = static_cast<std::size_t>(i++);
    if (index < notAvailablePool_.size() && notAvailablePool_[index].Get() != nullptr) {
      SceneObject& o = *notAvailablePool_[index].Get();
      o.SetActive(true);
      o.SetName("MoveMarkerNotAvailable_" + tile.ToString());
      o.GetTransform().SetPosition(MarkerPosition(tile));
    } else {
      SceneObject& o = Place(MapKit::Marker(MarkerKind::MoveTarget), "Marker_" + tile.ToString(), MarkerPosition(tile));
      SetTint(o, {0.45f, 0.45f, 0.5f, 1});
      // A slot whose object was destroyed is refilled in place; a new slot is added only past the
      // end. The tint is set just here because a reused marker keeps it.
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

// A missing unit, attribute or ability counts as not sparing its own side.
bool AvoidsFriendlyFire(const CommonsEntity::CoreGame::Unit* unit) {
  return unit != nullptr && unit->Attribute != nullptr && unit->Attribute->Ability != nullptr && unit->Attribute->Ability->AvoidFriendlyFire;
}

// Without a game state or phase data the answer is no, so nothing tied to the Gap phase is drawn.
bool InGapPhase(const CorePlay& play) {
  return play.GameState != nullptr && play.GameState->PhaseData != nullptr &&
         play.GameState->PhaseData->Phase == CommonsEntity::CoreGame::PhaseBattleEnum::Gap;
}

}  // namespace

// Rebuilds everything tied to the range targets, and runs for each add, remove or clear of the
// list. The phase is read at that moment, so the outline, the labels and the city borders reflect
// the phase as of the last range change.
void SelectedUnitActionsMarkers::RedrawRange() {
  for (auto& m : rangeMarkers_) DestroyNow(m);
  rangeMarkers_.clear();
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
  // DrawPotentialDamageMarkers skips units that already have a label, so the old labels have to go
  // first or they would keep outdated numbers.
  ClearPotentialDamageMarkers();
  const bool gap = InGapPhase(Play());
  if (gap && unit != nullptr) DrawPotentialDamageMarkers();
  // The city borders are set inactive during the Gap phase and active again by a redraw outside
  // it.
  if (citiesBordersRender != nullptr) citiesBordersRender->SetActiveStateForBorders(!gap);
}

// Only the reaches 1-1, 2-2 and 1-2 have an outline. Others throw, and the text depends on the
// kind: 3-3 is reported as a single distance, 1-3 as a multiple one.
MarkerKind SelectedUnitActionsMarkers::GetRangeAreaMarker(int min, int max) {
  if (min == 1 && max == 1) return MarkerKind::RangeAreaOneOne;
  if (min == 2 && max == 2) return MarkerKind::RangeAreaTwoTwo;
  if (min == 1 && max == 2) return MarkerKind::RangeAreaOneTwo;
  throw std::invalid_argument(min == max ? "no marker for single tiles range distance" : "no marker for multi tiles range distance");
}

void SelectedUnitActionsMarkers::DrawDamageAreaIfNecessary() {
  // The old outline goes before any test, so each early return below leaves none on the map.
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

// Labels the units that the selected unit's possible shots would hit. It needs unitsRender, the
// available tiles and the game state, and draws nothing if one is missing.
void SelectedUnitActionsMarkers::DrawPotentialDamageMarkers() {
  if (unitsRender == nullptr || Play().AvailableTiles == nullptr || Play().GameState == nullptr) return;
  const auto shooter = SelectedUnitOf(Play());
  const bool spareOwn = AvoidsFriendlyFire(shooter.get());
  for (const auto& attack : Play().AvailableTiles->SelectedUnitDetailAttacks) {
    for (const auto& [tile, damage] : attack.Damages) {
      for (const auto& unit : CommonsEntity::CoreGame::GameStateExtention::GetUnitsInTile(*Play().GameState, tile)) {
        // Units of the shooter's own player are skipped only if its ability avoids friendly fire;
        // otherwise they are labelled like the others.
        if (spareOwn && shooter != nullptr && unit->PlayerId == shooter->PlayerId) continue;
        // One label a unit, from the first shot that reaches it. A unit the map does not show
        // (no view) gets none.
        if (damageLabels_.contains(unit->Id) || unitsRender->GroupOf(unit->Id) == nullptr) continue;
        SceneObject& indicator = unitsRender->GetIndicator(*unit);
        const std::string name = "PotentialDamage_" + unit->Id.ToString();
        // A label maker, if set, has the first say. When it returns null the plain text label
        // below is used instead.
        if (DamageLabels != nullptr) {
          if (SceneObject* made = DamageLabels->MakeDamageLabel(indicator, name, damage.finalDamage)) {
            damageLabels_[unit->Id] = *made;
            continue;
          }
        }
        // The label is a child of the unit's indicator, with its offset given relative to that.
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

// Null both for a unit without a label and for one whose label object is gone.
SceneObject* SelectedUnitActionsMarkers::DamageLabelOf(const Common::Guid& unit) const {
  const auto it = damageLabels_.find(unit);
  return it == damageLabels_.end() ? nullptr : LiveObject(it->second);
}

void SelectedUnitActionsMarkers::ShowRing(const Tile& tile) {
  // The ring of the unit selected before plays its hide and goes by itself.
  if (SceneObject* old = ring_.Get()) {
    // Hide leaves the old ring's removal to its own marker component; a ring without that
    // component is destroyed directly.
    if (auto* marker = old->GetComponent<Units::UnitSelectedMarker>()) {
      marker->Hide();
    } else {
      DestroyNow(ring_);
    }
  }
  // The reference is dropped before the map test, so a tile off the map leaves no ring recorded
  // and later calls do not touch the one that is still hiding.
  ring_ = {};
  if (!Dimension().OnMap(tile.X, tile.Y)) return;
  SceneObject& ring = Place(MapKit::Marker(MarkerKind::SelectedTile), "SelectedMarker", MarkerPosition(tile));
  SetTint(ring, {1, 0.9f, 0.3f, 1});
  auto& marker = ring.AddComponent<Units::UnitSelectedMarker>();
  marker.mapDimension = &Dimension();
  // The info is filled in completely before Bind hands it over. IsMoved is a copy, so a later
  // change of UnitMoved does not alter it.
  auto info = std::make_shared<Units::UnitMovedInfo>();
  info->Position = tile;
  info->IsMoved = Targets != nullptr && Targets->UnitMoved;
  info->markerShiftY = markerShiftY;
  marker.Bind(std::move(info));
  ring_ = ring;
}

// Markers that are shrinking away are not counted, since HideAllMoveMarkers has already removed
// them from the map.
int SelectedUnitActionsMarkers::MoveMarkers() const {
  return static_cast<int>(std::count_if(moveMarkers_.begin(), moveMarkers_.end(), [](const auto& e) { return e.second.Get() != nullptr; }));
}
// The pool also holds markers that are switched off, so only active ones count.
int SelectedUnitActionsMarkers::NotAvailableMarkers() const {
  return static_cast<int>(std::count_if(notAvailablePool_.begin(), notAvailablePool_.end(), [](const auto& m) {
    return m.Get() != nullptr && m.Get()->ActiveSelf();
  }));
}
// Counts the entries without testing their objects; RedrawRange and OnUnbind empty the list
// whenever they destroy the markers.
int SelectedUnitActionsMarkers::RangeMarkers() const { return static_cast<int>(rangeMarkers_.size()); }

}  // namespace Torvane::Quarn::Game::MapRender
