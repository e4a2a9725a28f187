// The developers' meta screens through the window against the real meta server process: the
// currency bars, the chest and crate makers, and the deck rows change the server's profile as
// a developer, each answer shows on the screen, and an ordinary account is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "menus/ChestIconHolder.h"
#include "menus/DebugDeckView.h"
#include "menus/DebugLeaderboardView.h"
#include "menus/DebugMetaControls.h"
#include "menus/DebugMetaCurrenciesView.h"
#include "menus/DebugMetaRaidsView.h"
#include "menus/DebugUpgradeViews.h"
#include "menus/NetworkInteractionView.h"
#include "meta/rules/ProgressRules.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_wire/AccountRecords.h"
#include "meta_wire/ShopRecords.h"
#include "model/meta_types/Chest.h"
#include "model/settings/SettingsLoader.h"
#include "platform_ui/Button.h"
#include "platform_ui/Dropdown.h"
#include "platform_ui/InputField.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace MenusTests {
namespace {

using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Core::View::ViewType;
using Torvane::Platform::UI::Button;
using Torvane::Platform::UI::Dropdown;
using Torvane::Quarn::View::Debug::ChestType;
using Torvane::Quarn::View::Debug::ChildOf;
using Torvane::Quarn::View::Debug::CrateTypeEnum;
using Torvane::Quarn::View::Debug::DebugCurrencyBar;
using Torvane::Quarn::View::Debug::DebugDeckRowView;
using Torvane::Quarn::View::Debug::DebugDeckView;
using Torvane::Quarn::View::Debug::DebugMetaCurrenciesView;
using Torvane::Quarn::View::Debug::DeckCellType;
using Torvane::Quarn::View::Debug::UnitTypeEnum;
namespace W = Torvane::Api::Wire;
namespace fs = std::filesystem;

// A meta server with one signed-in account (a developer or not), the menus on its client.
struct DevBench {
  fs::path dir;
  Torvane::MetaTests::ServerProcess process;
  Torvane::MetaTests::TestClient client;
  Torvane::Core::Adapters::PresetsHolder presets;
  Torvane::Core::Adapters::DeckAdapter deck;
  MenuBench m;
  Torvane::Core::View::Toasts toasts{m.views, [](std::int32_t) { return nullptr; }, nullptr, nullptr};
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  Torvane::Quarn::View::Popups::PopupContext::Scope popups{nullptr, icons.get()};
  Torvane::Quarn::View::Menus::RewardIconSet installed{*icons};

