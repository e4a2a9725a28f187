// The popups of the menus around a match: help with its links, the tribe choices, the
// developers' test popup, and the unit card outside a match; each opened through the navigation
// facade and pressed through the window.
#include <gtest/gtest.h>

#include <map>

#include "PopupFixture.h"
#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/units/UnitInfo.h"
#include "match_popups/BaseInfoPopups.h"
#include "match_popups/DebugTestPopupView.h"
#include "match_popups/ErrorPopupView.h"
#include "match_popups/FirstTribePopupSelectionView.h"
#include "match_popups/HelpPopupView.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "match_popups/TechBaseInfoPopupView.h"
#include "match_popups/TechUnitInfoPopupView.h"
#include "match_popups/TechnologyInfoPopupView.h"
#include "match_popups/TileInfoPopupView.h"
#include "match_popups/TribeSelectionPopup.h"
#include "match_popups/UnitInfoPopup.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/unit/Unit.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "meta_adapters/Menu.h"

namespace MatchPopupsTests {
namespace {

using namespace Torvane::Quarn::View::Popups;
namespace CG = Torvane::CommonsEntity::CoreGame;
using CG::TribesEnum;
using CG::CoreGameEnums::UnitTypeEnum;
using Torvane::Core::Adapters::PresetsHolder;
using Torvane::Core::Adapters::Profile;
using Torvane::Core::View::ViewModel;

// Records what the popups hand to the browser and the store's review, and puts the hooks back.
struct OutsideHooks {
  // Kept in call order and compared whole, so a second, unwanted opening shows up as well as a
  // missing one.
  std::vector<std::string> opened;
  int reviews = 0;
  // Both hooks are static, shared by every test in the process, and the lambdas hold this object's
  // address. It must therefore stay where it was built: a copy would leave the hooks writing into
  // the first object.
  OutsideHooks() {
    SystemBrowser::Opener = [this](const std::string& url) { opened.push_back(url); };
    HelpPopupView::RateAndReview = [this] { ++reviews; };
  }
  // Without the reset, a later test that presses a link would call a lambda whose object is gone.
  ~OutsideHooks() {
    SystemBrowser::Opener = nullptr;
    HelpPopupView::RateAndReview = nullptr;
  }
};

// Installs a profile for a scope.
struct InstalledProfile {
  // The profile is borrowed, not owned, so declare it before this guard; reverse destruction then
  // uninstalls it while it still exists. The destructor installs null and not the previous
  // profile, so nested guards don't restore the outer one.
  explicit InstalledProfile(Profile* p) { PopupContext::InstallProfile(p); }
  ~InstalledProfile() { PopupContext::InstallProfile(nullptr); }
};

// The running match's core settings as the presets' only entry, with every link set.
PresetsHolder LinkedPresets(PopupBench& m) {
  // Writes into the match's own settings, not a copy, so the links stay changed for the rest of
  // that bench's life. Each address is distinct, which lets a test tell a button wired to the
  // wrong link from a right one.
  auto& urls = *m.play.Settings().Core->SocialsUrls;
  urls.DiscordUrl = "https://discord.example/torvane";
  urls.SkarnUrl = "https://skarn.example/torvane";
  urls.RedditUrl = "https://reddit.example/r/torvane";
  urls.TwitterUrl = "https://twitter.example/torvane";
  urls.InstagramUrl = "https://instagram.example/torvane";
  urls.TiktokUrl = "https://tiktok.example/@torvane";
  urls.FeedbackUrl = "https://forms.example/torvane";
  PresetsHolder presets;
  // No player settings linked: the first entry serves.
  presets.GameSettingsList.Add("Default", m.play.Settings().Core);
  return presets;
}

TEST(HelpPopup, EachLinkOpensItsAddressAndClosesTheSiteButtonsOpenTheSiteAndRateAlsoAsksForAReview) {
  struct Case {
    const char* button;
    const char* opened;  // "" for none
    bool closes;
    int reviews;
  };
  // Two groups stand out. The rate button opens the Discord address and also asks for one review;
  // the site and delete buttons open addresses that LinkedPresets doesn't set, and leave the popup
  // up.
  const Case cases[] = {
      {"discord", "https://discord.example/torvane", true, 0},
      {"skarn", "https://skarn.example/torvane", true, 0},
      {"reddit", "https://reddit.example/r/torvane", true, 0},
      {"twitter", "https://twitter.example/torvane", true, 0},
      {"instagram", "https://instagram.example/torvane", true, 0},
      {"tiktok", "https://tiktok.example/@torvane", true, 0},
      {"feedback", "https://forms.example/torvane", true, 0},
      {"rate", "https://discord.example/torvane", true, 1},
      {"site", "https://torvane.example", false, 0},
      {"delete", "https://torvane.example/delete", false, 0},
      {"close", "", true, 0},
  };
  // A new bench per case, because most buttons close the popup and the recorded addresses and
  // reviews must start from nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    PopupBench m;
    m.Start();
    OutsideHooks hooks;
    // The popup is given this local's address, so the holder has to live until the presses and
    // checks are done.
    PresetsHolder presets = LinkedPresets(m);
    m.Show(ViewType::Popup_HelpPopup, ViewModel::Value(&presets));
    auto* popup = m.Top<HelpPopupView>();
    ASSERT_NE(popup, nullptr);
    // The stored picture is compared in the first case only, and before the press, while the popup
    // is still up.
    if (c.button == std::string("discord")) m.ExpectMatchesStored("help");
    // Built after the null check because it reads through popup. The std::string keys make lookups
    // go by content, not by pointer, and at() throws on a case name with no button.
    const std::map<std::string, Torvane::Platform::UI::Button*> buttons = {
        {"discord", popup->discordButton->button},     {"skarn", popup->skarnButton->button},
        {"reddit", popup->redditButton->button},       {"twitter", popup->twitterButton->button},
        {"instagram", popup->instagramButton->button}, {"tiktok", popup->tiktokButton->button},
        {"feedback", popup->feedbackButton->button},   {"rate", popup->rateButton},
        {"site", popup->siteButton},                   {"delete", popup->deleteAccountButton},
        {"close", popup->closeButton}};
    m.Press(buttons.at(c.button));
    EXPECT_EQ(hooks.opened, *c.opened == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
    EXPECT_EQ(m.IsShown(ViewType::Popup_HelpPopup), !c.closes);
    EXPECT_EQ(hooks.reviews, c.reviews);
    // Even the delete button only opens a page; nothing may be sent from this popup.
    EXPECT_TRUE(m.SentKinds().empty());
  }
}

TEST(HelpPopup, OnlyWebAddressesReachTheBrowserAndAnEmptyLinkStillCloses) {
  struct Case {
    const char* url;
    bool opened;
  };
  // Both http and https pass. The refused ones cover an empty link, other schemes, a scheme with
  // no host, and a space or line break inside an address that otherwise begins correctly.
  for (const Case c : {Case{"https://discord.example/x", true}, Case{"http://discord.example", true}, Case{"", false},
                       Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
                       Case{"https://a.example/ b", false}, Case{"https://a.example/\nb", false}}) {
    SCOPED_TRACE(c.url);
    PopupBench m;
    m.Start();
    OutsideHooks hooks;
    PresetsHolder presets = LinkedPresets(m);
    // Must follow LinkedPresets, which would overwrite it. The presets' entry and the match share
    // one Core, so the change reaches the popup through the presets.
    m.play.Settings().Core->SocialsUrls->DiscordUrl = c.url;
    m.Show(ViewType::Popup_HelpPopup, ViewModel::Value(&presets));
    m.Press(m.Top<HelpPopupView>()->discordButton->button);
    EXPECT_EQ(hooks.opened.size(), c.opened ? 1u : 0u);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_HelpPopup));
    // A refused address that was there is logged.
    EXPECT_EQ(m.log.Warnings.size(), !c.opened && *c.url != '\0' ? 1u : 0u);
  }
}

