// The developer's land popup on the real views and templates: its opening from the Lands page
// (a developer only, behind the raids' tutorial lock), the lands grid, the found lands with
// their case-blind filter and a new search replacing the old list, the choosers, and its land
// calls answered by the real meta server process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "menu_tutorial/TutorialLock.h"
#include "menus/DebugLandPopup.h"
#include "menus/LandsScreenUiView.h"
#include "menus/MainMenuController.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/InputField.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

using Torvane::CommonsEntity::Lands::FindLandsForAttackResultItem;
using Torvane::CommonsEntity::Lands::FindRaidLandsForAttackResult;
using Torvane::CommonsEntity::MetaGame::PlayerLand;
using Torvane::CommonsEntity::MetaGame::PlayerLands;
using Torvane::Core::Adapters::MenuScreen;
using Torvane::Core::Tutorial::TutorialLock;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Quarn::View::MainMenuController;
using Torvane::Quarn::View::Popup::LandDebugGamePopup;
using Position = Torvane::CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
using Status = Torvane::CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;

// The main menu on the Lands page with the lands adapter, its toasts and the tutorial locks.
struct LandDebugBench {
  LandDebugBench() {
    presets.Load();
    lands.Load();
    lands.presets = &presets;
    lands.profile = &m.profile;
    lands.views = &m.views;
    m.services.Lands = &lands;
    m.services.Presets = &presets;
    m.menu.CurrentMenuScreen.Set(MenuScreen::Land);
    TutorialLock::Context::Current() = {&m.profile, &m.menu, &m.views};
  }
  ~LandDebugBench() { TutorialLock::Context::Current() = {}; }
  Torvane::Quarn::View::Menus::LandsScreenUiView* OpenPage() {
    m.ShowMainMenu();
    m.Frames(2);
    auto* main = m.Shown<MainMenuController>();
    return main != nullptr ? main->landsScreenUiView : nullptr;
  }
  LandDebugGamePopup* ShowPopup() {
    m.views.Show(ViewType::Popup_LandDebugGamePopup, ViewModel::Value(true), ViewLayer::Popups, true);
    m.Frames(2);
    return m.Shown<LandDebugGamePopup>();
  }
  LoggedWarnings log;
  Torvane::Core::Adapters::PresetsHolder presets;
  Torvane::Core::Adapters::LandGameAdapter lands;
  MenuBench m;
  Torvane::Core::View::Toasts toasts{m.views, [this](std::int32_t key) { return m.texts.Api().Get(key); }, nullptr, nullptr};
};

std::vector<std::string> ListedPlayers(const LandDebugGamePopup& popup) {
  std::vector<std::string> players;
  for (const auto* item : popup.Items) players.push_back(item->Data->Player.ToString());
  return players;
}

FindRaidLandsForAttackResult Found(std::initializer_list<const char*> players) {
  FindRaidLandsForAttackResult result;
  int complexity = 3;
  for (const char* player : players) {
    auto item = std::make_shared<FindLandsForAttackResultItem>();
    item->Player = Torvane::CommonsEntity::CoreGame::PlayerId(std::string(player));
    item->Position = Position::Right;
    item->Complexity = complexity++;
    result.Lands.push_back(item);
  }
  return result;
}

TEST(LandDebugPopup, TheLandsPageOffersItToADeveloperOnceTheRaidsAreOpen) {
  {
    LandDebugBench b;
    auto* page = b.OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->asyncGameButton, nullptr);
    EXPECT_FALSE(page->asyncGameButton->Object().ActiveSelf()) << "an ordinary account has no such button";
  }
  LandDebugBench b;
  b.m.profile.PlayerMeta.Get()->IsDeveloper = true;
  auto* page = b.OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->asyncGameButton->Object().ActiveInHierarchy());
  b.m.Frames(40);  // the offline fetch's toast runs out
  b.m.Press(page->asyncGameButton);
  EXPECT_EQ(b.m.Toasted(b.toasts), std::vector<std::string>{"Win more battles to unlock raids."});
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_LandDebugGamePopup));
  b.m.profile.CompletedTutorial.Add(Torvane::Core::Tutorial::TutorialType::LandsIntroduction);
  b.m.Frames(40);
  b.m.ExpectMatchesStored("lands-page-developer");
  b.m.Press(page->asyncGameButton);
  b.m.Frames(2);
  auto* popup = b.m.Shown<LandDebugGamePopup>();
  ASSERT_NE(popup, nullptr);
  b.m.Press(popup->closeButton);
  b.m.Frames(1);
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_LandDebugGamePopup));
}