  DevBench(const fs::path& folder, bool developer) : dir(folder), process(folder / "data", {}), client(process.Url()) {
    if (!client.SignIn()) throw std::runtime_error("no sign-in");
    if (developer && process.RunCommand({"--grant-developer", client.host.userId.ToString()}) != 0) throw std::runtime_error("no grant");
    auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
    presets.UnitsGameSettings.Set(game->UnitSettings);
    m.services.Presets = &presets;
    m.services.MetaServer = &client.api;
    deck.presets = &presets;
    deck.profile = &m.profile;
    m.services.Deck = &deck;
    m.profile.Sync(Server());
  }
  std::shared_ptr<W::PlayerMeta> Server() {
    return client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData;
  }
  template <class V>
  V& Open(ViewType type) {
    return Open<V>(type, ViewModel::Value(&m.profile));
  }
  template <class V>
  V& Open(ViewType type, ViewModel model) {
    m.ShowMainMenu();
    m.views.Show(type, std::move(model), ViewLayer::Main, true);
    m.Frames(2);
    auto* screen = m.Shown<V>();
    if (screen == nullptr) throw std::runtime_error("the screen did not open");
    return *screen;
  }
  // Types the amount into the bar and presses one of its buttons, through the window.
  void Enter(DebugCurrencyBar* bar, const std::string& amount, bool add) { Enter(bar->InputField, amount, add ? bar->BtnAdd : bar->BtnRemove); }
  void Enter(Torvane::Platform::UI::InputField* field, const std::string& amount, Button* button) {
    m.Press(field);
    field->SetText("");
    field->Type(amount);
    m.Press(button);
  }
  void Step(Dropdown* dropdown, int times) {
    for (int i = 0; i < times; ++i) m.Press(ChildOf<Button>(dropdown->Object(), "Next"));
  }
  bool Until(const std::function<bool()>& done) { return client.threads.PumpUntil(done); }
  // The screen's close button leads back.
  void ExpectCloses(ViewType type, Button* close) {
    m.Press(close);
    m.Frames(2);
    EXPECT_FALSE(m.views.IsShown(type));
  }
};

TEST(DebugMetaScreens, ADevelopersCurrencyChestAndCrateButtonsChangeTheServersProfile) {
  const fs::path dir = Torvane::MetaTests::TempFolder("debug-meta-currencies");
  {
    DevBench b(dir, true);
    bool opened = false;
    DebugMetaCurrenciesView::OpenAllCrates = [&](std::function<void()>) { opened = true; };
    auto& s = b.Open<DebugMetaCurrenciesView>(ViewType::Menu_DebugMetaCurrenciesScreen);
    const auto start = b.Server();
    EXPECT_EQ(s.gemsBar->Label->Text(), std::to_string(start->Gems));

    // Every bar adds and removes its own currency; the bar shows the server's answer.
    struct Case {
      DebugCurrencyBar* bar;
      std::int32_t W::PlayerMeta::*member;
    };
    for (const Case& c : {Case{s.gemsBar, &W::PlayerMeta::Gems}, Case{s.goldBar, &W::PlayerMeta::Gold},
                          Case{s.experienceBar, &W::PlayerMeta::Experience}, Case{s.hammerBar, &W::PlayerMeta::Hammers},
                          Case{s.battlePointsBar, &W::PlayerMeta::BattlePoints}, Case{s.tribalPointsBar, &W::PlayerMeta::TribalCoins},
                          Case{s.eloRatingBar, &W::PlayerMeta::EloRating}}) {
      const std::int32_t before = (*b.Server()).*c.member;
      b.Enter(c.bar, "250", true);
      ASSERT_TRUE(b.Until([&] { return c.bar->Label->Text() == std::to_string(before + 250); })) << c.bar->Object().Name();
      b.Enter(c.bar, "40", false);
      ASSERT_TRUE(b.Until([&] { return c.bar->Label->Text() == std::to_string(before + 210); })) << c.bar->Object().Name();
      EXPECT_EQ((*b.Server()).*c.member, before + 210) << c.bar->Object().Name();
    }
    // The rating's remove sends the amount negated: minus five removed adds five. Text that is
    // not a whole number sends nothing.
    const std::int32_t elo = b.Server()->EloRating;
    b.Enter(s.eloRatingBar, "-5", false);
    ASSERT_TRUE(b.Until([&] { return s.eloRatingBar->Label->Text() == std::to_string(elo + 5); }));
    const std::int32_t gems = b.Server()->Gems;
    for (const char* typed : {"12x", "", "3.5", "99999999999"}) b.Enter(s.gemsBar, typed, true);
    EXPECT_EQ(b.Server()->Gems, gems);

    // Chests: the chosen kind in each of the four slots, then the next of the sequence goes to
    // the pending chests, and the pending-chest button opens their popup.
    EXPECT_EQ(s.chestDropdown->Options().front(), "BattleChest");
    EXPECT_EQ(s.chestDropdown->Options().size(), 6u);
    EXPECT_EQ(ChildOf<Torvane::Platform::UI::Label>(s.chestDropdown->Object(), "Caption")->Text(), "BattleChest");
    b.m.Press(s.openExtraChestButton);
    EXPECT_EQ(b.m.Toasted(b.toasts), std::vector<std::string>{"there is no pending chest"});
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_PendingChestPopup));
    // The arrows wrap: back from the first kind is the last.
    b.m.Press(ChildOf<Button>(s.chestDropdown->Object(), "Prev"));
    EXPECT_EQ(s.chestTypes.at(static_cast<std::size_t>(s.chestDropdown->Value())), ChestType::TutorialChest2);
    b.Step(s.chestDropdown, 2);
    EXPECT_EQ(s.chestTypes.at(static_cast<std::size_t>(s.chestDropdown->Value())), ChestType::GreatChest);
    for (int slot = 0; slot < 4; ++slot) {
      b.m.Press(s.chestAddButton);
      ASSERT_TRUE(b.Until([&] { return b.m.profile.ChestPool->GetChestAtIndex(slot)->Type == ChestType::GreatChest; })) << slot;
    }
    const auto index = b.m.profile.ChestPool->SequenceIndex.Get();
    b.m.Press(s.nextChestAddButton);
    ASSERT_TRUE(b.Until([&] { return b.m.profile.ChestPool->PendingChests.Count() == 1; }));
    EXPECT_EQ(s.chestIndex->Text(), std::to_string(index + 1));
    EXPECT_EQ(b.Server()->Chests->PendingChests.Count(), 1);
    EXPECT_NE(s.chestPoolView->Text().find("4: GreatChest"), std::string::npos) << s.chestPoolView->Text();
    b.m.Frames(4);
    b.m.ExpectMatchesStored("debug-meta-currencies");
    b.m.Press(s.openExtraChestButton);
    b.m.Frames(2);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Popup_PendingChestPopup));
    b.m.views.Hide(ViewType::Popup_PendingChestPopup, nullptr);
    b.m.Frames(2);
    ASSERT_TRUE(b.m.views.IsShown(ViewType::Menu_DebugMetaCurrenciesScreen));

    // Crates: each press adds one of the chosen kind (MegaTrove at first) that the server made,
    // and the profile takes the server's; add-and-open then opens them all.
    EXPECT_EQ(s.cratesTypes.at(static_cast<std::size_t>(s.crateDropdown->Value())), CrateTypeEnum::MegaTrove);
    b.m.Press(s.crateAddButton);
    ASSERT_TRUE(b.Until([&] { return b.m.profile.CratePool->Values.size() == 1; }));
    b.Step(s.crateDropdown, 2);
    b.m.Press(s.crateAddButton);
    ASSERT_TRUE(b.Until([&] { return b.m.profile.CratePool->Values.size() == 2; }));
    const auto crates = b.Server()->Crates->Values;
    ASSERT_EQ(crates.size(), 2u);
    EXPECT_NE(crates[0]->Id, crates[1]->Id);
    EXPECT_EQ(crates[0]->CrateType, CrateTypeEnum::MegaTrove);
    EXPECT_EQ(crates[1]->CrateType, CrateTypeEnum::LegendaryTrove);
    EXPECT_EQ(b.m.profile.CratePool->Values[1]->Id, crates[1]->Id);
    EXPECT_FALSE(opened);
    b.m.Press(s.crateAddAndOpenButton);
    ASSERT_TRUE(b.Until([&] { return opened; }));
    EXPECT_EQ(b.m.profile.CratePool->Values.size(), 3u);
    DebugMetaCurrenciesView::OpenAllCrates = nullptr;
    b.ExpectCloses(ViewType::Menu_DebugMetaCurrenciesScreen, s.ButtonClose);
  }
  {
    // An ordinary account: the server refuses, its reason shows as a toast, nothing changes.
    DevBench b(dir / "plain", false);
    auto& s = b.Open<DebugMetaCurrenciesView>(ViewType::Menu_DebugMetaCurrenciesScreen);
    const auto before = b.Server();
    b.Enter(s.gemsBar, "500", true);
    std::vector<std::string> toasted;
    ASSERT_TRUE(b.Until([&] {
      toasted = b.m.Toasted(b.toasts);
      return !toasted.empty();
    }));
    EXPECT_EQ(toasted.front(), "developer calls need the developer role");
    b.m.Press(s.chestAddButton);
    b.m.Press(s.crateAddButton);
    const auto after = b.Server();
    EXPECT_EQ(after->Gems, before->Gems);
    EXPECT_EQ(s.gemsBar->Label->Text(), std::to_string(before->Gems));
    EXPECT_EQ(after->Crates->Values.size(), before->Crates->Values.size());
    EXPECT_EQ(b.m.profile.CratePool->Values.size(), before->Crates->Values.size());
  }
  fs::remove_all(dir);
}

