/*
 * Shows the raid deck as a 3D board steered by a flat screen. The view's bind makes the board or
 * reuses it, hands it the adapter and the screen's parts, wakes it and binds it to the same model.
 * The board draws slots and units from the adapter, then follows the adapter's events. A tap
 * stores the chosen tile in the adapter, and the later unit event or remove click acts on that
 * tile. The board's maps only mirror the adapter's deck and are filled again at each bind.
 */
#include "menus/RaidDeckScreen.h"

#include <stdexcept>

#include "app/Log.h"
#include "map_scene/MapKit.h"
#include "map_scene/units/UnitKit.h"
#include "map_scene/units/UnitView.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuTexts.h"
#include "menus/RaidContext.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "platform/Quaternion.h"
#include "platform_render/Light.h"
#include "platform_render/MeshRenderer.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/audio/SoundType.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menu::Raid {

using Core::View::ViewLayer;
using Lands::BoardShape;
using Core::View::ViewModel;
using Core::View::ViewType;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vector3;
using Platform::Render::MeshShape;
using Unit = CommonsEntity::CoreGame::Unit;

namespace {

// The board's look: the harbour's planks on dark water, open slots in sand with an amber rim,
// locked ones in slate with a bar across.
constexpr Color kWater{0.08f, 0.16f, 0.26f, 1};
constexpr Color kDeckPlanks{0.42f, 0.3f, 0.18f, 1};
constexpr Color kOpenSlot{0.78f, 0.68f, 0.45f, 1};
constexpr Color kOpenRim{0.85f, 0.6f, 0.15f, 1};
constexpr Color kLockedSlot{0.3f, 0.31f, 0.34f, 1};
constexpr Color kLockBar{0.18f, 0.18f, 0.2f, 1};
constexpr Color kMarker{0.95f, 0.8f, 0.3f, 1};


void RegisterSlotTemplates(Platform::Engine& engine) {
  // The two templates are registered together, so finding the first one is enough to skip both.
  if (engine.HasTemplate(RaidDeckScreenController::PlaceDeckNormalState)) return;
  engine.RegisterTemplate(RaidDeckScreenController::PlaceDeckNormalState, [](SceneObject& root) {
    Platform::Engine& e = root.Host();
    // The rim is 4.6 wide and the slot 4.1, which leaves 0.25 of amber on each side. The slot's
    // top at 0.05 lies above the rim's at -0.02, so the rim does not cover the sand.
    BoardShape(e, &root.GetTransform(), "Rim", MeshShape::Cube, kOpenRim, {0, -0.12f, 0}, {4.6f, 0.2f, 4.6f});
    BoardShape(e, &root.GetTransform(), "Slot", MeshShape::Cube, kOpenSlot, {0, -0.05f, 0}, {4.1f, 0.2f, 4.1f});
  });
  engine.RegisterTemplate(RaidDeckScreenController::PlaceDeckNormalBlockedState, [](SceneObject& root) {
    Platform::Engine& e = root.Host();
    BoardShape(e, &root.GetTransform(), "Slot", MeshShape::Cube, kLockedSlot, {0, -0.1f, 0}, {4.4f, 0.2f, 4.4f});
    // Two equal bars turned 45 degrees either way cross into an X. They reach up to 0.25, above
    // the slot's top at 0.
    auto& bar = BoardShape(e, &root.GetTransform(), "Lock", MeshShape::Cube, kLockBar, {0, 0.1f, 0}, {0.7f, 0.3f, 3.6f});
    bar.GetTransform().SetLocalEulerAngles({0, 45, 0});
    auto& cross = BoardShape(e, &root.GetTransform(), "Lock", MeshShape::Cube, kLockBar, {0, 0.1f, 0}, {0.7f, 0.3f, 3.6f});
    cross.GetTransform().SetLocalEulerAngles({0, -45, 0});
  });
}

}  // namespace

// ---- RaidDeckScreenController

RaidDeckScreenController::RaidDeckScreenController() = default;
RaidDeckScreenController::~RaidDeckScreenController() = default;

