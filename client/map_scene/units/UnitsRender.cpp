/*
 * Keeps one view group per unit id in `elements` and turns unit events into changes of those
 * groups. `HandleEvent` picks the handler. New units go through `InitPlayerUnit`, which registers
 * the model templates, builds holder, model and indicator through `PlaceUnit` and
 * `InitUnitIndicator`, and stores the group last. Model and indicator both hang under the holder,
 * so destroying the holder removes both. `UsePlayerColours` has to run before a player with an
 * index of 0 or more gets a unit, because the material getters throw past the end of their tables.
 */
#include "map_scene/units/UnitsRender.h"

#include <stdexcept>

#include "map_scene/MapKit.h"
#include "map_scene/units/MaskHolder.h"
#include "map_scene/units/UnitAnimationController.h"
#include "map_scene/units/UnitKit.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform/EngineLog.h"
#include "rules/units/MoveUnitRules.h"

namespace Torvane::Quarn::Game::MapRender::Units {

using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using Platform::Render::Material;

// ---- UnitViewGroup

void UnitViewGroup::SetVisible(bool v) {
  isVisible = v;
  if (UnitView* view = unitView_.Get()) view->Object().SetActive(v);
  // The indicator follows the group but respects an earlier switch-off: after HideIndicator,
  // hiding and showing the unit again leaves its indicator inactive.
  if (UnitIndicatorView* indicator = indicator_.Get()) indicator->Object().SetActive(v && !isDisabledIndicator);
}

// Remembers the choice in `isDisabledIndicator`, which `SetVisible` reads the next time the unit
// is shown.
void UnitViewGroup::SetVisibleIndicator(bool v) {
  isDisabledIndicator = !v;
  if (UnitIndicatorView* indicator = indicator_.Get()) indicator->Object().SetActive(v);
}

// ---- UnitsHolder

std::string UnitsHolder::GetUnitView(Platform::Engine& engine, UnitTypeEnum type,
                                     const CommonsEntity::GameSettings::GameStateSettings& settings,
                                     const CommonsEntity::MetaGame::UnitsLevelEntity& levels) {
  // The key is the type alone, so `levels` matters only for the first successful request of a
  // type.
  if (auto it = cachedPrefabs.find(type); it != cachedPrefabs.end()) return it->second;
  const auto attribute = settings.Units->GetUnitAttribute(type, levels);
  const std::string model = attribute != nullptr && attribute->ModelName.Get().has_value() ? *attribute->ModelName.Get() : "";
  const std::string path = std::string(PathPrefix) + model;
  // The template must already be registered with the engine, which is why `InitPlayerUnit` calls
  // `EnsureTemplates` first. A failed lookup throws before the cache is written, so the next
  // request tries again.
  if (model.empty() || !engine.HasTemplate(path)) {
    throw std::runtime_error("Prefab " + model + " not found! Unit type " + Common::IO::Serialize::EnumName(type));
  }
  cachedPrefabs.emplace(type, path);
  return path;
}

// ---- UnitsRender

void UnitsRender::UsePlayerColours(int players) {
  // The material getters return references into these tables, so a reference obtained earlier does
  // not survive this call.
  materials.clear(), enemyMaterials.clear(), selectedMaterials.clear(), movedMaterials.clear();
  for (int i = 0; i < players; ++i) {
    const Platform::Color c = MapKit::PlayerColour(i);
    materials.emplace_back(c);
    // Each variant pulls the player's colour towards a fixed tint. A red component of 1.0 becomes
    // 1 + (0.1 - 1) * 0.15 = 0.865 for an enemy and 1 + (0.45 - 1) * 0.6 = 0.67 for a moved unit.
    enemyMaterials.emplace_back(Platform::Color::Lerp(c, {0.1f, 0.05f, 0.05f, 1}, 0.15f));
    selectedMaterials.emplace_back(Platform::Color::Lerp(c, {1, 1, 0.85f, 1}, 0.45f));
    movedMaterials.emplace_back(Platform::Color::Lerp(c, {0.45f, 0.45f, 0.47f, 1}, 0.6f));
  }
  // Serves players whose index is negative, in all three material getters.
  defaultMaterial = Material(MapKit::PlayerColour(-1));
}

void UnitsRender::OnBind() {
  BaseElementRenderer::OnBind();
  // The lambda holds a bare `this`, so the subscription must not outlive the layer.
  Subs().Add(Play().UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<Unit>& unit) { HandleEvent(type, unit); });
}