TEST(DebugMetaScreens, ADeckRowPicksItsCellsUnitAndStepsItsLevelOnTheServer) {
  const fs::path dir = Torvane::MetaTests::TempFolder("debug-meta-deck");
  {
    DevBench b(dir, true);
    // A light cell holding a unit its row does not offer (a siege unit) is reset to the first
    // option at bind.
    const auto units = b.presets.UnitsGameSettings.Get();
    UnitTypeEnum siege = UnitTypeEnum::None;
    for (UnitTypeEnum unit : units->UnitsTypeList())
      if (Torvane::Meta::Rules::DeckRules::GetSuitableDeckCellType(unit, *units) == DeckCellType::SiegeUnits) siege = unit;
    ASSERT_NE(siege, UnitTypeEnum::None);
    for (auto cell : {DeckCellType::LightUnits, DeckCellType::HeavyUnits, DeckCellType::FreeUnitType, DeckCellType::RangedUnits,
                      DeckCellType::SiegeUnits})
      b.m.profile.DeckUnits.Set(cell, UnitTypeEnum::None);
    b.m.profile.DeckUnits.Set(DeckCellType::LightUnits, siege);
    b.m.profile.DeckUnits.Set(DeckCellType::SiegeUnits, siege);
    auto& s = b.Open<DebugDeckView>(ViewType::Menu_DebugDeckScreen);
    DebugDeckRowView* light = s.lightUnits;
    EXPECT_EQ(light->cellTypeText->Text(), "LightUnits");
    EXPECT_EQ(s.freeUnits->cellTypeText->Text(), "FreeUnitType");
    EXPECT_EQ(light->currentUnitType, UnitTypeEnum::None);
    EXPECT_EQ(b.m.profile.DeckUnits.Get(DeckCellType::LightUnits), UnitTypeEnum::None);
    EXPECT_EQ(s.siegeUnits->currentUnitType, siege);
    // The rows offer None first, then only their cell's units; the free cell every unit.
    EXPECT_EQ(light->unitsTypes.front(), UnitTypeEnum::None);
    EXPECT_EQ(std::count(light->unitsTypes.begin(), light->unitsTypes.end(), siege), 0);
    EXPECT_GT(s.freeUnits->unitsTypes.size(), s.siegeUnits->unitsTypes.size() + light->unitsTypes.size());

    // With None both level buttons send nothing (a call would show the waiting view).
    b.m.Press(light->plus);
    b.m.Press(light->minus);
    b.m.Frames(2);
    EXPECT_EQ(b.m.Shown<Torvane::Quarn::View::Menus::NetworkInteractionView>(), nullptr);

    // The next unit: the device's deck takes it, its level shows one higher than stored.
    b.Step(light->unitsDropdown, 1);
    const UnitTypeEnum unit = light->unitsTypes.at(1);
    EXPECT_EQ(light->currentUnitType, unit);
    EXPECT_EQ(b.m.profile.DeckUnits.Get(DeckCellType::LightUnits), unit);
    const std::int32_t level = b.Server()->UnitsLevels->GetLevelUnit(unit);
    EXPECT_EQ(light->levelText->Text(), std::to_string(level + 1));
    b.m.Press(light->plus);
    ASSERT_TRUE(b.Until([&] { return light->levelText->Text() == std::to_string(level + 2); }));
    EXPECT_EQ(b.Server()->UnitsLevels->GetLevelUnit(unit), level + 1);
    b.m.Frames(4);
    b.m.ExpectMatchesStored("debug-meta-deck");
    b.m.Press(light->minus);
    ASSERT_TRUE(b.Until([&] { return light->levelText->Text() == std::to_string(level + 1); }));
    EXPECT_EQ(b.Server()->UnitsLevels->GetLevelUnit(unit), level);

    // The ends: at 19 plus sends nothing, at 0 minus sends nothing.
    for (std::int32_t end : {DebugDeckRowView::kTopLevel, 0}) {
      auto set = std::make_shared<W::SetUnitLevelRequest>();
      set->UnitType = unit;
      set->Level = end;
      b.m.profile.Sync(b.client.Call<W::SetUnitLevelResponse>("SetUnitLevel", set).reply->PlayerMeta);
      light->UpdateTextLevel();
      EXPECT_EQ(light->levelText->Text(), std::to_string(end + 1));
      b.m.Press(end == 0 ? light->minus : light->plus);
      b.m.Frames(2);
      EXPECT_EQ(b.m.Shown<Torvane::Quarn::View::Menus::NetworkInteractionView>(), nullptr);
      EXPECT_EQ(b.Server()->UnitsLevels->GetLevelUnit(unit), end);
    }
    b.ExpectCloses(ViewType::Menu_DebugDeckScreen, s.ButtonClose);
  }
  {
    // An ordinary account: the waiting view reports the refusal and the level stays.
    DevBench b(dir / "plain", false);
    for (auto cell : {DeckCellType::LightUnits, DeckCellType::HeavyUnits, DeckCellType::FreeUnitType, DeckCellType::RangedUnits,
                      DeckCellType::SiegeUnits})
      b.m.profile.DeckUnits.Set(cell, UnitTypeEnum::None);
    auto& s = b.Open<DebugDeckView>(ViewType::Menu_DebugDeckScreen);
    b.Step(s.freeUnits->unitsDropdown, 2);
    const UnitTypeEnum unit = s.freeUnits->currentUnitType;
    ASSERT_NE(unit, UnitTypeEnum::None);
    const std::int32_t level = b.Server()->UnitsLevels->GetLevelUnit(unit);
    b.m.Press(s.freeUnits->plus);
    EXPECT_EQ(b.Server()->UnitsLevels->GetLevelUnit(unit), level);
    EXPECT_EQ(s.freeUnits->levelText->Text(), std::to_string(level + 1));
  }
  fs::remove_all(dir);
}

