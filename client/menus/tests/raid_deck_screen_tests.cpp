// The raid deck screen on the real views and templates, through the window: the slots the
// ship's level opens (a tap on a locked one asks for a ship upgrade), the pool's list by the
// deck's power and what stands on the deck, a unit placed, replaced by one of its type (nothing
// changes) and removed with its preference, the raid button with an empty and a filled deck,
// an empty pool, the slots the ship's next level opens while the screen is shown, the harbour
// and ship button's countdown, and the stored frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "PopupFixture.h"
#include "ScreenBench.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "map_scene/units/UnitKit.h"
#include "match_popups/PopupContext.h"
#include "menus/RaidContext.h"
#include "menus/RaidDeckScreen.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

using Torvane::Core::View::ViewLayer;
using Torvane::Quarn::View::Menu::Raid::RaidDeckScreenController;
using Torvane::Quarn::View::Menu::Raid::RaidDeckScreenView;
using Torvane::Quarn::View::Menu::Raid::Tile;
using Torvane::Quarn::View::Menu::Raid::UnitDeckItemView;
using UnitType = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

bool Shown(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveInHierarchy(); }
bool Shown(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }

// The raid deck over one device: the shipped presets with a deck power of 3 at the harbour's
// level 1, the harbour at that level, the ship at level 0 (two open slots), a pool of raid units
// and the device's preferences.
struct DeckBench {
  MatchPopupsTests::RecordingLogger log;
  Torvane::Core::Adapters::PresetsHolder presets;
  std::filesystem::path prefsFile = ScreenBench::Scratch("torvane-menus-") / "raid-deck-prefs";
  // A deck a former test left on the device is not this one's.
  bool staleRemoved = std::filesystem::remove(prefsFile);
  Torvane::Platform::Preferences prefs{prefsFile};
  // The adapters outlive the menu bound to them.
  Torvane::Core::Adapters::MetaBuildingsAdapter buildings;
  Torvane::Core::Adapters::RaidGameAdapter deck;
  Torvane::Quarn::View::Menus::RaidServices services;
  Torvane::Quarn::View::Menus::RaidContext::Scope scope{&services};
  MenuBench m;
  Torvane::Core::View::Toasts toasts{m.views, [this](std::int32_t key) { return m.texts.Api().Get(key); }, nullptr, nullptr};

  DeckBench() {
    Torvane::Core::Log::InitLogger(&log);
    Torvane::Platform::Resources::SetRoot("resources");
    // The unit models' meshes, where the window reads them.
    static std::once_flag meshes;
    std::call_once(meshes, [] { Torvane::Quarn::Game::MapRender::Units::UnitKit::Write(ScreenBench::Scratch("torvane-menus-") / "meshes"); });
    presets.Load();
    auto buildingSettings = Torvane::Utils::Serializable::BinarySerialization::GetCopy(presets.MetaBuildingsSettings.Get());
    buildingSettings->Harbor->Levels.at(1)->UnlockPowerValue = 3;
    presets.MetaBuildingsSettings.Set(buildingSettings);
    Torvane::Quarn::View::Popups::PopupContext::InstallMeta(nullptr, &presets);
    m.services.Presets = &presets;
    m.profile.presetsHolder = &presets;
    auto meta = m.profile.PlayerMeta.Get();
    meta->MetaBuildings->Harbor->Level = 1;
    meta->MetaBuildings->Ship->Level = 0;
    buildings.presets = &presets;
    buildings.profile = &m.profile;
    m.services.MetaBuildings = &buildings;
    deck.profile = &m.profile;
    deck.presets = &presets;
    deck.metaBuildingsAdapter = &buildings;
    deck.preferences = &prefs;
    deck.Start();
    services.Raid = &deck;
    services.Profile = &m.profile;
  }
  ~DeckBench() {
    std::filesystem::remove(prefsFile);
    Torvane::Quarn::View::Popups::PopupContext::InstallMeta(nullptr, nullptr);
    Torvane::Core::Log::ResetLogger(&log);
  }