void UnitsRender::OnUnbind() {
  // `DestroyUnit` leaves its entries in this list, so references to indicators that are already
  // gone are normal here and are skipped.
  for (auto& ref : boundIndicators_) {
    if (UnitIndicatorView* i = ref.Get()) i->Unbind();
  }
  boundIndicators_.clear();
  BaseElementRenderer::OnUnbind();
}

// The pointer leads into `elements`; do not keep it across a call that may erase the unit's entry.
UnitViewGroup* UnitsRender::GroupOf(const Common::Guid& id) {
  auto it = elements.find(id);
  return it == elements.end() ? nullptr : &it->second;
}

Player* UnitsRender::OwnerOf(const Unit& unit) const {
  if (Play().GameState == nullptr) return nullptr;
  return GameStateExtention::GetPlayer(*Play().GameState, unit.PlayerId).get();
}

void UnitsRender::HandleEvent(UnitsEventType type, const std::shared_ptr<Unit>& fired) {
  // A copy: the sender's pointer may be the member of a view that this event destroys.
  const std::shared_ptr<Unit> unit = fired;
  if (unit == nullptr) return;
  switch (type) {
    case UnitsEventType::SyncUnit: SyncUnit(unit); break;
    // Both events may arrive for a unit that already has a group; `ShowUnit` then builds no second
    // one.
    case UnitsEventType::SeenUnit:
    case UnitsEventType::CreateUnit: ShowUnit(unit); break;
    case UnitsEventType::HideUnit: HideEnemyUnit(unit); break;
    case UnitsEventType::DestroyUnit: DestroyUnit(unit); break;
    case UnitsEventType::ChangeUnitType: ChangeUnitType(unit); break;
    case UnitsEventType::HideIndicator:
      if (auto* g = GroupOf(unit->Id)) g->SetVisibleIndicator(false);
      break;
    case UnitsEventType::ShowIndicator:
      if (auto* g = GroupOf(unit->Id)) g->SetVisibleIndicator(true);
      break;
    default: break;
  }
}

// An existing holder is moved to the unit's current tile and slot before it is shown. A unit
// without a group gets its position in `PlaceUnit` instead.
void UnitsRender::SyncUnit(const std::shared_ptr<Unit>& unit) {
  if (auto* g = GroupOf(unit->Id)) {
    if (UnitView* view = g->GetUnitView()) view->Holder().SetPosition(GetWorldPositionUnit(*unit));
  }
  ShowUnit(unit);
}

// Builds a missing group, reactivates a hidden one and leaves a visible one alone. Without a known
// owner nothing is built, since colours and mask come from the player.
void UnitsRender::ShowUnit(const std::shared_ptr<Unit>& unit) {
  auto* g = GroupOf(unit->Id);
  if (g == nullptr) {
    if (Player* owner = OwnerOf(*unit)) InitPlayerUnit(*owner, unit);
  } else if (!g->IsVisible()) {
    g->SetVisible(true);
  }
}

// Only deactivates the objects: the group stays in `elements` and the view stays bound, so a later
// SeenUnit needs no rebuild.
void UnitsRender::HideEnemyUnit(const std::shared_ptr<Unit>& unit) {
  if (auto* g = GroupOf(unit->Id)) g->SetVisible(false);
}

void UnitsRender::DestroyUnit(const std::shared_ptr<Unit>& unit) {
  if (auto* g = GroupOf(unit->Id)) {
    if (UnitView* view = g->GetUnitView(); view != nullptr && !view->Object().PendingDestroy()) {
      Platform::SceneObject& holder = view->Holder().Object();
      // Gone at once: the view unbinds now (a walk in progress reports its end now), and the
      // unit's id is free for a rebuild in the same call.
      Host().DestroyImmediate(holder);
    }
  }
  // Erases by id instead of through `g`, because the immediate destruction above can run other
  // code first. It also clears a group whose view had already gone.
  elements.erase(unit->Id);
}

void UnitsRender::ChangeUnitType(const std::shared_ptr<Unit>& unit) {
  // Must come first: with the old entry still present, `InitPlayerUnit` would log its warning and
  // return without building the new model.
  DestroyUnit(unit);
  Player* owner = OwnerOf(*unit);
  if (owner == nullptr) return;
  InitPlayerUnit(*owner, unit);
  const auto& user = GameStateExtention::GetPlayer(*Play().GameState, Play().PlayerId);
  // `InitPlayerUnit` leaves the group visible, so a unit that changes type outside the user's
  // visible territory has to be hidden again. The same happens when the local player cannot be
  // found.
  if (user == nullptr || !user->VisibleTerritory.Contains(unit->Position)) HideEnemyUnit(unit);
}