TEST(DebugMetaScreens, TheUnitLevelsTestPrintsTheServersStoredLevelsOrItsRefusal) {
  using Torvane::Quarn::View::DebugView::UnitsUpgrade;
  const fs::path dir = Torvane::MetaTests::TempFolder("debug-units-upgrade");
  {
    DevBench b(dir, true);
    auto& s = b.Open<UnitsUpgrade>(ViewType::Menu_UnitsUpgrade, ViewModel::Value(true));
    const auto units = b.presets.UnitsGameSettings.Get()->UnitsTypeList();
    ASSERT_GE(units.size(), 2u);
    EXPECT_EQ(s.GameSettingsDropdown->Options().size(), units.size());
    EXPECT_EQ(s.SelectedUnit.Get(), units[0]);
    EXPECT_EQ(s.ResultLabel->Text(), UnitsUpgrade::GenerateUnitsDescription(*b.Server()->UnitsLevels));
    b.Step(s.GameSettingsDropdown, 1);
    const UnitTypeEnum unit = units[1];
    EXPECT_EQ(s.SelectedUnit.Get(), unit);

    // Up and down through the developer call: the label lists the answer's stored levels.
    const std::int32_t level = b.Server()->UnitsLevels->GetLevelUnit(unit);
    b.m.Press(s.buttonUpUnit);
    EXPECT_EQ(s.ResultLabel->Text(), "Running api");
    ASSERT_TRUE(b.Until([&] { return s.ResultLabel->Text() != "Running api"; }));
    const auto up = b.Server()->UnitsLevels;
    EXPECT_EQ(up->GetLevelUnit(unit), level + 1);
    EXPECT_EQ(s.ResultLabel->Text(), UnitsUpgrade::GenerateUnitsDescription(*up));
    EXPECT_NE(s.ResultLabel->Text().find(std::string(Common::IO::Serialize::EnumName(unit)) + " - " + std::to_string(level + 1) + "\n"),
              std::string::npos);
    b.m.Frames(2);
    b.m.ExpectMatchesStored("debug-units-upgrade");
    b.m.Press(s.buttonDownUnit);
    ASSERT_TRUE(b.Until([&] { return s.ResultLabel->Text() != "Running api"; }));
    EXPECT_EQ(b.Server()->UnitsLevels->GetLevelUnit(unit), level);
    // The ordinary upgrade: the server's answer or its refusal (a new player pays for it).
    b.m.Press(s.buttonUpUnitNotDebug);
    ASSERT_TRUE(b.Until([&] { return s.ResultLabel->Text() != "Running api"; }));
    const auto after = b.Server()->UnitsLevels;
    if (s.ResultLabel->Text().find(" - ") != std::string::npos) {
      EXPECT_EQ(s.ResultLabel->Text(), UnitsUpgrade::GenerateUnitsDescription(*after));
    } else {
      EXPECT_EQ(after->GetLevelUnit(unit), level) << s.ResultLabel->Text();
    }
    // The choice stays with the view across binds.
    b.m.views.OnBack();
    b.m.Frames(2);
    auto& again = b.Open<UnitsUpgrade>(ViewType::Menu_UnitsUpgrade, ViewModel::Value(true));
    EXPECT_EQ(again.GameSettingsDropdown->Options()[static_cast<std::size_t>(again.GameSettingsDropdown->Value())],
              std::string(Common::IO::Serialize::EnumName(again.SelectedUnit.Get())));
    b.ExpectCloses(ViewType::Menu_UnitsUpgrade, again.ButtonClose);
  }
  {
    DevBench b(dir / "plain", false);
    auto& s = b.Open<UnitsUpgrade>(ViewType::Menu_UnitsUpgrade, ViewModel::Value(true));
    b.m.Press(s.buttonUpUnit);
    ASSERT_TRUE(b.Until([&] { return s.ResultLabel->Text() != "Running api"; }));
    EXPECT_EQ(s.ResultLabel->Text(), "MisbehaveError\ndeveloper calls need the developer role");
  }
  fs::remove_all(dir);
}