TEST(LandDebugPopup, ShowsTheLandsGridAndTheFoundLandsFilteredWithoutCase) {
  LandDebugBench b;
  b.OpenPage();
  b.m.Frames(60);  // the offline fetch's toast runs out
  auto* popup = b.ShowPopup();
  ASSERT_NE(popup, nullptr);
  // The grid: the land at Top as the server gave it, a place without a land as an empty one.
  auto lands = std::make_shared<PlayerLands>();
  auto top = std::make_shared<PlayerLand>();
  top->Position = Position::Top;
  top->Status = Status::Normal;
  top->LandInfo->Complexity = 7;
  top->LandInfo->DateStartAccumulationReward = Common::DateTime(2026, 3, 4, 5, 6, 7);
  lands->Lands.Set(Position::Top, top);
  popup->SetLand(lands);
  EXPECT_EQ(popup->DebugLands->T->LabelStatus->Text(), "Status Normal");
  EXPECT_EQ(popup->DebugLands->T->LabelComplexity->Text(), "Complexity 7");
  EXPECT_EQ(popup->DebugLands->T->LabelDateStart->Text(), "03/04/2026 05:06:07");
  EXPECT_EQ(popup->DebugLands->LB->LabelStatus->Text(), "Status None");
  EXPECT_EQ(popup->DebugLands->LB->LabelComplexity->Text(), "Complexity 0");

  popup->SetListFindGames(Found({"9F3A-ABcd-01", "77aa-0002", "abcd-ffff-03"}));
  b.m.Frames(1);
  ASSERT_EQ(popup->Items.size(), 3u);
  EXPECT_EQ(popup->Items[0]->PlayerIdLabel->ShownText(), "PlayerId: 9F3A-ABcd-01");
  EXPECT_EQ(popup->Items[0]->ComplexityLabel->ShownText(), "Complexity: 3");
  EXPECT_EQ(popup->Items[0]->PositionLabel->ShownText(), "Position: Right");
  b.m.ExpectMatchesStored("debug-land-popup");

  // The filter, typed through the window, ignores case.
  b.m.Press(popup->playerIdField);
  popup->playerIdField->Type("abCD");
  b.m.Frames(1);
  EXPECT_EQ(ListedPlayers(*popup), (std::vector<std::string>{"9F3A-ABcd-01", "abcd-ffff-03"}));
  EXPECT_EQ(popup->playerIdFieldText->Text(), "abCD");
  // A new search replaces the list (still filtered).
  popup->SetListFindGames(Found({"ABCD-0004", "0005"}));
  b.m.Frames(1);
  EXPECT_EQ(ListedPlayers(*popup), std::vector<std::string>{"ABCD-0004"});
  EXPECT_EQ(popup->parentFindGameItems->ChildCount(), 1);
  popup->playerIdField->SetText("");
  EXPECT_EQ(popup->Items.size(), 2u);

  // The choosers step over their members, wrapping.
  EXPECT_EQ(popup->positionDropdown->Text(), "Top");
  b.m.Press(popup->positionNext);
  EXPECT_EQ(popup->SelectedPosition(), Position::TopRight);
  b.m.Press(popup->positionPrevious);
  b.m.Press(popup->positionPrevious);
  EXPECT_EQ(popup->positionDropdown->Text(), "None");
  b.m.Press(popup->positionPrevious);
  EXPECT_EQ(popup->SelectedPosition(), Position::TopLeft);
  b.m.Press(popup->rankNext);
  EXPECT_NE(popup->rankLandDropdown->Text(), "None");
  // Without the system clipboard there is nothing to paste.
  EXPECT_FALSE(popup->pasteButton->Object().ActiveSelf());
}

// Against the real meta server: the player's lands reach the grid with the "True" toast, an
// unlock of a land not yet free is answered with its result's name, a search by rank fills the
// list and a search by a player without lands empties it.
TEST(LandDebugPopup, ItsLandCallsAreAnsweredByTheRealServer) {
  namespace fs = std::filesystem;
  const fs::path dir = Torvane::MetaTests::TempFolder("land-debug");
  {
    Torvane::MetaTests::ServerProcess process(dir / "data", {});
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    LandDebugBench b;
    b.lands.metaServerApi = &client.api;
    b.lands.synchronizedTime = &client.time;
    b.lands.toasts = &b.toasts;
    b.m.profile.Logined.Set(true);
    b.OpenPage();
    auto* popup = b.ShowPopup();
    ASSERT_NE(popup, nullptr);
    const auto pump = [&](const std::function<bool()>& done) {
      return client.threads.PumpUntil([&] {
        b.m.Frames(1);
        return done();
      });
    };
    b.m.Frames(60);  // the toasts of the opening run out
    b.m.Press(popup->getLandDataButton);
    ASSERT_TRUE(pump([&] { return popup->DebugLands->B->LabelStatus->Text() != ""; }));
    EXPECT_EQ(b.m.Toasted(b.toasts), std::vector<std::string>{"True"});
    for (auto* cell : {popup->DebugLands->LT, popup->DebugLands->T, popup->DebugLands->RB}) {
      EXPECT_TRUE(cell->LabelStatus->Text().starts_with("Status ")) << cell->LabelStatus->Text();
    }
    b.m.Frames(60);
    b.m.Press(popup->unlockButton);  // Top
    std::vector<std::string> said;
    ASSERT_TRUE(pump([&] {
      said = b.m.Toasted(b.toasts);
      return !said.empty();
    }));
    const std::vector<std::string> results{"None", "Ok", "UnLockLand", "EmptyLand", "LockLand", "AttackedLand", "DestroyedLand",
                                           "NoScrolls", "LowShipLevel"};
    EXPECT_NE(std::find(results.begin(), results.end(), said.front()), results.end()) << said.front();

    // Nobody else has lands on this server: the search by rank replaces the list with none.
    popup->SetListFindGames(Found({"a", "b"}));
    b.m.Press(popup->findGameButton);
    ASSERT_TRUE(pump([&] { return popup->Items.size() != 2; }));
    EXPECT_TRUE(popup->Items.empty());
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MenusTests
