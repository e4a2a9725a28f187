// The tribe selection screen on the real views and templates: the tiles the settings and the
// profile make, taps on them through the window, the default tribe and the purchase through a
// meta server whose answers the tests hold back and release, and the way back.
#include <gtest/gtest.h>

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "app/ILogger.h"
#include "app/Log.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "menus/FooterController.h"
#include "menus/TribeSelectionController.h"
#include "menus/TribeSelectionItemView.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/MetaServerApi.h"
#include "model/meta_types/GameQuests.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/MenuGameMode.h"
#include "platform_ui/RectTransform.h"

namespace MenusTests {
namespace {

namespace Api = Torvane::Api;
namespace Meta = Torvane::CommonsEntity::GameSettings::Meta;
using Torvane::CommonsEntity::CoreGame::TribesEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Quarn::View::GameModeEnum;
using Torvane::Quarn::View::TribeSelectionController;
using Torvane::Quarn::View::TribeSelectionItemView;
using Torvane::Quarn::View::Menus::FooterController;

// Network work waits until the test releases it; answers come back at once.
struct HeldThreads : Api::IMetaThreads {
  // Work waits here in the order it was queued. Between a press and Release a test can look at the
  // screen while its request is still out.
  std::deque<std::function<void()>> network;
  void RunNetwork(std::function<void()> work) override { network.push_back(std::move(work)); }
  // Runs inline, so work handed to the main thread during Release is finished when Release
  // returns, and the checks after it need no waiting.
  void RunInMain(std::function<void()> work) override { work(); }
  void Release() {
    // The queue is tested again after each piece of work, so work that queues more network work
    // has that run in the same call. With nothing queued this does nothing.
    while (!network.empty()) {
      // Taken out and popped before it runs, because the work may itself push to the queue.
      auto work = std::move(network.front());
      network.pop_front();
      work();
    }
  }
};
struct AnsweringTransport : Api::IMetaTransport {
  // One answer is used up per post, first in first out. A test must queue an answer for each post
  // it expects before it calls Release, since Post takes the front without looking whether there
  // is one.
  std::deque<Api::HttpAnswer> answers;
  // Both grow by one entry per post, so the same index in each belongs to the same request, and
  // their size is the number of requests sent.
  std::vector<std::string> paths, bodies;
  Api::HttpAnswer Post(const std::string& path, const std::string& body, const std::string&, const std::string& requestId) override {
    paths.push_back(path);
    bodies.push_back(body);
    Api::HttpAnswer answer = answers.front();
    answers.pop_front();
    // The id is made for each request and cannot be known when the test queues the answer, so it
    // is copied over at the moment of the post.
    answer.RequestId = requestId;
    return answer;
  }
};

// What the screen and the meta client log, kept for the checks.
struct Lines final : Torvane::Core::ILogger {
  std::vector<std::string> lines;
  // The logger registers itself for as long as it lives and is withdrawn in the destructor, so
  // there should be one at a time; the benches made inside the case loops each bring their own.
  Lines() { Torvane::Core::Log::InitLogger(this); }
  ~Lines() override { Torvane::Core::Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  // Warnings and errors go into one list without a mark of their level, so a check on a warning
  // relies on the text the line starts with.
  void Warning(const std::string& message) override { lines.push_back(message); }
  void Error(const std::string& message) override { lines.push_back(message); }
  // The prefix is what the tests look for when they check that nothing threw: Has("exception: ")
  // is false only if no exception was logged.
  void Exception(const std::exception& failure) override { lines.push_back(std::string("exception: ") + failure.what()); }
  bool Has(const std::string& start) const {
    for (const auto& line : lines) {
      // rfind with position 0 can match only at the start, so this is a prefix test:
      // "failBuyTribe: " finds a line beginning with it, but not one that has it further in.
      if (line.rfind(start, 0) == 0) return true;
    }
    return false;
  }
};

// Four tribes (Persians free, the others 1000 coins), the starting technologies' names and
// icons, 200 scrolls per bought tribe; a player with the Persians (selected) and the Japanese,
// 1500 tribal coins, logged in.
struct TribeBench {
  // Declared first so that it is made before the menus and destroyed after them, and hears what
  // they log while being built and torn down.
  Lines log;
  MenuBench m;
  Torvane::Core::Adapters::PresetsHolder presets;
  std::shared_ptr<Meta::MetaGameSettings> meta = std::make_shared<Meta::MetaGameSettings>();
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  // Held by pointer because it can be made only in the constructor body, once the icons have their
  // settings. Declared after the icons, it is destroyed before them.
  std::unique_ptr<Torvane::Quarn::View::Popups::PopupContext::Scope> popups;
  HeldThreads threads;
  std::shared_ptr<AnsweringTransport> transport = std::make_shared<AnsweringTransport>();
  // Takes the transport and the threads declared above; members are initialised in declaration
  // order, so it has to stay below both.
  Api::MetaServerApi api{transport, threads};