TEST(DebugMetaScreens, TheBuildingsTestUnlocksTheCampaignAndPrintsTheBuildings) {
  using Torvane::Quarn::View::MetaBuildingUpgrade;
  const fs::path dir = Torvane::MetaTests::TempFolder("debug-buildings-upgrade");
  {
    DevBench b(dir, true);
    auto& s = b.Open<MetaBuildingUpgrade>(ViewType::Menu_MetaBuildingsUpgrade, ViewModel::Value(true));
    // Sixteen unlocks at once; each that unlocked goes into the profile.
    const auto before = b.Server()->UnlockContents.Count();
    b.m.Press(s.buttonUpgradeCompaign);
    ASSERT_TRUE(b.Until([&] { return b.m.profile.PlayerMeta.Get()->UnlockContents.Count() == 16; }));
    EXPECT_EQ(b.Server()->UnlockContents.Count(), 16);
    EXPECT_LE(before, 16);
    // Again: every answer is Failed and the profile is left as it is.
    int syncs = 0;
    b.m.profile.ProfileEvents.AddListener([&](const auto& type, const auto&) {
      if (type == Torvane::Core::Adapters::ProfileEventType::SyncCompleted) ++syncs;
    });
    b.m.Press(s.buttonUpgradeCompaign);
    b.Server();
    b.m.Frames(2);
    EXPECT_EQ(syncs, 0);

    b.m.Press(s.buttonCheckTasks);
    ASSERT_TRUE(b.Until([&] { return !s.ResultLabel->Text().empty(); }));
    const auto synced = b.Server();
    const auto& buildings = synced->MetaBuildings;
    EXPECT_EQ(s.ResultLabel->Text(), "CheckMetaTimersResponse ok\nfortressLevel " + std::to_string(buildings->Fortress->Level) +
                                         " harbourLevel " + std::to_string(buildings->Harbor->Level) + " shipLevel " +
                                         std::to_string(buildings->Ship->Level));
    b.m.Frames(2);
    b.m.ExpectMatchesStored("debug-buildings-upgrade");

    // Each upgrade prints the answer's buildings, or the waiting view reports the refusal.
    auto refused = [&] {
      auto* waiting = b.m.Shown<Torvane::Quarn::View::Menus::NetworkInteractionView>();
      return waiting != nullptr && waiting->Model() != nullptr && waiting->Model()->ServerError.has_value();
    };
    for (Button* upgrade : {s.buttonUpgradeForstress, s.buttonUpgradeHarbor, s.buttonUpgradeShip}) {
      b.m.Press(upgrade);
      EXPECT_EQ(s.ResultLabel->Text(), "Running api");
      ASSERT_TRUE(b.Until([&] { return s.ResultLabel->Text() != "Running api" || refused(); }));
      if (refused()) {
        b.m.views.Hide(ViewType::Common_NetworkInteraction, nullptr);
        b.m.Frames(2);
      } else {
        EXPECT_NE(s.ResultLabel->Text().find("\"Fortress\""), std::string::npos) << s.ResultLabel->Text();
        EXPECT_NE(s.ResultLabel->Text().find("$type"), std::string::npos);
      }
      s.ResultLabel->SetText("");
    }
    b.ExpectCloses(ViewType::Menu_MetaBuildingsUpgrade, s.ButtonClose);
  }
  {
    // An ordinary account: the unlocks are refused and nothing unlocks.
    DevBench b(dir / "plain", false);
    auto& s = b.Open<MetaBuildingUpgrade>(ViewType::Menu_MetaBuildingsUpgrade, ViewModel::Value(true));
    const auto before = b.Server()->UnlockContents.Count();
    b.m.Press(s.buttonUpgradeCompaign);
    b.m.Frames(2);
    EXPECT_EQ(b.Server()->UnlockContents.Count(), before);
  }
  fs::remove_all(dir);
}

