#pragma once
// The raid deck screen (Menu_RaidDeckScreen): before a raid the player places units of the raid
// units pool on a 3 x 3 board of deck slots in the 3D scene. The ship's level opens the slots
// (in the raid deck adapter's order) and the harbour's level bounds the deck's power (the sum of
// its units' tiers), shown as "current/maximum". A tap on an open slot opens the list of the
// pool (menus/UnitDeckItemView.h) to put a unit there; a remove button floats over an occupied
// slot being edited; a tap on a locked slot asks for a ship upgrade. The harbour-and-ship button
// shows a running upgrade and opens its screen; the raid button goes on to the raid starting
// screen once the deck holds a unit. What the deck holds lives in the raid deck adapter
// (meta_adapters/RaidGameAdapter.h) and outlives the screen.
//
// `RaidDeckScreenView` is the flat screen (its template); it makes the board
// (`RaidDeckScreenController`) at its first bind as a root of the 3D scene and binds it with
// itself. Its services are the raid screens' (menus/RaidContext.h); without them the screen
// shows its template and an empty board.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "map_scene/units/UnitsRender.h"
#include "menus/BindableMono3D.h"
#include "menus/HarbourAndShipUpgradeButtonView.h"
#include "menus/MenuRecord.h"
#include "menus/UnitDeckItemView.h"
#include "meta_adapters/Menu.h"
#include "platform/ObjectRef.h"
#include "platform_render/Material.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Core::Adapters {
class RaidGameAdapter;
}
namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Menu::Raid {

using Lands::Tile;

// A unit placed on the deck and its object on the board.
struct UnitDeckModel {
  std::shared_ptr<CommonsEntity::CoreGame::Unit> Unit;
  Platform::SceneObject* Object = nullptr;
};

class RaidDeckScreenController final : public Lands::BindableMono3D<Core::Adapters::Menu*> {
 public:
  RaidDeckScreenController();
  ~RaidDeckScreenController() override;

  // The names of the slots' templates the board registers with the engine.
  static constexpr const char* PlaceDeckNormalState = "Raid/DeckSlot";
  static constexpr const char* PlaceDeckNormalBlockedState = "Raid/DeckSlotBlocked";
  static constexpr const char* SlotPrefix = "DeckSlotTile_";
  static constexpr float SlotHeight = 4.8f;

  Core::Adapters::RaidGameAdapter* raidGameAdapter = nullptr;
  Core::View::IViews* views = nullptr;
  Platform::Transform* tilesParent = nullptr;
  Platform::Transform* unitsParent = nullptr;
  // The flat screen's parts.
  Platform::UI::Button* raidButton = nullptr;
  Platform::UI::Button* removeUnitButton = nullptr;
  Platform::UI::Label* powerValue = nullptr;
  UnitsDeckScrollView* unitsDeckScrollView = nullptr;
  HarbourAndShipUpgradeButtonView* harbourAndShipUpgradeButton = nullptr;
  std::string placeDeckNormalState = PlaceDeckNormalState;
  std::string placeDeckNormalBlockedState = PlaceDeckNormalBlockedState;
  Platform::Render::Material defaultMaterial;
  Game::MapRender::Units::UnitsHolder unitsHolder;
  // The camera's scale and where the board's centre stands on the screen (pixels from the
  // screen's centre): left of the units list.
  float cameraPixelsPerUnit = 19;
  Platform::Vector2 boardScreenOffset{-75, -20};
  // The unit models are made for the map's smaller tiles.
  float unitScale = 2.5f;
  // Pixels from the edited slot's centre to the remove button's: under the unit.
  Platform::Vector2 removeUnitButtonOffset{0, -60};
  std::unordered_map<Tile, Platform::SceneObject*> tiles;
  std::unordered_map<Tile, UnitDeckModel> deckUnits;

  // The slot object on a tile; null when none.
  Platform::SceneObject* SlotAt(const Tile& tile) const;
  // The placed unit's object on a tile; null when none.
  Platform::SceneObject* UnitObjectAt(const Tile& tile) const;
  // Whether the slot of the tile is closed (locked, or no slot: logged).
  bool IsClosed(const Tile& tile) const;

  void Awake() override;
  void Update() override;
  float GetTileHeight(int x, int y) const override;
  void OnTouchTile(const Tile& tile) override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void MakeScene();
  void ClearDeck();
  void CreateSlot(const Tile& tile, bool locked);
  void ShowPower();
  void PlaceUnit(const Tile& tile, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  void ClearTile(const Tile& tile);
  void ShowUnitsList(bool shown);
  void OnRaidButton();
  void OnRemoveButton();
  Core::View::IViews* Navigation() const;
};

#define TORVANE_RAID_DECK_SCREEN_VIEW_LINKS(L)                          \
  L(Platform::UI::Button, raidButton)                                   \
  L(Platform::UI::Button, removeUnitButton)                             \
  L(Platform::UI::Label, powerValue)                                    \
  L(UnitsDeckScrollView, unitsDeckScrollView)                           \
  L(HarbourAndShipUpgradeButtonView, harbourAndShipUpgradeButton)
class RaidDeckScreenView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  RaidDeckScreenView();
  ~RaidDeckScreenView() override;
  TORVANE_VIEW_LINKS(TORVANE_RAID_DECK_SCREEN_VIEW_LINKS)

  // The board; null before the first bind.
  RaidDeckScreenController* Board() const { return board_.Get(); }

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void OnDestroy() override;

 private:
  Platform::ObjectRef<RaidDeckScreenController> board_;
};

}  // namespace Torvane::Quarn::View::Menu::Raid

namespace Torvane::Quarn::View::Menu::Raid::Data {

TORVANE_LINK_RECORD(RaidDeckScreenViewData, RaidDeckScreenView, TORVANE_RAID_DECK_SCREEN_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Raid.RaidDeckScreenViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Raid::Data