  std::shared_ptr<Torvane::CommonsEntity::UnitInstance> AddToPool(UnitType type) {
    auto unit = Common::IO::Serialize::MakeRecord<Torvane::CommonsEntity::UnitInstance>();
    unit->Id = Common::Guid::NewGuid();
    unit->TypeUnit = type;
    unit->Level = 1;
    m.profile.RaidUnitsPool->Units.Add(unit);
    return unit;
  }
  int TierOf(UnitType type) {
    const auto attribute = presets.GetGameStateSettings()->Units->GetUnitAttribute(type, 0);
    return attribute ? attribute->Tier : 0;
  }
  RaidDeckScreenView& Open() {
    m.ShowMainMenu();
    m.views.Show(ViewType::Menu_RaidDeckScreen, Torvane::Core::View::ViewModel::Value(&m.menu), ViewLayer::Main, true);
    m.Frames(2);
    auto* screen = m.Shown<RaidDeckScreenView>();
    EXPECT_NE(screen, nullptr);
    EXPECT_NE(screen->Board(), nullptr);
    return *screen;
  }
  // A press and release on the slot's centre through the window.
  void Tap(RaidDeckScreenController& board, const Tile& tile) {
    const auto at = board.GetTileWorldPosition(tile.X, tile.Y);
    m.Drag({at.x, at.y}, {at.x, at.y}, 0);
    m.Frames(1);
  }
  // The list's item of a pool unit.
  UnitDeckItemView* ItemOf(const RaidDeckScreenView& s, const std::shared_ptr<Torvane::CommonsEntity::UnitInstance>& unit) {
    return s.unitsDeckScrollView->ViewOf(unit);
  }
  std::vector<std::string> Toasted() { return m.Toasted(toasts); }
};

std::string SlotName(const Tile& tile) { return std::string(RaidDeckScreenController::SlotPrefix) + tile.ToString(); }
// Whether the slot's object is the open slot's (it has a rim) or the locked one's (a lock).
bool IsOpenSlot(const Torvane::Platform::SceneObject* slot) { return slot != nullptr && slot->GetTransform().Find("Rim") != nullptr; }