TEST(DebugMetaScreens, TheRaidsScreensBarsChangeShardsAndRaidUnitsOnTheServer) {
  using Torvane::Quarn::View::Debug::DebugMetaRaidsView;
  using Torvane::Quarn::View::Debug::DebugUnitShardBarView;
  const fs::path dir = Torvane::MetaTests::TempFolder("debug-meta-raids");
  auto chosen = [](DebugUnitShardBarView* bar) { return bar->unitsTypes.at(static_cast<std::size_t>(bar->unitTypeDropdown->Value())); };
  {
    DevBench b(dir, true);
    auto& s = b.Open<DebugMetaRaidsView>(ViewType::Menu_DebugMetaRaidsScreen);
    auto enter = [&](DebugUnitShardBarView* bar, const std::string& amount, bool add) {
      b.Enter(bar->incField, amount, add ? bar->addButton : bar->removeButton);
    };
    // The grids start with the types the profile holds; each bar offers its groups' units,
    // Adept chosen where offered; the raid level runs 0 to 19.
    EXPECT_EQ(static_cast<std::size_t>(s.shardsUnits->Count()), b.m.profile.ShardsUnits->GetExistTypes().size());
    ASSERT_FALSE(s.unitShards->unitsTypes.empty());
    ASSERT_FALSE(s.championShards->unitsTypes.empty());
    EXPECT_EQ(std::count(s.championShards->unitsTypes.begin(), s.championShards->unitsTypes.end(), UnitTypeEnum::None), 0);
    if (std::count(s.unitShards->unitsTypes.begin(), s.unitShards->unitsTypes.end(), UnitTypeEnum::Adept) > 0) {
      EXPECT_EQ(chosen(s.unitShards), UnitTypeEnum::Adept);
    }
    EXPECT_EQ(s.armyUnitLevelDropdown->Options().size(), 20u);
    EXPECT_EQ(s.armyUnitLevelDropdown->Options().back(), "19");

    // Unit shards of a type the player has none of: a card appears with the count; more than
    // there are is refused and changes nothing; taking them all removes the card.
    for (int i = 0; b.m.profile.ShardsUnits->Contains(chosen(s.unitShards)) && i < 40; ++i) b.Step(s.unitShards->unitTypeDropdown, 1);
    const UnitTypeEnum unit = chosen(s.unitShards);
    ASSERT_FALSE(b.m.profile.ShardsUnits->Contains(unit));
    enter(s.unitShards, "3", true);
    ASSERT_TRUE(b.Until([&] { return s.unitsListView->ViewOf(unit) != nullptr; }));
    EXPECT_EQ(s.unitsListView->ViewOf(unit)->countLabel->Text(), "3");
    EXPECT_EQ(b.Server()->UnitShards->Get(unit), 3);
    enter(s.unitShards, "4", false);
    b.Server();
    EXPECT_EQ(b.m.profile.ShardsUnits->Get(unit), 3);
    enter(s.unitShards, "3", false);
    ASSERT_TRUE(b.Until([&] { return s.unitsListView->ViewOf(unit) == nullptr; }));
    EXPECT_EQ(b.Server()->UnitShards->Get(unit), 0);

    // Champion shards: some taken keeps the card with the rest.
    const UnitTypeEnum champion = chosen(s.championShards);
    const std::int32_t held = b.m.profile.ShardsChampions->Get(champion);
    enter(s.championShards, "5", true);
    ASSERT_TRUE(b.Until([&] { return b.m.profile.ShardsChampions->Get(champion) == held + 5; }));
    enter(s.championShards, "2", false);
    ASSERT_TRUE(b.Until([&] { return b.m.profile.ShardsChampions->Get(champion) == held + 3; }));
    ASSERT_NE(s.championListView->ViewOf(champion), nullptr);
    EXPECT_EQ(s.championListView->ViewOf(champion)->countLabel->Text(), std::to_string(held + 3));
    EXPECT_EQ(b.Server()->ChampionShards->Get(champion), held + 3);

    // Raid units of the chosen type at the chosen level: two added, shown as cards.
    b.Step(s.armyUnitLevelDropdown, 3);
    const UnitTypeEnum raider = chosen(s.raidsArmy);
    const int before = b.m.profile.RaidUnitsPool->Units.Count();
    enter(s.raidsArmy, "2", true);
    ASSERT_TRUE(b.Until([&] { return b.m.profile.RaidUnitsPool->Units.Count() == before + 2; }));
    const auto added = b.m.profile.RaidUnitsPool->Units.Get(before);
    EXPECT_EQ(added->TypeUnit, raider);
    EXPECT_EQ(added->Level, 3);
    ASSERT_NE(s.raidsArmyView->ViewOf(added), nullptr);
    EXPECT_EQ(s.raidsArmyView->ViewOf(added)->label->Text(), "LVL: 3");
    EXPECT_EQ(b.Server()->RaidUnits->Units.Count(), before + 2);
    b.m.Frames(4);
    b.m.ExpectMatchesStored("debug-meta-raids");
    // None of another level to take, and 0 to add: empty lists, the server's pool answered.
    b.Step(s.armyUnitLevelDropdown, 1);
    enter(s.raidsArmy, "5", false);
    enter(s.raidsArmy, "0", true);
    EXPECT_EQ(b.Server()->RaidUnits->Units.Count(), before + 2);
    EXPECT_TRUE(b.m.Toasted(b.toasts).empty());
    // At level 3 again: five asked, the two there taken.
    b.Step(s.armyUnitLevelDropdown, 19);
    enter(s.raidsArmy, "5", false);
    ASSERT_TRUE(b.Until([&] { return b.m.profile.RaidUnitsPool->Units.Count() == before; }));
    EXPECT_EQ(b.Server()->RaidUnits->Units.Count(), before);
    b.ExpectCloses(ViewType::Menu_DebugMetaRaidsScreen, s.ButtonClose);
  }
  {
    // An ordinary account: refused with the server's reason, nothing changes.
    DevBench b(dir / "plain", false);
    auto& s = b.Open<DebugMetaRaidsView>(ViewType::Menu_DebugMetaRaidsScreen);
    const UnitTypeEnum unit = chosen(s.unitShards);
    const std::int32_t held = b.m.profile.ShardsUnits->Get(unit);
    b.Enter(s.unitShards->incField, "3", s.unitShards->addButton);
    std::vector<std::string> toasted;
    ASSERT_TRUE(b.Until([&] {
      toasted = b.m.Toasted(b.toasts);
      return !toasted.empty();
    }));
    EXPECT_EQ(toasted.front(), "developer calls need the developer role");
    EXPECT_EQ(b.m.profile.ShardsUnits->Get(unit), held);
    EXPECT_EQ(b.Server()->UnitShards->Get(unit), held);
  }
  fs::remove_all(dir);
}