ViewModel RaidDeckScreenController::SampleModel() const {
  // Static, because the returned model holds only a pointer to it.
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

SceneObject* RaidDeckScreenController::SlotAt(const Tile& tile) const {
  const auto it = tiles.find(tile);
  return it != tiles.end() ? it->second : nullptr;
}

SceneObject* RaidDeckScreenController::UnitObjectAt(const Tile& tile) const {
  const auto it = deckUnits.find(tile);
  return it != deckUnits.end() ? it->second.Object : nullptr;
}

float RaidDeckScreenController::GetTileHeight(int /*x*/, int /*y*/) const { return SlotHeight; }

void RaidDeckScreenController::Awake() {
  // The layers, the plane and the marker exist before the base class wakes.
  MakeScene();
  BindableMono3D::Awake();
}

// The water, the deck's planks, the marker, the plane taps are read on (at the slots' height)
// and the layers of the slots and the units.
void RaidDeckScreenController::MakeScene() {
  Platform::Engine& engine = Host();
  RegisterSlotTemplates(engine);
  Platform::Transform* self = &GetTransform();
  auto& sun = engine.NewObject("Sun", self);
  sun.GetTransform().SetLocalEulerAngles({50, 200, 0});
  sun.AddComponent<Platform::Render::Light>().Intensity = 0.75f;
  // The water's top is at -0.2 + 0.1 = -0.1. The planks are 4.4 high around 2.1, so they run from
  // -0.1 to 4.3: they start at the water and end half a unit below the slots' height of 4.8. Their
  // width is three tiles with half a unit to spare on each side.
  BoardShape(engine, self, "Water", MeshShape::Cube, kWater, {0, -0.2f, 0}, {240, 0.2f, 240});
  BoardShape(engine, self, "Deck", MeshShape::Cube, kDeckPlanks, {0, SlotHeight / 2 - 0.3f, 0},
            {item3dSize * 3 + 1, SlotHeight - 0.4f, item3dSize * 3 + 1});
  tileSelection = &BoardShape(engine, self, "TileSelection", MeshShape::Cube, kMarker, {0, 0, 0}, {4.9f, 0.06f, 4.9f});
  auto& plane = engine.NewObject("Plane", self);
  plane.GetTransform().SetLocalPosition({0, SlotHeight, 0});
  planeTransform = &plane.GetTransform();
  tilesParent = &engine.NewObject("Tiles", self).GetTransform();
  unitsParent = &engine.NewObject("Units", self).GetTransform();
  defaultMaterial = Platform::Render::Material(Game::MapRender::MapKit::PlayerColour(0));
}

void RaidDeckScreenController::OnBind() {
  BindableMono3D::OnBind();
  // A rebind starts from an empty board. The maps are emptied before the layers, so that no entry
  // is left pointing at a slot that is gone.
  ClearDeck();
  ClearLayer(tilesParent);
  ClearLayer(unitsParent);
  ShowUnitsList(false);
  if (removeUnitButton != nullptr) removeUnitButton->Object().SetActive(false);
  BindClick(raidButton, [this] { OnRaidButton(); });
  BindClick(removeUnitButton, [this] { OnRemoveButton(); });
  if (camera != nullptr) {
    // Looking down on the deck from the corner of its first open row, as on the lands board.
    camera->Orthographic = true;
    camera->PixelsPerUnit = cameraPixelsPerUnit;
    camera->Rotation = Platform::Quaternion::Euler({45, 225, 0});
    // To move the board on the screen the camera moves the other way, hence the minus signs. With
    // {-75, -20} pixels at 19 pixels per unit it goes about 3.95 units right and 1.05 up, and the
    // board appears left and down. The rotation turns the shift into the camera's own axes.
    const Vector3 shift = camera->Rotation * Vector3{-boardScreenOffset.x / cameraPixelsPerUnit, -boardScreenOffset.y / cameraPixelsPerUnit, 0};
    // From (20, 20) the centre is 20 * sqrt(2) = 28.28 away on the ground, and the camera stands
    // as far above the slots. So the 45 degree view meets the board's centre at slot height;
    // changing one of these numbers alone moves the board off its place.
    camera->Position = Vector3{20, 28.28f + SlotHeight, 20} + shift;
  }
  BindBindable(Model(), harbourAndShipUpgradeButton);
  // With no adapter the label reads "0/0" and no event is followed. The buttons are already bound,
  // so their handlers test for null themselves.
  if (raidGameAdapter == nullptr) {
    ShowPower();
    return;
  }
  // The adapter listened first: the unit is stored (and its preference saved) when this runs.
  BindEvent(raidGameAdapter->SelectedUnitEvent, [this](const std::shared_ptr<Unit>& unit) {
    // The event carries the unit but no tile; the tile is the one OnTouchTile stored.
    PlaceUnit(raidGameAdapter->CurrentSelectedPlaceTile.Get(), unit);
    ShowUnitsList(false);
  });
  BindEvent(raidGameAdapter->RemoveUnitEvent, [this](const Tile& tile) { ClearTile(tile); });
  for (const auto& [tile, slot] : raidGameAdapter->GetDeckSlotsWithLocks()) {
    // A tile listed twice keeps its first slot. A second CreateSlot would overwrite the map entry
    // and leave the first object on the board with nothing pointing to it.
    if (!tiles.contains(tile)) CreateSlot(tile, slot->GetIsLocked());
  }
  for (const auto& [tile, unit] : raidGameAdapter->SelectedDeckUnits) PlaceUnit(tile, unit);
  // PlaceUnit refreshes the label too, but it does not run for an empty deck.
  ShowPower();
  BindEvent(raidGameAdapter->DeckSlotEvent, [this](const std::shared_ptr<Core::Adapters::RaidDeckSlot>& slot) {
    if (!slot) return;
    // Open and locked slots come from different templates, so a changed slot is made anew. A unit
    // on it stays, as units live in their own layer.
    if (SceneObject* old = SlotAt(slot->GetTile())) Host().Destroy(*old);
    tiles.erase(slot->GetTile());
    CreateSlot(slot->GetTile(), slot->GetIsLocked());
  });
  if (raidGameAdapter->profile != nullptr) {
    BindEnumEvent(raidGameAdapter->profile->ProfileEvents, [this](const Core::Adapters::ProfileEventType& type, const std::any&) {
      // A sync refreshes only the label; slots and units have their own events.
      if (type == Core::Adapters::ProfileEventType::SyncCompleted) ShowPower();
    });
  }
}

void RaidDeckScreenController::OnUnbind() { ClearDeck(); }

// Works on the board alone: the adapter keeps its units, and the next bind places them again.
void RaidDeckScreenController::ClearDeck() {
  // The slots go with the layer's children at the next bind.
  tiles.clear();
  for (auto& [tile, placed] : deckUnits) {
    if (placed.Object != nullptr) Host().Destroy(*placed.Object);
  }
  deckUnits.clear();
}

void RaidDeckScreenController::CreateSlot(const Tile& tile, bool locked) {
  if (tilesParent == nullptr) return;
  SceneObject& made = Host().Instantiate(locked ? placeDeckNormalBlockedState : placeDeckNormalState, GetTilePosition(tile.X, tile.Y),
                                         Platform::Quaternion::Identity(), tilesParent);
  // The position is set again as a local one, so the slot's place in its layer does not depend on
  // how Instantiate reads its position.
  made.GetTransform().SetLocalPosition(GetTilePosition(tile.X, tile.Y));
  made.SetName(SlotPrefix + tile.ToString());
  tiles[tile] = &made;
}

// Both numbers are read from the adapter on each call, so call this after the adapter's deck has
// changed.
void RaidDeckScreenController::ShowPower() {
  if (powerValue == nullptr) return;
  const int current = raidGameAdapter != nullptr ? raidGameAdapter->CalculateAndGetPowerDeck() : 0;
  const int maximum = raidGameAdapter != nullptr ? raidGameAdapter->GetMaxPowerDeck() : 0;
  powerValue->SetText(std::to_string(current) + "/" + std::to_string(maximum));
}

void RaidDeckScreenController::PlaceUnit(const Tile& tile, const std::shared_ptr<Unit>& unit) {
  if (!unit || unitsParent == nullptr) return;
  // Compares types, not instances: when a unit of the same type already stands here, its object
  // and record stay, and neither the sound nor the label is touched.
  if (const auto it = deckUnits.find(tile); it != deckUnits.end() && it->second.Unit && it->second.Unit->UnitType == unit->UnitType) return;
  ClearTile(tile);
  // Written through the shared pointer, so other holders of the unit see the tile too.
  unit->Position = tile;
  Platform::Engine& engine = Host();
  // The holder carries the place and the scale, so the model under it sits at zero.
  auto& holder = engine.NewObject("Unit_" + tile.ToString(), unitsParent);
  holder.GetTransform().SetLocalPosition(GetTilePosition(tile.X, tile.Y));
  holder.GetTransform().SetLocalScale({unitScale, unitScale, unitScale});
  const auto settings = raidGameAdapter != nullptr && raidGameAdapter->presets != nullptr ? raidGameAdapter->presets->GetGameStateSettings() : nullptr;
  const auto meta = raidGameAdapter != nullptr && raidGameAdapter->profile != nullptr ? raidGameAdapter->profile->PlayerMeta.Get() : nullptr;
  if (settings && meta && meta->UnitsLevels) {
    std::string model;
    try {
      model = unitsHolder.GetUnitView(engine, unit->UnitType, *settings, *meta->UnitsLevels);
    } catch (const std::runtime_error&) {
      // The unit models are registered by the first match's map; before it, here.
      Game::MapRender::Units::UnitKit::Register(engine, *settings);
      try {
        model = unitsHolder.GetUnitView(engine, unit->UnitType, *settings, *meta->UnitsLevels);
      } catch (const std::runtime_error& e) {
        Core::Log::Warn(e.what());
      }
    }
    // The model stays empty when settings or levels are missing, or when the second lookup fails
    // as well. The bare holder is still recorded below, so the tile counts as occupied and can be
    // cleared.
    if (!model.empty()) {
      auto& view = engine.Instantiate(model, Vector3::Zero(), Platform::Quaternion::Identity(), &holder.GetTransform());
      view.GetTransform().SetLocalPosition(Vector3::Zero());
      view.GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
      if (auto* unitView = view.GetComponent<Game::MapRender::Units::UnitView>()) {
        // One material for every state: a unit on the deck looks the same whether normal, moved or
        // selected.
        unitView->SetNormalMaterial(defaultMaterial);
        unitView->SetMovedMaterial(defaultMaterial);
        unitView->SetSelectedMaterial(defaultMaterial);
        unitView->SetMaterial(defaultMaterial);
      }
    }
  }
  deckUnits[tile] = {unit, &holder};
  ShowPower();
  Popups::PlayPopupSound(Core::Audio::SoundType::SetUnitSlot);
}

// Hides the remove button even if the tile is empty, and leaves the adapter's deck alone. Repeated
// calls for one tile are harmless.
void RaidDeckScreenController::ClearTile(const Tile& tile) {
  if (removeUnitButton != nullptr) removeUnitButton->Object().SetActive(false);
  if (const auto it = deckUnits.find(tile); it != deckUnits.end()) {
    if (it->second.Object != nullptr) Host().Destroy(*it->second.Object);
    deckUnits.erase(it);
  }
  ShowPower();
}

bool RaidDeckScreenController::IsClosed(const Tile& tile) const {
  // No adapter means closed. OnTouchTile relies on this: past its IsClosed test it uses the
  // adapter without a null check.
  if (raidGameAdapter == nullptr) return true;
  const auto& slots = raidGameAdapter->GetDeckSlotsWithLocks();
  for (const auto& [at, slot] : slots) {
    if (at == tile) return slot->GetIsLocked();
  }
  Core::Log::Warn("No tile for lock checking found!");
  return true;
}

void RaidDeckScreenController::OnTouchTile(const Tile& tile) {
  if (tile.IsNone()) return;
  if (IsClosed(tile)) {
    ShowUnitsList(false);
    Menus::MenuToast("TXT_UPGRADE_SHIP_FIRST");
    return;
  }
  // Stored before the list opens, since the unit event, the remove button and Update all read the
  // tile from here.
  raidGameAdapter->CurrentSelectedPlaceTile.Set(tile);
  const auto* profile = raidGameAdapter->profile;
  if (profile != nullptr && profile->RaidUnitsPool) {
    // An empty pool only adds the toast. The list still opens, and an occupied slot still gets its
    // remove button.
    if (profile->RaidUnitsPool->Units.Count() == 0) Menus::MenuToast("TXT_NO_RAID_UNITS_AT_DECK_MSG");
    if (unitsDeckScrollView != nullptr) {
      // The list follows the pool itself; the pool's record keeps it alive.
      std::shared_ptr<::Common::DataKeepers::ObsList<std::shared_ptr<UnitInstance>>> pool(profile->RaidUnitsPool,
                                                                                          &profile->RaidUnitsPool->Units);
      unitsDeckScrollView->Bind(pool);
    }
  }
  ShowUnitsList(true);
  if (removeUnitButton != nullptr) removeUnitButton->Object().SetActive(deckUnits.contains(tile));
}

void RaidDeckScreenController::ShowUnitsList(bool shown) {
  if (unitsDeckScrollView != nullptr) unitsDeckScrollView->Object().SetActive(shown);
}

void RaidDeckScreenController::OnRemoveButton() {
  if (raidGameAdapter == nullptr) return;
  const Tile tile = raidGameAdapter->CurrentSelectedPlaceTile.Get();
  // The board is cleared first, so a RemoveUnitEvent raised by the next call finds no unit left
  // here.
  ClearTile(tile);
  raidGameAdapter->RemoveDeckUnitInTile(tile);
  // The power counts the adapter's deck, which has only now let the unit go.
  ShowPower();
}

void RaidDeckScreenController::OnRaidButton() {
  // The adapter's deck decides, not the board's map.
  if (raidGameAdapter == nullptr || raidGameAdapter->SelectedDeckUnits.Count() == 0) {
    Menus::MenuToast("TXT_NO_RAID_UNITS_AT_DECK_MSG");
    return;
  }
  if (auto* navigation = Navigation()) navigation->Show(ViewType::Menu_RaidStartingScreen, ViewModel::Value(Model()), ViewLayer::Main, true);
}

void RaidDeckScreenController::Update() {
  BindableMono3D::Update();
  // An inactive button needs no place, so most of the work is skipped while no occupied slot is
  // being edited.
  if (!IsBound() || removeUnitButton == nullptr || raidGameAdapter == nullptr || !removeUnitButton->Object().ActiveSelf()) return;
  const Tile tile = raidGameAdapter->CurrentSelectedPlaceTile.Get();
  if (tile.IsNone()) return;
  const Vector3 at = GetTileWorldPosition(tile.X, tile.Y);
  // The tile's point is used as interface coordinates: at (400, 300) the offset {0, -60} puts the
  // button at (400, 240). It is set each frame, so the button keeps up when that point moves.
  removeUnitButton->GetTransform().SetPosition({at.x + removeUnitButtonOffset.x, at.y + removeUnitButtonOffset.y, 0});
}

// The board's own views come first, then the model's, then the current ones. The result may still
// be null, so callers test it.
Core::View::IViews* RaidDeckScreenController::Navigation() const {
  if (views != nullptr) return views;
  if (Model() != nullptr && Model()->views != nullptr) return Model()->views;
  return Core::View::Views::Current();
}

// ---- RaidDeckScreenView

RaidDeckScreenView::RaidDeckScreenView() = default;
RaidDeckScreenView::~RaidDeckScreenView() = default;

ViewModel RaidDeckScreenView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

void RaidDeckScreenView::OnBind() {
  auto* board = board_.Get();
  if (board == nullptr) {
    // A root of the 3D scene, not a part of the interface; made inactive so that it wakes with
    // its links set.
    auto& object = Host().NewObject("RaidDeckBoard");
    object.SetActive(false);
    board = &object.AddComponent<RaidDeckScreenController>();
    board_ = board;
  }
  const auto* raids = Menus::RaidContext::Current();
  // Read again at each bind, so a change of the installed services takes effect the next time the
  // screen opens.
  board->raidGameAdapter = raids != nullptr ? raids->Raid : nullptr;
  board->raidButton = raidButton;
  board->removeUnitButton = removeUnitButton;
  board->powerValue = powerValue;
  board->unitsDeckScrollView = unitsDeckScrollView;
  board->harbourAndShipUpgradeButton = harbourAndShipUpgradeButton;
  // The order matters: the links are set, then activation wakes a new board and Awake builds the
  // layers, and only then does Bind fill them. Without its layers CreateSlot and PlaceUnit would
  // return at once.
  board->Object().SetActive(true);
  board->Bind(Model());
}

void RaidDeckScreenView::OnUnbind() {
  auto* board = board_.Get();
  if (board == nullptr) return;
  // The list is bound by a tap on an open slot, so it may be unbound here if no slot was tapped.
  if (unitsDeckScrollView != nullptr && unitsDeckScrollView->IsBound()) unitsDeckScrollView->Unbind();
  board->Unbind();
  // The board is only hidden and serves the next bind.
  board->Object().SetActive(false);
}

void RaidDeckScreenView::OnDestroy() {
  BindableMono::OnDestroy();
  // The board is a scene root of its own, not a child of this view, so it has to be destroyed here
  // explicitly.
  if (auto* board = board_.Get()) Host().Destroy(board->Object());
  board_ = nullptr;
}

}  // namespace Torvane::Quarn::View::Menu::Raid
