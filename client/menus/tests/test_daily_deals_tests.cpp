// The developers' daily-deals test popup through the window against the real meta server
// process: generate lists the server's fresh free deal and deals in order as the shop's deal
// items, two quick presses list both answers, an ordinary account is refused and the list stays
// empty, and close hides the popup; the stored frame of a fixed list.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "menus/ChestIconHolder.h"
#include "menus/TestDailyDealsPopupView.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_wire/AccountRecords.h"
#include "model/settings/SettingsLoader.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/view/Views.h"

namespace MenusTests {
namespace {

using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::View::Menus::TestDailyDealsPopupView;
namespace W = Torvane::Api::Wire;
namespace fs = std::filesystem;

// A meta server with one signed-in account (a developer or not), the menus on its client.
struct DealsBench {
  Torvane::MetaTests::ServerProcess process;
  Torvane::MetaTests::TestClient client;
  Torvane::Core::Adapters::PresetsHolder presets;
  Torvane::Core::Adapters::DeckAdapter deck;
  MenuBench m;
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  Torvane::Quarn::View::Popups::PopupContext::Scope popups{nullptr, icons.get()};
  Torvane::Quarn::View::Menus::RewardIconSet installed{*icons};

  DealsBench(const fs::path& folder, bool developer) : process(folder / "data", {}), client(process.Url()) {
    if (!client.SignIn()) throw std::runtime_error("no sign-in");
    if (developer && process.RunCommand({"--grant-developer", client.host.userId.ToString()}) != 0) throw std::runtime_error("no grant");
    auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
    presets.UnitsGameSettings.Set(game->UnitSettings);
    m.services.Presets = &presets;
    m.services.MetaServer = &client.api;
    deck.presets = &presets;
    deck.profile = &m.profile;
    m.services.Deck = &deck;
    // The unit cards' class icons read the units settings through the popups' presets.
    Torvane::Quarn::View::Popups::PopupContext::InstallMeta(nullptr, &presets);
  }
  ~DealsBench() {
    m.views.GetViewManager().HideAll();
    Torvane::Quarn::View::Popups::PopupContext::InstallMeta(nullptr, nullptr);
  }

  // Opened as the developer screen opens it: the menu state, the popup layer, in the history.
  TestDailyDealsPopupView& Open() {
    m.ShowMainMenu();
    m.views.Show(ViewType::Popup_TestDailyDealsPopup, ViewModel::Value(&m.menu), ViewLayer::Popups, true);
    m.Frames(2);
    auto* popup = m.Shown<TestDailyDealsPopupView>();
    if (popup == nullptr) throw std::runtime_error("the popup did not open");
    return *popup;
  }
  // The deals of the account's profile on the server (the test call stores what it draws). The
  // client's calls are answered in order, so every earlier answer has arrived when this one has.
  std::vector<std::string> ServerDeals() {
    auto meta = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData;
    std::vector<std::string> ids{meta->DailyDeals->FreeDeal->Id.ToString()};
    for (const auto& deal : meta->DailyDeals->Deals) ids.push_back(deal->Id.ToString());
    return ids;
  }
};

std::vector<std::string> Listed(const TestDailyDealsPopupView& popup) {
  std::vector<std::string> ids;
  for (int i = 0; i < popup.testDailyDeals->Count(); ++i) ids.push_back((*popup.testDailyDeals)[i]->Id.ToString());
  return ids;
}

TEST(TestDailyDealsPopup, GenerateListsTheServersFreshFreeDealThenItsDealsAndTwoPressesListBothAnswers) {
  const fs::path dir = Torvane::MetaTests::TempFolder("test-daily-deals");
  {
    DealsBench b(dir, true);
    auto& popup = b.Open();
    EXPECT_EQ(popup.testDailyDeals->Count(), 0);
    b.m.Press(popup.generateButton);
    ASSERT_TRUE(b.client.threads.PumpUntil([&] { return popup.testDailyDeals->Count() > 0; }));
    const std::vector<std::string> first = Listed(popup);
    EXPECT_EQ(first, b.ServerDeals());
    EXPECT_GE(first.size(), 2u);

    // Each press empties the list only before its own request.
    b.m.Press(popup.generateButton);
    b.m.Press(popup.generateButton);
    const std::vector<std::string> second = b.ServerDeals();
    std::vector<std::string> both = Listed(popup);
    ASSERT_EQ(both.size(), 2 * first.size());
    // The second answer is the one the server kept.
    EXPECT_EQ(std::vector<std::string>(both.begin() + static_cast<long>(first.size()), both.end()), second);

    b.m.Press(popup.closeButton);
    b.m.Frames(2);
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_TestDailyDealsPopup));
  }
  fs::remove_all(dir);
}

// The server draws its deals at random: the frame is of a fixed list (a free deal, two paid ones,
// one of them bought) as the shop's items show them.
TEST(TestDailyDealsPopup, StoredFrame) {
  const fs::path dir = Torvane::MetaTests::TempFolder("test-daily-deals-frame");
  {
    DealsBench b(dir, true);
    auto& popup = b.Open();
    struct Deal {
      std::int32_t gold;
      std::int32_t gems;
      bool bought;
    };
    for (const Deal& d : {Deal{50, 0, false}, Deal{300, 20, false}, Deal{120, 8, true}}) {
      auto deal = std::make_shared<Torvane::CommonsEntity::MetaGame::DailyDeals::DailyDealsEntityItem>();
      deal->Reward->Gold = d.gold;
      deal->PriceDeal->Gems = d.gems;
      deal->IsBought = d.bought;
      popup.testDailyDeals->Add(deal);
    }
    b.m.Frames(2);
    b.m.ExpectMatchesStored("test-daily-deals-popup");
  }
  fs::remove_all(dir);
}

TEST(TestDailyDealsPopup, TheServerRefusesAnOrdinaryAccountAndTheListStaysEmpty) {
  const fs::path dir = Torvane::MetaTests::TempFolder("test-daily-deals-refused");
  {
    DealsBench b(dir, false);
    const std::vector<std::string> before = b.ServerDeals();
    auto& popup = b.Open();
    b.m.Press(popup.generateButton);
    EXPECT_EQ(b.ServerDeals(), before);
    b.m.Frames(1);
    EXPECT_EQ(popup.testDailyDeals->Count(), 0);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Popup_TestDailyDealsPopup));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MenusTests