TEST(DebugMetaScreens, TheLeaderboardTestReadsItsChoicesAndTheServerRefusesAResultOfNoIssuedBattle) {
  using Torvane::Quarn::View::TestLeaderboardsScreen;
  const fs::path dir = Torvane::MetaTests::TempFolder("debug-leaderboards");
  {
    DevBench b(dir, true);
    auto& s = b.Open<TestLeaderboardsScreen>(ViewType::Menu_TestLeaderboardsScreen);
    EXPECT_EQ(std::count(s.DropdownTribes->Options().begin(), s.DropdownTribes->Options().end(), "Non"), 0);
    EXPECT_EQ(s.DropdownTypeGame->Options().front(), "Singleplayer");
    EXPECT_EQ(s.DropdownTime->Options(), (std::vector<std::string>{"Monthly", "Total"}));
    b.Step(s.DropdownTribes, 2);
    b.Step(s.DropdownTypeGame, 1);
    b.Step(s.DropdownTime, 1);
    b.m.Press(s.ButtonGet);
    const auto read = s.GetLeaderboard();
    ASSERT_TRUE(read.Tribe && read.GameType && read.Time);
    EXPECT_EQ(std::string(Common::IO::Serialize::EnumName(*read.Tribe)), s.DropdownTribes->Options()[2]);
    EXPECT_EQ(*read.GameType, Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::Multiplayer);
    EXPECT_EQ(*read.Time, Torvane::Meta::Rules::LeaderboardsTimeFrequencyType::Total);
    EXPECT_EQ(s.ResultLabel->Text(), "");
    b.m.Frames(2);
    b.m.ExpectMatchesStored("debug-leaderboards");

    // A result of a battle the server never issued: refused, and the refusal is written into the
    // label (no waiting overlay, whose only answer would be a retry refused again).
    const auto before = b.Server();
    b.m.Press(s.ButtonSet);
    ASSERT_TRUE(b.Until([&] { return !s.ResultLabel->Text().empty(); }));
    EXPECT_EQ(s.ResultLabel->Text().rfind("MisbehaveError\n", 0), 0u) << s.ResultLabel->Text();
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Common_NetworkInteraction));
    EXPECT_EQ(b.Server()->Gold, before->Gold);
    b.ExpectCloses(ViewType::Menu_TestLeaderboardsScreen, s.ButtonClose);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MenusTests