void UnitsRender::InitPlayerElements(const CommonsEntity::CoreGame::PlayerId&, Player& player) {
  // The pointers are copied out first, so a change to `player.Units` while views are being built
  // cannot disturb the loop.
  std::vector<std::shared_ptr<Unit>> units;
  for (const auto& [id, unit] : player.Units) units.push_back(unit);
  for (const auto& unit : units) {
    if (unit != nullptr) InitPlayerUnit(player, unit);
  }
}

void UnitsRender::EnsureTemplates() {
  const auto* settings = &Play().Settings();
  // Compares addresses, not contents. The pointer is stored only after `Register` returns, so an
  // exception there leaves the next call to try again.
  if (settings == templatesFor_) return;
  UnitKit::Register(Host(), *settings);
  templatesFor_ = settings;
}

void UnitsRender::InitPlayerUnit(Player& player, const std::shared_ptr<Unit>& unit) {
  EnsureTemplates();
  InitAndPlayEffect(unit->Position.X, unit->Position.Y);
  if (elements.contains(unit->Id)) {
    Platform::EngineLog::Write(Platform::LogType::Warning, "Rare case! Check what all is ok");
    return;
  }
  if (unit->RoundData != nullptr) unit->RoundData->IsFirstVisible = true;
  UnitView& view = PlaceUnit(player, unit);
  UnitIndicatorView* indicator = InitUnitIndicator(view.Holder(), player, unit);
  UnitViewGroup group(&view, indicator);
  // `emplace` stores a copy of the group, so visibility is set beforehand; otherwise the stored
  // copy would still say it is hidden.
  group.SetVisible(true);
  elements.emplace(unit->Id, group);
}

// These are the local user's levels, whoever owns the unit being drawn. The static empty object
// lets callers hold a reference even when there is no state, user or start data.
const CommonsEntity::MetaGame::UnitsLevelEntity& UnitsRender::LocalLevels() const {
  static const CommonsEntity::MetaGame::UnitsLevelEntity none;
  if (Play().GameState == nullptr) return none;
  const auto& user = GameStateExtention::GetPlayer(*Play().GameState, Play().PlayerId);
  if (user == nullptr || user->PlayerStartData == nullptr || user->PlayerStartData->UnitsLevels == nullptr) return none;
  return *user->PlayerStartData->UnitsLevels;
}

Vector3 UnitsRender::GetWorldPositionUnit(const Unit& unit) const {
  const int x = unit.Position.X, y = unit.Position.Y;
  // The map's y becomes the world's z; the world's y is the height.
  const Vector3 tile{Dimension().GetTilePosX(x), Dimension().GetContentTileHeight(x, y), Dimension().GetTilePosY(y)};
  return tile + MoveUnitAnimator::GetShiftInTile(Play(), x, y, unit.TileUnitPosition.Get());
}

// The holder carries world position and yaw while the model sits at its local origin, so moving
// the holder moves model and indicator together.
UnitView& UnitsRender::PlaceUnit(Player& player, const std::shared_ptr<Unit>& unit) {
  Platform::SceneObject& holder = Host().NewObject("Unit_" + unit->Id.ToString(), &RootObject());
  holder.GetTransform().SetPosition(GetWorldPositionUnit(*unit));
  holder.GetTransform().SetRotation(Platform::Quaternion::Euler(0, holderYaw, 0));
  const auto& levels = LocalLevels();
  const std::string prefab = unitsHolder.GetUnitView(Host(), unit->UnitType, Play().Settings(), levels);
  Platform::SceneObject& model = Host().Instantiate(prefab, &holder.GetTransform());
  model.GetTransform().SetLocalPosition({0, 0, 0});
  auto* view = model.GetComponent<UnitView>();
  if (view == nullptr) throw std::runtime_error("Prefab " + prefab + " has no unit view");
  view->MapDimension = &Dimension();
  view->DamagePrefabs = damagePrefabs;
  view->DamageNumbers = damageNumbers;
  view->UnitsEffects = unitsEffects;
  view->Random = Random;
  view->SetNormalMaterial(GetUnitMaterial(player));
  view->SetSelectedMaterial(GetSelectedMaterial(player));
  view->SetMovedMaterial(GetMovedMaterial(player));
  const auto attribute = Play().Settings().Units->GetUnitAttribute(unit->UnitType, levels);
  if (attribute != nullptr && attribute->HasMask > 0 && player.Tribe != TribesEnum::Non) {
    // The mask is looked up by tribe, not by player, so this player's material is written into it
    // right before it is handed to the view.
    MaskTemplate& mask = GetMask(player);
    mask.material = GetUnitMaterial(player);
    if (view->maskHolder != nullptr) view->maskHolder->SetMask(mask);
  }
  view->Bind(Play(), unit);
  CorePlay* play = &Play();
  const Tile tile = unit->Position;
  // The task runs later, when the layer may be destroyed, unbound or bound to another match. The
  // layer reference is tested first because the other checks use `this`, and `play` is
  // dereferenced only once it is known to be the current one. The tile is captured by value
  // because the unit may have moved on by then.
  Platform::ObjectRef<Platform::SceneObject> layer(Object());
  play->Services().Main->RunNextTime([this, layer, play, tile] {
    if (layer.Get() == nullptr || !IsBound() || &Play() != play || play->GameState == nullptr) return;
    CoreGameLogic::CoreRules::MoveUnitRules::UpdateUnitsPositionInOldTile(*play->GameState, tile);
    play->MapEvents.Fire(MapEventType::UpdateUnitAnglePosition, std::any(tile));
  });
  return *view;
}