  TribeBench() {
    meta->MetaParameters = std::make_shared<Meta::MetaSettingsParametersEntity>();
    meta->MetaParameters->ScrollsPerBuyTribe = 200;
    // The first test expects the tiles in the order the tribes are added here, with the tile of
    // tribes to come after them.
    for (auto [tribe, cost] : {std::pair{TribesEnum::Persians, 0}, {TribesEnum::Europeans, 1000}, {TribesEnum::Japanese, 1000},
                               {TribesEnum::Tribal, 1000}}) {
      auto entry = std::make_shared<Meta::MetaTribesSettings>();
      entry->Cost = cost;
      meta->Tribes.Add(tribe, entry);
    }
    for (auto [technology, name] : {std::pair{TechnologyEnum::Foraging, "Foraging"}, {TechnologyEnum::Hunting, "Hunting"},
                                    {TechnologyEnum::Fishing, "Fishing"}, {TechnologyEnum::Armories, "Armories"}}) {
      auto entry = std::make_shared<Meta::MetaTechnologySettings>();
      entry->Id = technology;
      entry->NameKey = std::string("TXT_TECH_") + name;
      entry->IconKey = std::string("IconTech") + name;
      meta->Technologies.Add(technology, entry);
    }
    presets.MetaGameSettings.Set(meta);
    // A plain pointer into the settings that `meta` owns; `meta` is declared before the icons and
    // so outlives them.
    icons->presets = meta.get();
    popups = std::make_unique<Torvane::Quarn::View::Popups::PopupContext::Scope>(nullptr, icons.get());
    m.services.Presets = &presets;
    // Given directly instead of through a sign-in, so the tests queue no answer for one and can
    // expect exactly one post per action.
    api.SetToken("token");
    m.services.MetaServer = &api;
    auto& p = m.profile;
    // Cleared first, so that only the two tribes below are open, whatever the menu bench's profile
    // began with.
    p.OpenedTribes.Clear();
    p.OpenedTribes.Add(TribesEnum::Persians);
    p.OpenedTribes.Add(TribesEnum::Japanese);
    p.SelectedTribe.Set(TribesEnum::Persians);
    p.TribalCoins.Set(1500);
    p.Logined.Set(true);
    // The player meta has to tell the same story as the profile fields above: BoughtAnswer copies
    // it, so a tribe left out here would also be missing from the server's answer to a purchase.
    p.PlayerMeta.Get()->Tribes = {TribesEnum::Persians, TribesEnum::Japanese};
    p.PlayerMeta.Get()->DefaultTribe = TribesEnum::Persians;
  }