TEST(TribeSelectionPopup, EachTribeButtonChoosesItsTribeAndClosesInOnePressAndBackOnlyCloses) {
  struct Case {
    const char* button;
    TribesEnum chosen;
  };
  // Button names and enum values differ: Nords chooses Europeans, Vodoo chooses Japanese and Tikka
  // chooses Tribal. Non stands for no choice made.
  for (const Case c : {Case{"Persians", TribesEnum::Persians}, Case{"Nords", TribesEnum::Europeans},
                       Case{"Vodoo", TribesEnum::Japanese}, Case{"Tikka", TribesEnum::Tribal}, Case{"Back", TribesEnum::Non},
                       Case{"the back key", TribesEnum::Non}}) {
    SCOPED_TRACE(c.button);
    PopupBench m;
    Profile profile;
    // The bench isn't started here, so the popup has to work with a profile alone and no running
    // match.
    m.Show(ViewType::Popup_TribeSelectionPopup, ViewModel::Value(&profile));
    auto* popup = m.Top<TribeSelectionPopup>();
    ASSERT_NE(popup, nullptr);
    if (c.chosen == TribesEnum::Persians) m.ExpectMatchesStored("tribe_selection");
    const std::map<std::string, Torvane::Platform::UI::Button*> buttons = {
        {"Persians", popup->Persians}, {"Nords", popup->Nords}, {"Vodoo", popup->Vodoo}, {"Tikka", popup->Tikka}, {"Back", popup->Back}};
    // "the back key" has no entry in the map on purpose; it goes through the navigation's own back
    // handling instead of a button.
    if (buttons.count(c.button) != 0) {
      m.Press(buttons.at(c.button));
    } else {
      m.views.OnBack();
      // OnBack is called directly and not through Press, so a frame is run before the result is
      // checked.
      m.Frames(1);
    }
    EXPECT_EQ(profile.SelectedTribe.Get(), c.chosen);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_TribeSelectionPopup));
  }
}