TEST(RaidDeckScreen, TheShipsSlotsTheListByPowerAUnitPlacedAndRemovedAndTheFrame) {
  DeckBench b;
  // Under the power of 3 the spearman (tier 1) and the golem (tier 3) fit; once the spearman is
  // on the deck the golem shows the lock.
  ASSERT_EQ(b.TierOf(UnitType::Spearman), 1);
  ASSERT_EQ(b.TierOf(UnitType::Golem), 3);
  const auto spearman = b.AddToPool(UnitType::Spearman);
  const auto other = b.AddToPool(UnitType::Golem);
  auto& s = b.Open();
  auto& board = *s.Board();

  // Nine slots by name; the first two of the unlock order are open.
  ASSERT_EQ(board.tiles.size(), 9u);
  for (const auto& [tile, slot] : board.tiles) {
    EXPECT_EQ(slot->Name(), SlotName(tile));
    EXPECT_EQ(IsOpenSlot(slot), tile == Tile(0, 2) || tile == Tile(1, 2)) << tile.ToString();
  }
  EXPECT_EQ(board.SlotAt({1, 2})->Name(), "DeckSlotTile_Tile 1,2");
  EXPECT_EQ(s.powerValue->Text(), "0/3");
  EXPECT_FALSE(Shown(s.unitsDeckScrollView));

  // A locked slot asks for the ship and opens no list.
  b.Tap(board, {2, 2});
  EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Upgrade the ship first."});
  EXPECT_FALSE(Shown(s.unitsDeckScrollView));
  b.m.Frames(40);  // the toast runs out

  // An open slot: the list of the pool, each unit with its add button.
  b.Tap(board, {1, 2});
  ASSERT_TRUE(Shown(s.unitsDeckScrollView));
  EXPECT_EQ(b.deck.CurrentSelectedPlaceTile.Get(), Tile(1, 2));
  ASSERT_EQ(s.unitsDeckScrollView->Views().size(), 2u);
  auto* item = b.ItemOf(s, spearman);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(Shown(item->addUnitButton));
  EXPECT_EQ(item->addUnitButton->Object().Name(), "ButtonAdd0");
  EXPECT_TRUE(Shown(b.ItemOf(s, other)->addUnitButton));
  EXPECT_FALSE(Shown(s.removeUnitButton));

  // Add: on the slot, saved, the list hidden, the power counted.
  b.m.Press(item->addUnitButton);
  EXPECT_FALSE(Shown(s.unitsDeckScrollView));
  ASSERT_NE(board.UnitObjectAt({1, 2}), nullptr);
  EXPECT_EQ(board.UnitObjectAt({1, 2})->Name(), "Unit_Tile 1,2");
  EXPECT_GT(board.UnitObjectAt({1, 2})->GetTransform().ChildCount(), 0) << "the unit's model";
  EXPECT_EQ(s.powerValue->Text(), "1/3");
  EXPECT_EQ(b.deck.GetDeckUnitInPref({1, 2}), spearman->Id);

  // The slot again: its unit shows only remove, the other unit its lock; the remove button
  // stands over the slot.
  b.Tap(board, {1, 2});
  ASSERT_TRUE(Shown(s.unitsDeckScrollView));
  item = b.ItemOf(s, spearman);
  EXPECT_FALSE(Shown(item->addUnitButton));
  EXPECT_TRUE(Shown(item->removeUnitButton));
  EXPECT_FALSE(Shown(item->locker));
  auto* heavyItem = b.ItemOf(s, other);
  EXPECT_FALSE(Shown(heavyItem->addUnitButton));
  EXPECT_FALSE(Shown(heavyItem->removeUnitButton));
  EXPECT_TRUE(Shown(heavyItem->locker));
  ASSERT_TRUE(Shown(s.removeUnitButton));
  b.m.Frames(1);
  const auto over = board.GetTileWorldPosition(1, 2);
  EXPECT_NEAR(s.removeUnitButton->GetTransform().Position().x, over.x + board.removeUnitButtonOffset.x, 1);
  EXPECT_NEAR(s.removeUnitButton->GetTransform().Position().y, over.y + board.removeUnitButtonOffset.y, 1);
  b.m.ExpectMatchesStored("raid-deck");

  // The item's info button shows the unit's popup.
  b.m.Press(item->infoButton);
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Popup_UnitInfoPopup));
  b.m.views.Hide(ViewType::Popup_UnitInfoPopup);
  b.m.Frames(1);

  // The floating remove: the slot emptied with its preference.
  b.m.Press(s.removeUnitButton);
  EXPECT_EQ(board.UnitObjectAt({1, 2}), nullptr);
  EXPECT_EQ(b.deck.SelectedDeckUnits.Count(), 0);
  EXPECT_TRUE(b.deck.GetDeckUnitInPref({1, 2}).IsEmpty());
  EXPECT_EQ(s.powerValue->Text(), "0/3");
  EXPECT_FALSE(Shown(s.removeUnitButton));

  // The item's remove empties the slot that holds its unit.
  b.Tap(board, {1, 2});
  ASSERT_TRUE(Shown(b.ItemOf(s, spearman)->addUnitButton));
  b.m.Press(b.ItemOf(s, spearman)->addUnitButton);
  ASSERT_NE(board.UnitObjectAt({1, 2}), nullptr);
  b.Tap(board, {0, 2});
  b.m.Press(b.ItemOf(s, spearman)->removeUnitButton);
  EXPECT_EQ(board.UnitObjectAt({1, 2}), nullptr);
  EXPECT_EQ(b.deck.SelectedDeckUnits.Count(), 0);
}