UnitIndicatorView* UnitsRender::InitUnitIndicator(Platform::Transform& holder, Player& player, const std::shared_ptr<Unit>& unit) {
  // Units can do without an indicator: the group then holds null, which its methods check for.
  if (unitIndicatorPrefab.empty() || !Host().HasTemplate(unitIndicatorPrefab)) return nullptr;
  auto& object = Host().Instantiate(unitIndicatorPrefab, holder.Position(), Platform::Quaternion::Euler(unitIndicatorRotation), &holder);
  auto* indicator = object.GetComponent<UnitIndicatorView>();
  if (indicator == nullptr) indicator = &object.AddComponent<UnitIndicatorView>();
  // Replaces the holder's own position, used for the instantiation, with the shift for this kind
  // of unit.
  SetUnitIndicatorPosition(*indicator, *unit);
  indicator->PlayerIndex = player.Index;
  indicator->Bind(unit);
  boundIndicators_.emplace_back(indicator);
  return indicator;
}

// The group is tested before the type, so a Boat in the Champions group would get the champion
// shift. The shift is local to the holder: at a yaw of 180, (1.8, 1.5, 0.5) lies at (-1.8, 1.5,
// -0.5) from it in world axes.
void UnitsRender::SetUnitIndicatorPosition(UnitIndicatorView& indicator, const Unit& unit) {
  const auto attribute = Play().Settings().Units->GetUnitAttribute(unit.UnitType, LocalLevels());
  const auto group = attribute != nullptr ? attribute->UnitGroup : UnitGroupEnum::None;
  Vector3 shift = commonUnitIndicatorShift;
  if (group == UnitGroupEnum::Reinforcements || group == UnitGroupEnum::Champions) {
    shift = championIndicatorShift;
  } else if (unit.UnitType == UnitTypeEnum::Boat) {
    shift = boatIndicatorShift;
  }
  indicator.GetTransform().SetLocalPosition(shift);
}

namespace {
// Checks the upper bound only; callers must deal with negative indices first, as the getters below
// do.
const Material& At(const std::vector<Material>& table, int index) {
  if (index >= static_cast<int>(table.size())) throw std::out_of_range("unsupported player index. Not enough unit materials");
  return table[static_cast<std::size_t>(index)];
}
}  // namespace

const Material& UnitsRender::GetUnitMaterial(const Player& player) const {
  if (player.Index < 0) return defaultMaterial;
  // Both tables must cover the index, whichever is read. After `UsePlayerColours(4)` indices 0 to
  // 3 pass and 4 throws.
  if (player.Index >= static_cast<int>(materials.size()) || player.Index >= static_cast<int>(enemyMaterials.size())) {
    throw std::out_of_range("unsupported player index. Not enough unit materials");
  }
  return player.Id == Play().PlayerId ? At(materials, player.Index) : At(enemyMaterials, player.Index);
}
const Material& UnitsRender::GetSelectedMaterial(const Player& player) const {
  return player.Index < 0 ? defaultMaterial : At(selectedMaterials, player.Index);
}
const Material& UnitsRender::GetMovedMaterial(const Player& player) const {
  return player.Index < 0 ? defaultMaterial : At(movedMaterials, player.Index);
}

MaskTemplate& UnitsRender::GetMask(const Player& player) { return masksHolder.GetMask(player.Tribe); }

Platform::SceneObject& UnitsRender::GetIndicator(const Unit& unit) {
  auto* g = GroupOf(unit.Id);
  // Throws both for a unit without a group and for a group whose indicator was not made or is
  // already gone.
  if (g == nullptr || g->GetIndicator() == nullptr) throw std::out_of_range("no indicator found for unitID " + unit.Id.ToString());
  return g->GetIndicator()->Object();
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