TEST(FirstTribeSelectionPopup, ShowsTheTwoTribesPulsesThemInTurnAndEitherButtonClosesWithoutAChoice) {
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    PopupBench m;
    m.Start();
    Profile profile;
    m.Show(ViewType::Popup_FirstTribeSelectionPopup, ViewModel::Value(&profile));
    auto* popup = m.Top<FirstTribePopupSelectionView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->headerValue->Text(), m.Text("TXT_PICK_YOUR_TRIBE"));
    EXPECT_EQ(popup->descriptionValue->Text(), m.Text("TXT_PICK_YOUR_TRIBE_DESCRIPTION"));
    EXPECT_EQ(popup->leftButtonName->Text(), m.Text("TXT_EUROPEANS"));
    EXPECT_EQ(popup->rightButtonName->Text(), m.Text("TXT_PERSIANS"));
    EXPECT_EQ(popup->leftButtonIcon->GetSprite(), m.icons->GetTribeIcon(TribesEnum::Europeans));
    EXPECT_EQ(popup->rifghtButtonIcon->GetSprite(), m.icons->GetTribeIcon(TribesEnum::Persians));
    if (left) m.ExpectMatchesStored("first_tribe");
    // The left button grows first while the right one waits its turn.
    ASSERT_TRUE(popup->Pulsing());
    // Two frames are enough for the left button to be above its normal size, while the right one
    // must still be at exactly 1.
    m.Frames(2);
    EXPECT_GT(popup->leftButton->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup->rightButton->GetTransform().LocalScale().x, 1.0f);
    m.Press(left ? popup->leftButton : popup->rightButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_FirstTribeSelectionPopup));
    // Unlike the tribe selection popup, these buttons write nothing to the profile, whichever side
    // is pressed.
    EXPECT_EQ(profile.SelectedTribe.Get(), TribesEnum::Non);
    // The view is still read after it closes: closing must stop the pulse and put the left button,
    // seen enlarged above, back to scale 1.
    EXPECT_FALSE(popup->Pulsing());
    EXPECT_FLOAT_EQ(popup->leftButton->GetTransform().LocalScale().x, 1.0f);
  }
}

TEST(DebugTestPopup, ItsCloseButtonClosesIt) {
  PopupBench m;
  Torvane::Core::Adapters::Menu menu;
  m.Show(ViewType::Popup_DebugTestPopup, ViewModel::Value(&menu));
  auto* popup = m.Top<DebugTestPopupView>();
  ASSERT_NE(popup, nullptr);
  m.ExpectMatchesStored("debug_test");
  m.Press(popup->closeButton);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_DebugTestPopup));
}