TEST(RaidDeckScreen, AUnitOfTheSameTypeChangesNothingAndTheDeckComesBackAtTheNextBind) {
  DeckBench b;
  const auto first = b.AddToPool(UnitType::Spearman);
  const auto second = b.AddToPool(UnitType::Spearman);
  auto& s = b.Open();
  auto& board = *s.Board();
  b.Tap(board, {0, 2});
  b.m.Press(b.ItemOf(s, first)->addUnitButton);
  auto* placed = board.UnitObjectAt({0, 2});
  ASSERT_NE(placed, nullptr);
  b.Tap(board, {0, 2});
  b.m.Press(b.ItemOf(s, second)->addUnitButton);
  EXPECT_EQ(board.UnitObjectAt({0, 2}), placed);
  EXPECT_EQ(board.deckUnits.at({0, 2}).Unit->Id, first->Id);

  // Away and back: the adapter's deck is shown again.
  b.m.views.Hide(ViewType::Menu_RaidDeckScreen);
  b.m.Frames(1);
  auto& again = b.Open();
  ASSERT_EQ(again.Board()->deckUnits.size(), 1u);
  EXPECT_NE(again.Board()->UnitObjectAt({0, 2}), nullptr);
  EXPECT_EQ(again.Board()->tiles.size(), 9u);
}

TEST(RaidDeckScreen, TheRaidButtonNeedsAUnitAndAnEmptyPoolStillOpensTheList) {
  DeckBench b;
  auto& s = b.Open();
  auto& board = *s.Board();
  b.m.Press(s.raidButton);
  EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Add raid units to your deck first."});
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Menu_RaidStartingScreen));
  b.m.Frames(40);

  b.Tap(board, {0, 2});
  EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Add raid units to your deck first."});
  EXPECT_TRUE(Shown(s.unitsDeckScrollView));
  EXPECT_TRUE(s.unitsDeckScrollView->Views().empty());
  b.m.Frames(40);

  const auto unit = b.AddToPool(UnitType::Spearman);
  b.Tap(board, {0, 2});
  ASSERT_EQ(s.unitsDeckScrollView->Views().size(), 1u);
  b.m.Press(b.ItemOf(s, unit)->addUnitButton);
  b.m.Press(s.raidButton);
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_RaidStartingScreen));
  // Back from the raid start: the deck screen and its unit again.
  b.m.views.OnBack();
  b.m.Frames(2);
  auto* back = b.m.Shown<RaidDeckScreenView>();
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back->Board()->UnitObjectAt({0, 2}), nullptr);
}

TEST(RaidDeckScreen, TheShipsUpgradeCountsDownOnTheButtonAndItsEndOpensASlot) {
  DeckBench b;
  auto meta = b.m.profile.PlayerMeta.Get();
  auto& ship = *meta->MetaBuildings->Ship;
  // Half of the next level's two hours left.
  ship.IsUpgradeNow = true;
  ship.DateStartUpgrade = Common::DateTime::UtcNow() - Common::TimeSpan::FromHours(1);
  ship.DateEndUpgrade = Common::DateTime::UtcNow() + Common::TimeSpan::FromHours(1);
  auto& s = b.Open();
  auto& button = *s.harbourAndShipUpgradeButton;
  ASSERT_TRUE(button.isTimerWorks);
  EXPECT_TRUE(button.endUpgradeTimer->ActiveInHierarchy());
  EXPECT_FALSE(button.elapsedUpgradeTimeLabel->Text().empty());
  EXPECT_NEAR(button.upgradeProgressIndicator->FillAmount(), 0.5f, 0.01f);

  // The upgrade ends: the next tick hides the timer; the sync with the new level opens the
  // next slot of the order.
  ship.IsUpgradeNow = false;
  ship.Level = 1;
  b.m.Frames(12);
  EXPECT_FALSE(button.isTimerWorks);
  EXPECT_FALSE(button.endUpgradeTimer->ActiveInHierarchy());
  auto& board = *s.Board();
  EXPECT_FALSE(IsOpenSlot(board.SlotAt({2, 2})));
  b.m.profile.ProfileEvents.Fire(Torvane::Core::Adapters::ProfileEventType::SyncCompleted, std::any());
  EXPECT_TRUE(IsOpenSlot(board.SlotAt({2, 2})));
  EXPECT_EQ(board.SlotAt({2, 2})->Name(), SlotName({2, 2}));
  EXPECT_EQ(board.tiles.size(), 9u);

  b.m.Press(button.showUpgradeScreenButton);
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_HarbourAndShipUpgradeScreen));
}

}  // namespace
}  // namespace MenusTests