  // Shows the screen over `from` (the game preferences on their single-player page), as the
  // game does.
  TribeSelectionController& Show(ViewType from = ViewType::Menu_MainMenuScreen) {
    if (from == ViewType::Menu_MainMenuScreen) {
      m.ShowMainMenu();
    } else {
      // The preferences screen is told which mode's page to show; another starting screen gets an
      // empty model.
      const ViewModel model = from == ViewType::Menu_GamePreferencesScreen ? ViewModel::Value(GameModeEnum::Singleplayer) : ViewModel();
      // Shown through the history like the tribe screen after it, which is what gives the back
      // button a screen to return to.
      m.views.Show(from, model, ViewLayer::Main, true);
      m.Frames(1);
    }
    m.views.Show(ViewType::Menu_TribeSelectionScreen, nullptr, ViewLayer::Main, true);
    m.Frames(2);
    auto* screen = m.Shown<TribeSelectionController>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  TribeSelectionItemView& Tile(TribeSelectionController& screen, TribesEnum tribe) {
    // The grid pairs each tile's model with the view drawn for it, so the tribe is looked up on
    // the model and the view is returned.
    for (const auto& [tile, view] : screen.tribeSelectionGridView->Views()) {
      if (tile->Tribe == tribe) return *view;
    }
    ADD_FAILURE() << "no tile";
    // The failure is already recorded, but a reference must still be returned, so the first tile
    // stands in and the test runs on to its other checks.
    return *screen.tribeSelectionGridView->Views().front().second;
  }
  // The server's player meta after buying `tribe`: one version newer, the price paid.
  std::string BoughtAnswer(TribesEnum tribe, int price) {
    // Works on a copy, so the profile keeps its old state until the screen takes in the answer;
    // otherwise the tribe would seem bought before the server replied.
    auto bought = std::make_shared<Torvane::CommonsEntity::MetaGame::PlayerMeta>(*m.profile.PlayerMeta.Get());
    bought->Tribes.push_back(tribe);
    // Reckoned from the profile's coins, the balance the tests set, and not from the copied meta.
    // With 1500 coins and a price of 1000 the answer says 500.
    bought->TribalCoins = m.profile.TribalCoins.Get() - price;
    bought->ProfileVersion += 1;
    return "{\"PM\":" + Torvane::Utils::Serializable::JsonSerialization::Serialization(*bought) + "}";
  }
};

// Asks for activity in the hierarchy, so an element that is switched on inside a hidden container
// counts as not shown. A null pointer counts as not shown too.
bool Active(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveInHierarchy(); }
bool Active(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }

// What the info panel's foot shows.
struct Foot {
  // Tests fill this by position: action button shown, action button tappable, "selected" text,
  // select button, purchase button, motivating text, bonus, then the action text. {true, true,
  // false, true, false, false, false, "Help"} is thus a usable help button beside a select button.
  bool Action, ActionInteractable, Selected, Select, Purchase, Motivate, Bonus;
  std::string ActionText;
  // Compares every field, so each check states the whole foot and also catches an element that
  // should have gone but is still there.
  bool operator==(const Foot&) const = default;
};
// Lets the test framework print a mismatch by element name; the action button's two flags are
// printed together, so "action 10" means shown but not tappable.
std::ostream& operator<<(std::ostream& out, const Foot& f) {
  return out << "action " << f.Action << f.ActionInteractable << " '" << f.ActionText << "' selected " << f.Selected << " select "
             << f.Select << " purchase " << f.Purchase << " motivate " << f.Motivate << " bonus " << f.Bonus;
}
Foot FootOf(const TribeSelectionController& s) {
  // Interactable is read even when the button is hidden, so the cases that expect two leading
  // falses require a hidden button to be switched off as well. The text, by contrast, counts as
  // empty while its label is hidden, whatever the label still holds.
  return Foot{Active(s.actionButton),    s.actionButton->Interactable, Active(s.selectedText), Active(s.selectButton),
              Active(s.purchaseButton),  Active(s.motivateText),       Active(s.bonusContainer),
              Active(s.actionButtonText) ? s.actionButtonText->Text() : std::string()};
}

TEST(TribeSelection, ListsTheSettingsTribesThenTheTribesToComeWithThePlayersTribeSelectedAndMarked) {
  TribeBench b;
  auto& screen = b.Show();
  // Read from the screen's models first; the loop further down then checks that the tile views
  // show the same state.
  std::vector<TribesEnum> tribes;
  std::vector<bool> opened, selected;
  for (int i = 0; i < screen.Tiles().Count(); ++i) {
    tribes.push_back(screen.Tiles()[i]->Tribe);
    opened.push_back(screen.Tiles()[i]->Opened.Get());
    selected.push_back(screen.Tiles()[i]->Selected.Get());
  }
  EXPECT_EQ(tribes, (std::vector<TribesEnum>{TribesEnum::Persians, TribesEnum::Europeans, TribesEnum::Japanese, TribesEnum::Tribal,
                                             TribesEnum::Non}));
  EXPECT_EQ(opened, (std::vector<bool>{true, false, true, false, false}));
  EXPECT_EQ(selected, (std::vector<bool>{true, false, false, false, false}));
  // Each tile's name, selection frame and badge: the player's tribe the check, another opened
  // tribe none, a tribe not opened the lock; the tile of tribes to come cannot be tapped.
  struct Look {
    TribesEnum Tribe;
    const char* Name;
    bool Frame, Badge;
    // Read only when Badge is true: it picks which sprite and colour the badge must have.
    bool SelectedMark;
  };
  for (const Look& c : {Look{TribesEnum::Persians, "Persians", true, true, true}, Look{TribesEnum::Europeans, "Europeans", false, true, false},
                        Look{TribesEnum::Japanese, "Japanese", false, false, false}, Look{TribesEnum::Tribal, "Tribal", false, true, false},
                        Look{TribesEnum::Non, "New tribe", false, false, false}}) {
    SCOPED_TRACE(c.Name);
    auto& tile = b.Tile(screen, c.Tribe);
    EXPECT_EQ(tile.underButtonText->Text(), c.Name);
    EXPECT_EQ(Active(tile.selectionImage), c.Frame);
    EXPECT_EQ(Active(tile.notificationIconImage), c.Badge);
    if (c.Badge) {
      // For a tribe not opened the sprite comes from the canNotBuy field but the colour from the
      // canBuy field. This pair is expected here although 1500 coins cover the price of 1000.
      EXPECT_EQ(tile.notificationIconImage->GetSprite(), c.SelectedMark ? tile.selectedNotificationIcon : tile.canNotBuyNotificationIcon);
      EXPECT_EQ(tile.notificationIconImage->GetColor(), c.SelectedMark ? tile.normalNotificationIconColor : tile.canBuyNotificationIconColor);
    }
    EXPECT_EQ(tile.selectionObject->Interactable, c.Tribe != TribesEnum::Non);
  }
  EXPECT_EQ(b.Tile(screen, TribesEnum::Non).inButtonText->Text(), "Coming soon");
  // Both tribes are opened, so the difference in background comes from which one is the player's,
  // not from what is owned.
  EXPECT_EQ(b.Tile(screen, TribesEnum::Persians).backgroundImage->GetColor(), b.Tile(screen, TribesEnum::Persians).selectedBackgroundImage);
  EXPECT_EQ(b.Tile(screen, TribesEnum::Japanese).backgroundImage->GetColor(), b.Tile(screen, TribesEnum::Japanese).normalBackgroundImage);
  // The info panel: the Persians' name, starting unit and technology; help with "Selected".
  EXPECT_EQ(screen.tribesContainerTribeName->Text(), "Persians");
  EXPECT_EQ(screen.tribesContainerUnitName->Text(), "Corsair");
  EXPECT_EQ(screen.tribesContainerStartTechnologyText->Text(), "Foraging");
  EXPECT_EQ(screen.tribeAbilitiesDescriptionText->Text(), "Starts with Foraging");
  EXPECT_EQ(FootOf(screen), (Foot{true, true, true, false, false, false, false, "Help"}));
  // Landscape: the grid on the left half, the panel on the right, no close button.
  EXPECT_FALSE(screen.portraitOrientation.Get());
  EXPECT_FALSE(Active(screen.infoContainerCloseButton));
  b.m.ExpectMatchesStored("tribe-selection");
}

TEST(TribeSelection, ATapOnATileShowsWhatCanBeDoneWithThatTribe) {
  struct Case {
    const char* Name;
    TribesEnum Tribe;
    // Set before the screen is shown. 1500 covers the price of 1000, while 999 is one coin short,
    // the nearest value on the other side.
    int Coins;
    Foot Expected;
    std::string Price;  // empty: no price shown
  };
  // Both unopened tribes show the same foot, purchase button included; too few coins change only
  // the colour tag of the price. The spaces around the number are part of the expected text.
  const std::vector<Case> cases{
      {"another opened tribe", TribesEnum::Japanese, 1500, {true, true, false, true, false, false, false, "Help"}, ""},
      {"a tribe not opened, enough coins", TribesEnum::Europeans, 1500, {false, false, false, false, true, false, true, ""},
       "<color=#F5B838FF> 1000 </color>"},
      {"a tribe not opened, too few coins", TribesEnum::Tribal, 999, {false, false, false, false, true, false, true, ""},
       "<color=#DB3D33FF> 1000 </color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TribeBench b;
    b.m.profile.TribalCoins.Set(c.Coins);
    auto& screen = b.Show();
    b.m.Press(b.Tile(screen, c.Tribe).selectionObject);
    ASSERT_NE(screen.SelectedTile(), nullptr);
    EXPECT_EQ(screen.SelectedTile()->Tribe, c.Tribe);
    EXPECT_TRUE(Active(b.Tile(screen, c.Tribe).selectionImage));
    EXPECT_FALSE(Active(b.Tile(screen, TribesEnum::Persians).selectionImage));
    EXPECT_EQ(FootOf(screen), c.Expected);
    EXPECT_EQ(Active(screen.priceText), !c.Price.empty());
    if (!c.Price.empty()) {
      EXPECT_EQ(screen.priceText->Text(), c.Price);
      // The 200 is the bench's ScrollsPerBuyTribe, so the text follows the settings.
      EXPECT_EQ(screen.bonusContainerText->Text(), "+200\nBonus");
    }
  }
  // The tile of tribes to come takes no tap.
  TribeBench b;
  auto& screen = b.Show();
  b.m.Press(b.Tile(screen, TribesEnum::Non).selectionObject);
  // The screen opens with the player's tribe selected, so finding the Persians still selected
  // shows that the press changed nothing.
  EXPECT_EQ(screen.SelectedTile()->Tribe, TribesEnum::Persians);
}

TEST(TribeSelection, SelectMakesTheTribeTheOneThePlayerBringsIntoMatchesOnceTheServerAgrees) {
  struct Case {
    const char* Name;
    Api::HttpAnswer Answer;
    TribesEnum Then;
  };
  // A refusal is a successful request whose result is false, while a failure is an HTTP error.
  // Both leave the default tribe as it was, but only the error is expected to log a warning.
  const std::vector<Case> cases{{"agreed", {200, R"({"Result":true})", ""}, TribesEnum::Japanese},
                                {"refused", {200, R"({"Result":false})", ""}, TribesEnum::Persians},
                                {"failed", {500, "down", ""}, TribesEnum::Persians}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TribeBench b;
    auto& screen = b.Show();
    b.m.Press(b.Tile(screen, TribesEnum::Japanese).selectionObject);
    b.transport->answers.push_back(c.Answer);
    b.m.Press(screen.selectButton);
    EXPECT_TRUE(screen.MakeDefaultInFlight());
    // The request is still held, so the profile must not have changed ahead of the answer.
    EXPECT_EQ(b.m.profile.SelectedTribe.Get(), TribesEnum::Persians);
    b.threads.Release();
    ASSERT_EQ(b.transport->paths.size(), 1u);
    EXPECT_NE(b.transport->paths[0].find("SelectDefaultTribe"), std::string::npos);
    EXPECT_FALSE(screen.MakeDefaultInFlight());
    EXPECT_EQ(b.m.profile.SelectedTribe.Get(), c.Then);
    // The default tribe is held in two places, the profile's SelectedTribe and the player meta,
    // and they must agree after each outcome.
    EXPECT_EQ(b.m.profile.PlayerMeta.Get()->DefaultTribe, c.Then);
    const bool agreed = c.Then == TribesEnum::Japanese;
    // The Japanese tile stays the tapped one in all three cases. On agreement the select button
    // gives way to the "selected" text; otherwise it remains, so the player can try again.
    EXPECT_EQ(FootOf(screen), (Foot{true, true, agreed, !agreed, false, false, false, "Help"}));
    // The badge and background follow the player's tribe.
    EXPECT_EQ(Active(b.Tile(screen, TribesEnum::Japanese).notificationIconImage), agreed);
    EXPECT_EQ(Active(b.Tile(screen, TribesEnum::Persians).notificationIconImage), !agreed);
    EXPECT_EQ(b.log.Has("failDefaultTribe: "), c.Answer.Status != 200);
    EXPECT_FALSE(b.log.Has("exception: "));
  }
}

TEST(TribeSelection, APurchaseSpinsTheActionButtonUntilTheServersPlayerDataOpensTheTribe) {
  TribeBench b;
  Torvane::Core::Adapters::MetaGameAdapter metaGame;
  // Only this test installs the adapter, because it listens for the unlock event; it is in place
  // before the screen is shown.
  b.m.services.MetaGame = &metaGame;
  std::vector<std::any> unlocks;
  metaGame.MetaGameEvents.AddListener([&](const Torvane::Core::Adapters::MetaGameEventType& type, const std::any& value) {
    // Other event types pass through the same listener and are left out, so the size check below
    // counts unlocks alone.
    if (type == Torvane::Core::Adapters::MetaGameEventType::Unlock) unlocks.push_back(value);
  });
  auto& screen = b.Show();
  b.m.Press(b.Tile(screen, TribesEnum::Europeans).selectionObject);
  // Built before the press from the profile as it stands, so it says 1500 - 1000 = 500 coins and
  // adds the Europeans to the two tribes already owned.
  b.transport->answers.push_back({200, b.BoughtAnswer(TribesEnum::Europeans, 1000), ""});
  b.m.Press(screen.purchaseButton);
  EXPECT_TRUE(screen.PurchaseInFlight());
  // While the request is out the action button is shown but cannot be tapped and serves as the
  // progress sign; the purchase button stays visible beside it.
  EXPECT_EQ(FootOf(screen), (Foot{true, false, false, false, true, true, true, "Unlocking\u2026"}));
  // A second press while the first is out sends nothing more.
  b.m.Press(screen.purchaseButton);
  // The spin advances with the frames, so some must pass before the fill and the rotation can
  // differ from their resting values.
  b.m.Frames(3);
  auto* image = screen.actionButton->Object().GetComponent<Torvane::Platform::UI::Image>();
  EXPECT_LT(image->FillAmount(), 1.0f);
  EXPECT_NE(screen.actionButton->GetTransform().LocalRotation(), Torvane::Platform::Quaternion::Identity());
  b.threads.Release();
  // Both presses came before the release, so a second request would have been queued and would
  // show up here.
  ASSERT_EQ(b.transport->paths.size(), 1u);
  EXPECT_NE(b.transport->paths[0].find("BuyTribe"), std::string::npos);
  // The purchase is made in tribal coins; the request must not permit the server to take gems.
  EXPECT_NE(b.transport->bodies[0].find("\"AllowSpendGems\":false"), std::string::npos);
  EXPECT_FALSE(screen.PurchaseInFlight());
  EXPECT_TRUE(b.m.profile.OpenedTribes.Contains(TribesEnum::Europeans));
  EXPECT_EQ(b.m.profile.TribalCoins.Get(), 500);
  // The unlock quests hear of it.
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(std::any_cast<Torvane::CommonsEntity::GameQuests::UnlockTaskEntityType>(unlocks[0]),
            Torvane::CommonsEntity::GameQuests::UnlockTaskEntityType::Tribe);
  EXPECT_TRUE(b.Tile(screen, TribesEnum::Europeans).Model()->Opened.Get());
  EXPECT_FALSE(Active(b.Tile(screen, TribesEnum::Europeans).notificationIconImage));
  // Buying opens the tribe but does not make it the player's own: the select button appears, and
  // the purchase button, motivating text and bonus go.
  EXPECT_EQ(FootOf(screen), (Foot{true, true, false, true, false, false, false, "Help"}));
  // The help button is the same object that was spinning, so its fill and rotation must be put
  // back or it would stay partly drawn and tilted.
  EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
  EXPECT_EQ(screen.actionButton->GetTransform().LocalRotation(), Torvane::Platform::Quaternion::Identity());
}

// Too few coins: the tribal tokens popup, nothing sent; offline: nothing at all; a server
// failure: the warning, and the tribe stays closed with its purchase button.
TEST(TribeSelection, APurchaseThatCannotGoThroughLeavesTheTribeClosed) {
  struct Case {
    const char* Name;
    int Coins;
    bool Logined;
    // What each case must cause: a request to the server, the tokens popup, a logged warning.
    bool Sent, TokensPopup, Warned;
  };
  for (const Case& c : {Case{"too few coins", 999, true, false, true, false}, Case{"offline", 1500, false, false, false, false},
                        Case{"a server failure", 1500, true, true, false, true}}) {
    SCOPED_TRACE(c.Name);
    TribeBench b;
    b.m.profile.TribalCoins.Set(c.Coins);
    b.m.profile.Logined.Set(c.Logined);
    auto& screen = b.Show();
    b.m.Press(b.Tile(screen, TribesEnum::Tribal).selectionObject);
    // Queued in each case, even where nothing should be sent: an unexpected post would then get an
    // answer and be caught by the count of paths.
    b.transport->answers.push_back({500, "down", ""});
    b.m.Press(screen.purchaseButton);
    // Needed in the cases that send nothing as well, since a request wrongly queued would stay
    // unseen until the queue is run.
    b.threads.Release();
    EXPECT_EQ(b.transport->paths.size(), c.Sent ? 1u : 0u);
    EXPECT_EQ(b.m.views.IsShown(ViewType::Popup_TribalTokensFlawPopup), c.TokensPopup);
    EXPECT_EQ(b.log.Has("failBuyTribe: "), c.Warned);
    EXPECT_FALSE(screen.PurchaseInFlight());
    EXPECT_FALSE(b.m.profile.OpenedTribes.Contains(TribesEnum::Tribal));
    // The foot is the same after all three: the spinner is gone and the purchase button is back to
    // its state before the press.
    EXPECT_EQ(FootOf(screen), (Foot{false, false, false, false, true, false, true, ""}));
  }
}

// Portrait: the grid over the panel, the panel with its close button; closing gives the grid
// the whole height, a tap on a tile brings the panel back; turning to landscape reopens it.
TEST(TribeSelection, InPortraitThePanelClosesAndATapOrLandscapeBringsItBack) {
  TribeBench b;
  auto& screen = b.Show();
  const auto turn = [&b](Torvane::Platform::ScreenOrientation orientation) {
    // Starts from the current screen and replaces only the orientation; the other values stay as
    // they are.
    auto now = b.m.engine.GetScreen();
    now.Orientation = orientation;
    b.m.engine.SetScreen(now);
    b.m.Frames(2);
  };
  // A reference to the live rectangle, so each later read gives the layout of that moment. The
  // height is a copy taken in landscape and is the measure for the portrait checks.
  const auto& grid = *screen.tribesContainer;
  const float height = screen.screen->Size().y;
  turn(Torvane::Platform::ScreenOrientation::Portrait);
  EXPECT_TRUE(screen.portraitOrientation.Get());
  ASSERT_TRUE(Active(screen.infoContainerCloseButton));
  EXPECT_FLOAT_EQ(grid.SizeDelta().y, height / 2);
  // A pivot of y 1 hangs the grid from its top edge and y 0 stands the panel on its bottom edge,
  // so the two halves meet in the middle.
  EXPECT_EQ(grid.Pivot(), (Torvane::Platform::Vector2{0.5f, 1}));
  EXPECT_EQ(screen.infoContainer->Pivot(), (Torvane::Platform::Vector2{0.5f, 0}));
  b.m.Press(screen.infoContainerCloseButton);
  EXPECT_FALSE(Active(screen.infoContainer));
  EXPECT_FLOAT_EQ(grid.SizeDelta().y, height);
  b.m.Press(b.Tile(screen, TribesEnum::Japanese).selectionObject);
  EXPECT_TRUE(Active(screen.infoContainer));
  EXPECT_EQ(screen.tribesContainerTribeName->Text(), "Japanese");
  EXPECT_FLOAT_EQ(grid.SizeDelta().y, height / 2);
  b.m.Press(screen.infoContainerCloseButton);
  // The panel is closed just before the turn, so its being shown afterwards is the work of the
  // turn itself.
  turn(Torvane::Platform::ScreenOrientation::LandscapeRight);
  EXPECT_FALSE(screen.portraitOrientation.Get());
  EXPECT_TRUE(Active(screen.infoContainer));
  EXPECT_FALSE(Active(screen.infoContainerCloseButton));
  EXPECT_EQ(grid.Pivot(), (Torvane::Platform::Vector2{0, 0.5f}));
  EXPECT_FLOAT_EQ(grid.SizeDelta().x, screen.screen->Size().x / 2);
}

// The help button, the starting unit and the starting technology open their popups over the
// screen, out of the history.
TEST(TribeSelection, TheInfoButtonsOpenTheHelpTheUnitAndTheTechnologyPopups) {
  TribeBench b;
  auto core = std::make_shared<Torvane::CommonsEntity::GameSettings::Core::CoreGameSettings>();
  // The list has to be created before an entry can be added to it.
  core->TechnologySettingsList.emplace();
  auto hunting = std::make_shared<Torvane::CommonsEntity::GameSettings::Core::TechnologySettings>();
  core->TechnologySettingsList->Add(TechnologyEnum::Hunting, hunting);
  b.presets.GameSettingsList.Add("Default", core);
  auto& screen = b.Show();
  b.m.Press(b.Tile(screen, TribesEnum::Europeans).selectionObject);
  for (auto [button, popup] : {std::pair{screen.tribeUnitButton, ViewType::Popup_TechUnitInfoPopup},
                               {screen.tribeTechnologyButton, ViewType::Popup_TechnologyInfoPopup}}) {
    SCOPED_TRACE(Torvane::Core::View::ViewTypeName(popup));
    b.m.Press(button);
    EXPECT_TRUE(b.m.views.IsShown(popup));
    // The popup lies over the screen: the main view is still the tribe selection, as it must be
    // for the next button to be pressed.
    EXPECT_EQ(b.m.views.Main.Get(), ViewType::Menu_TribeSelectionScreen);
    b.m.views.Hide(popup);
    b.m.Frames(1);
  }
  // The action button is hidden for a tribe that is not opened, so an opened one has to be
  // selected before help can be pressed.
  b.m.Press(b.Tile(screen, TribesEnum::Persians).selectionObject);
  b.m.Press(screen.actionButton);
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Popup_HelpPopup));
  EXPECT_FALSE(b.log.Has("exception: "));
}

TEST(TribeSelection, BackReturnsToTheScreenItWasOpenedFrom) {
  TribeBench b;
  // Opened from the preferences rather than the main menu, so a back button that simply went to
  // the main menu would fail the test.
  b.Show(ViewType::Menu_GamePreferencesScreen);
  ASSERT_EQ(b.m.views.Main.Get(), ViewType::Menu_TribeSelectionScreen);
  // The back button belongs to the footer, a view of its own, and not to the tribe screen.
  auto* footer = b.m.Shown<FooterController>();
  ASSERT_NE(footer, nullptr);
  ASSERT_TRUE(Active(footer->backButton));
  b.m.Press(footer->backButton);
  b.m.Frames(2);
  EXPECT_EQ(b.m.views.Main.Get(), ViewType::Menu_GamePreferencesScreen);
  EXPECT_EQ(b.m.Shown<TribeSelectionController>(), nullptr);
}

}  // namespace
}  // namespace MenusTests