TEST(UnitInfoPopup, OutsideAMatchTheLevelIsTheProfilesAndInAMatchTheOwnersAtMatchStart) {
  for (const bool playing : {false, true}) {
    SCOPED_TRACE(playing ? "in a match" : "in the menus");
    PopupBench m;
    Profile profile;
    // Profile and owner get different levels in both rounds, so a popup that reads the wrong one
    // shows the wrong number.
    profile.PlayerMeta.Get()->UnitsLevels->SetLevelUnit(UnitTypeEnum::Archer, 4);
    InstalledProfile installed(&profile);
    m.b.UnitLevel(*m.rival, UnitTypeEnum::Archer, 2);
    auto unit = m.b.AddUnit(*m.rival, UnitTypeEnum::Archer, {6, 6});
    // The owner's level is set before the start, since the popup shows the level held when the
    // match began.
    if (playing) m.Start();
    m.Show(ViewType::Popup_UnitInfoPopup, unit);
    auto* popup = m.Top<UnitInfoPopup>();
    ASSERT_NE(popup, nullptr);
    // Stored levels count from zero and shown ones from one: the profile's 4 reads as 5 in the
    // menus, the owner's 2 as 3 in a match.
    const int level = playing ? 3 : 5;
    EXPECT_EQ(popup->ShownLevel(), level);
    EXPECT_EQ(popup->levelLabel->Text(), Torvane::Core::StringHelper::Format(m.Text("TXT_LEVEL_STRING_WITH_VALUE"), level));
    m.Press(popup->closeButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_UnitInfoPopup));
  }
}

TEST(TechUnitInfoPopup, WithAProfileTheUnitIsShownAtTheProfilesLevelOfIt) {
  PopupBench m;
  m.b.UnitLevel(*m.me, UnitTypeEnum::Archer, 2);
  m.Start();
  Profile profile;
  profile.PlayerMeta.Get()->UnitsLevels->SetLevelUnit(UnitTypeEnum::Archer, 1);
  // A match is running and the player's own level there is 2, yet the installed profile's 1 must
  // win.
  InstalledProfile installed(&profile);
  m.Show(ViewType::Popup_TechUnitInfoPopup, ViewModel(std::make_shared<TechDependentEntity>(UnitTypeEnum::Archer)));
  auto* popup = m.Top<TechUnitInfoPopupView>();
  ASSERT_NE(popup, nullptr);
  // Takes the stored level, the same zero-based number given to SetLevelUnit, not the shown one.
  const auto own = m.b.Settings().Units->GetUnitAttribute(UnitTypeEnum::Archer, 1);
  // Guards the test itself: if both levels had equal health, the label couldn't tell which one was
  // used.
  ASSERT_NE(own->Health, m.b.Settings().Units->GetUnitAttribute(UnitTypeEnum::Archer, 2)->Health);
  // The unit is shown unhurt, so current and full health are the same number; a health of 10 would
  // read "10/10".
  EXPECT_EQ(popup->unitInfoView->healthValue->Text(), std::to_string(own->Health) + "/" + std::to_string(own->Health));
}

TEST(ErrorPopup, TheContextLineNamesTheProfilesPlayerWhenThereIsOne) {
  PopupBench m;
  m.Start();
  Profile profile;
  profile.UserId.Set(CG::PlayerId("5EED0001"));
  // The match's player must have another id, or the line would look right even if it ignored the
  // profile.
  ASSERT_NE(m.play.PlayerId.ToString(), "5EED0001");
  InstalledProfile installed(&profile);
  const std::string line = ErrorPopupView::ContextLine("T");
  // Only the part before the game type is compared. Padding counts: "Time: T" is 7 characters plus
  // 11 spaces, and the player part is 19 plus 9. If "GameType: " were absent, find would give
  // npos, substr the whole line.
  EXPECT_EQ(line.substr(0, line.find("GameType: ")),
            "Time: T" + std::string(11, ' ') + "Player ID: 5EED0001" + std::string(9, ' '));
}

}  // namespace
}  // namespace MatchPopupsTests
