// The tutorial's popups: the tip, the note, the quest-info bubble, the welcome prompt and the
// losing-advantage choice, opened over a seeded match, their buttons pressed through the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "match_popups/HelpPopupView.h"
#include "match_popups/TutorialPopups.h"
#include "meta_adapters/RateUs.h"
#include "platform/InAppReview.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_video/VideoPlayer.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"

namespace MatchPopupsTests {
namespace {

using namespace Torvane::Quarn::View::Popups;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Quarn::Game::Interaction::PointerOverUiChecker;

// Frames until `done` holds, at most `limit`.
template <class F>
bool FramesUntil(PopupBench& m, F done, int limit = 60) {
  // The condition is tested before each frame, so one that already holds runs no frame at all.
  for (int i = 0; i < limit && !done(); ++i) m.Frames(1);
  // Asked once more after the loop, so a condition met by the last allowed frame still counts.
  // `done` therefore runs again after it has held, and must give the same answer twice.
  return done();
}

// The callbacks keep the raw `order` pointer, so the vector must outlive the tip. Without one both
// callbacks stay empty.
std::shared_ptr<TutorialTip> MakeTip(const std::string& image, const std::string& clip, std::vector<std::string>* order = nullptr) {
  auto tip = std::make_shared<TutorialTip>();
  tip->Title = "Harvest";
  tip->Description = "Tap a resource next to your city to gather it.";
  tip->ImageName = image;
  tip->ClipName = clip;
  if (order != nullptr) {
    tip->ActionComplete = [order] { order->push_back("complete"); };
    tip->ActionCompleteBeforeClose = [order] { order->push_back("before close"); };
  }
  return tip;
}

// Runs the popup's whole life once per row: show, wait for the scale-in, check the picture or the
// player, press the button, check that everything is reset. Each row has its own bench, so no view
// is carried over from the row before.
TEST(TutorialTipPopup, APictureWinsOverTheClipTheButtonClosesThenCompletesOnce) {
  struct Case {
    const char* name;
    std::string image, clip;
    // What IsVideo() must return. The absence of a picture decides it, so the row with neither
    // picture nor clip expects true as well.
    bool video;
    bool container;   // the video container shown
    bool clipLoaded;  // the player was given a clip
    std::string sprite;  // the picture's sprite; empty: none
  };
  // With image "Sample" and clip "Harvest" the clip is ignored and the player gets none. With only
  // "NoSuchClip" the container still shows, but the player has no clip and does not play.
  const Case cases[] = {
      {"picture and clip", "Sample", "Harvest", false, false, false, "Tutorial/Images/Sample"},
      {"clip only", "", "Harvest", true, true, true, ""},
      {"a clip that is not there", "", "NoSuchClip", true, true, false, ""},
      {"neither", "", "", true, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    m.Start();
    std::vector<std::string> order;
    auto tip = MakeTip(c.image, c.clip, &order);
    // Replaces MakeTip's callback with one that also notes whether the popup is still shown, so a
    // call made before the close would leave "complete while shown" and fail the check on `order`.
    tip->ActionComplete = [&order, &m] { order.push_back(m.IsShown(ViewType::Popup_TutorialTipPopup) ? "complete while shown" : "complete"); };
    m.Show(ViewType::Popup_TutorialTipPopup, ViewModel(std::shared_ptr<TutorialTip>(tip)));
    auto* popup = m.Top<TutorialTipPopupView>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(FramesUntil(m, [&] { return popup->mainContainer->Object().ActiveInHierarchy() && !popup->AnimationShow(); }));
    m.Frames(5);  // past the routine's wait
    EXPECT_EQ(popup->IsVideo(), c.video);
    EXPECT_EQ(popup->titleValue->Text(), "Harvest");
    EXPECT_EQ(popup->descriptionValue->Text(), tip->Description);
    EXPECT_EQ(popup->descriptionImage->Object().ActiveSelf(), !c.video);
    EXPECT_EQ(popup->videoContainer->ActiveSelf(), c.container);
    if (!c.video) {
      ASSERT_NE(popup->descriptionImage->GetSprite(), nullptr);
      EXPECT_EQ(popup->descriptionImage->GetSprite()->Name, c.sprite);
      m.ExpectMatchesStored("tutorial_tip");
    }
    // The player exists in the picture row too, where it must have no clip and stay idle.
    auto* player = popup->Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Clip() != nullptr, c.clipLoaded);
    EXPECT_EQ(player->IsPlaying(), c.clipLoaded);
    m.Press(popup->bottomButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_TutorialTipPopup));
    // One entry only: this popup runs ActionComplete after the close and leaves
    // ActionCompleteBeforeClose, which MakeTip also set, uncalled.
    EXPECT_EQ(order, std::vector<std::string>{"complete"});
    EXPECT_FALSE(tip->ActionComplete);  // taken: a second showing runs nothing twice
    // Closing resets the player: stopped, no clip, no texture, nothing on the surface.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Clip(), nullptr);
    EXPECT_EQ(player->TargetTexture(), nullptr);
    EXPECT_EQ(popup->videoSurface->GetSprite(), nullptr);
  }
}

TEST(TutorialTipPopup, TheClipStartsAfterTheScaleInWaitsOnceAndLoopsOnTheSurface) {
  PopupBench m;
  m.Start();
  // No frame is run between this call and the first look at the player, so the loop below starts
  // before the clip can have played.
  m.views.Show(ViewType::Popup_TutorialTipPopup, ViewModel(MakeTip("", "Harvest")), ViewLayer::Popups, true);
  auto* popup = m.Top<TutorialTipPopupView>();
  ASSERT_NE(popup, nullptr);
  auto* player = popup->Player();
  ASSERT_NE(player, nullptr);
  // Nothing starts while the scale-in has the container hidden.
  bool preparedWhileHidden = false;
  // The condition also gathers evidence: it is called before each frame, and |= keeps a clip
  // prepared under a hidden container on record for the check below.
  ASSERT_TRUE(FramesUntil(m, [&] {
    preparedWhileHidden |= popup->IsPrepared() && !player->Object().ActiveInHierarchy();
    return popup->IsPrepared();
  }));
  EXPECT_FALSE(preparedWhileHidden);
  const float preparedAt = m.engine.Time();
  ASSERT_NE(popup->CurrentClip(), nullptr);
  EXPECT_EQ(player->Clip(), popup->CurrentClip());
  EXPECT_TRUE(player->isLooping);
  EXPECT_FALSE(player->playOnAwake);
  // Not prepared at once: the routine waits its 0.3 s, then plays.
  ASSERT_TRUE(FramesUntil(m, [&] { return player->IsPlaying(); }));
  // With a wait of 0.3 s the clip must start between 0.2999 s and 0.45 s after it was seen
  // prepared. The lower slack absorbs float rounding, the upper one the whole frames in which the
  // time is sampled.
  EXPECT_GE(m.engine.Time() - preparedAt, TutorialTipPopupView::PrepareWaitSeconds - 1e-4f);
  EXPECT_LE(m.engine.Time() - preparedAt, TutorialTipPopupView::PrepareWaitSeconds + 0.15f);
  ASSERT_NE(player->TargetTexture(), nullptr);
  ASSERT_NE(popup->videoSurface->GetSprite(), nullptr);
  EXPECT_EQ(popup->videoSurface->GetSprite()->Name, player->TargetTexture()->Name());
  // The surface follows the clip's frames; past its end the clip starts over.
  const int frames = popup->CurrentClip()->FrameCount();
  // A fixed frame keeps the stored picture comparable from run to run. The test is for equality,
  // so a player that jumped over frame 12 would not be caught on that pass.
  ASSERT_TRUE(FramesUntil(m, [&] { return player->Frame() == 12; }));
  m.ExpectMatchesStored("tutorial_tip_video");
  const auto version = player->TargetTexture()->Version();
  // Frame 2 lies behind frame 12, so it is reached only by running to the end and starting over.
  // The limit therefore grows with the clip's length instead of staying at 60.
  ASSERT_TRUE(FramesUntil(m, [&] { return player->Frame() == 2; }, frames + 4));
  EXPECT_GT(player->TargetTexture()->Version(), version);
  EXPECT_TRUE(player->IsPlaying());
  // Shown again with another clip: the play routine runs once more, with that clip.
  const auto first = popup->CurrentClip();
  m.Press(popup->bottomButton);
  m.Show(ViewType::Popup_TutorialTipPopup, ViewModel(MakeTip("", "Capture")));
  // The same view object comes back, so anything the first showing left in it would surface here,
  // such as the old clip or a play routine that counts as already run.
  ASSERT_EQ(m.Top<TutorialTipPopupView>(), popup);
  ASSERT_TRUE(FramesUntil(m, [&] { return player->IsPlaying(); }));
  ASSERT_NE(popup->CurrentClip(), nullptr);
  EXPECT_NE(popup->CurrentClip(), first);
  EXPECT_EQ(player->Clip(), popup->CurrentClip());
}

TEST(TutorialTipPopup, ATipWithoutTitleKeepsTheLabelsText) {
  PopupBench m;
  m.Start();
  auto tip = MakeTip("Sample", "");
  // An empty title must leave the label with the text of TXT_TUTORIAL, not blank it.
  tip->Title.clear();
  m.Show(ViewType::Popup_TutorialTipPopup, ViewModel(std::shared_ptr<TutorialTip>(tip)));
  auto* popup = m.Top<TutorialTipPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleValue->Text(), m.Text("TXT_TUTORIAL"));
}

TEST(TutorialNotePopup, TheMaskFlickersTheTextTypesAndEitherButtonRunsBeforeCloseThenComplete) {
  PopupBench m;
  m.Start();
  std::vector<std::string> order;
  auto tip = MakeTip("", "", &order);
  // Both callbacks note whether the popup is shown when they run: this one must still see it, the
  // one below must not.
  tip->ActionCompleteBeforeClose = [&order, &m] {
    order.push_back(m.IsShown(ViewType::Popup_TutorialNotePopup) ? "before close, shown" : "before close, hidden");
  };
  tip->ActionComplete = [&order, &m] { order.push_back(m.IsShown(ViewType::Popup_TutorialNotePopup) ? "complete, shown" : "complete, hidden"); };
  // The flag is static and outlives a bench, so it is cleared first. Otherwise a true left from
  // earlier would pass the check after Show.
  PointerOverUiChecker::IsBlockedUiForClick = false;
  m.Show(ViewType::Popup_TutorialNotePopup, ViewModel(std::shared_ptr<TutorialTip>(tip)));
  auto* popup = m.Top<TutorialNotePopupView>();
  ASSERT_NE(popup, nullptr);
  auto* const first = popup;
  EXPECT_TRUE(PointerOverUiChecker::IsBlockedUiForClick);
  ASSERT_EQ(popup->maskSprites.size(), 3u);
  // 3 pictures: 7 changes, 0.2 s apart, ending on the first again (index 0, 1, 2, 0, 1, 2, 0).
  ASSERT_TRUE(FramesUntil(m, [&] { return !popup->MaskAnimation() || !popup->MaskAnimation()->IsActive(); }, 100));
  ASSERT_NE(popup->maskImage->GetSprite(), nullptr);
  EXPECT_EQ(popup->maskImage->GetSprite()->Name, popup->maskSprites[0]);
  // The typing is awaited apart from the mask, because the stored picture needs the full text as
  // well as the mask at rest.
  ASSERT_TRUE(FramesUntil(m, [&] { return popup->descriptionValue->Text() == tip->Description; }));
  m.ExpectMatchesStored("tutorial_note");
  m.Press(popup->nextButton);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_TutorialNotePopup));
  EXPECT_FALSE(PointerOverUiChecker::IsBlockedUiForClick);  // the click cleared it
  EXPECT_EQ(order, (std::vector<std::string>{"before close, shown", "complete, hidden"}));

  // The content button goes on the same way; the mask goes on from where it stopped.
  order.clear();
  // MakeTip's own callbacks are kept this time, so the entries give the order alone and not
  // whether the popup was shown.
  auto again = MakeTip("", "", &order);
  m.Show(ViewType::Popup_TutorialNotePopup, ViewModel(std::shared_ptr<TutorialTip>(again)));
  popup = m.Top<TutorialNotePopupView>();
  ASSERT_EQ(popup, first);  // the pool's view, shown again
  ASSERT_TRUE(FramesUntil(m, [&] { return !popup->MaskAnimation() || !popup->MaskAnimation()->IsActive(); }, 100));
  EXPECT_EQ(popup->maskImage->GetSprite()->Name, popup->maskSprites[1]);  // 7 more: index 1, 2, 0, 1, 2, 0, 1
  // The end of the mask's run says nothing about the scale-in, so that is awaited separately
  // before the press.
  ASSERT_TRUE(FramesUntil(m, [&] { return popup->mainContainer->Object().ActiveInHierarchy() && !popup->AnimationShow(); }));
  m.Press(popup->contentButton);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_TutorialNotePopup));
  EXPECT_EQ(order, (std::vector<std::string>{"before close", "complete"}));
}

TEST(TutorialTipQuestInfoPopup, TheAnchorTurnsThePointerAndTheButtonClosesThenCompletes) {
  for (const auto anchor : {Torvane::MatchClient::TipAnchor::Bottom, Torvane::MatchClient::TipAnchor::Top}) {
    const bool bottom = anchor == Torvane::MatchClient::TipAnchor::Bottom;
    SCOPED_TRACE(bottom ? "bottom" : "top");
    PopupBench m;
    m.Start();
    auto tip = std::make_shared<Torvane::MatchClient::TipInfoPopup>();
    tip->Title = "First quest";
    tip->Description = "Capture the city by the river.";
    tip->TipSettings = std::make_shared<Torvane::MatchClient::TipSettings>();
    tip->TipSettings->Anchor = anchor;
    bool completed = false;
    // Turns true only if the callback runs and the popup is already hidden by then, so the one
    // flag checks both.
    tip->ActionComplete = [&] { completed = !m.IsShown(ViewType::Popup_TutorialTipQuestInfoPopup); };
    m.Show(ViewType::Popup_TutorialTipQuestInfoPopup, ViewModel(tip));
    auto* popup = m.Top<TutorialTipQuestInfoPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleValue->Text(), "First quest");
    EXPECT_EQ(popup->descriptionValue->Text(), tip->Description);
    ASSERT_NE(popup->bubbleTriangleImage->GetSprite(), nullptr);
    EXPECT_EQ(popup->bubbleTriangleImage->GetSprite()->Name, bottom ? popup->triangleBottomImage : popup->triangleTopImage);
    // For Bottom v is 1: both anchors and the triangle's pivot have y 1, the body's pivot y 0. For
    // Top v is 0 and the body's pivot y is 1. The two pivots are opposite in both cases.
    const float v = bottom ? 1.0f : 0.0f;
    EXPECT_EQ(popup->bubbleTriangleRect->AnchorMin().y, v);
    EXPECT_EQ(popup->bubbleBodyRect->AnchorMax().y, v);
    EXPECT_EQ(popup->bubbleTriangleRect->Pivot().y, v);
    EXPECT_EQ(popup->bubbleBodyRect->Pivot().y, 1 - v);
    // Only the bottom form is compared with a stored picture; the top one rests on the checks
    // above.
    if (bottom) m.ExpectMatchesStored("tutorial_quest_info");
    m.Press(popup->actionButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_TutorialTipQuestInfoPopup));
    EXPECT_TRUE(completed);
  }
}

// A store whose review calls are only recorded.
struct RecordingReview final : Torvane::Platform::IInAppReview {
  int fetches = 0;
  // Counts the fetch and hands back a new call that nothing here completes, so the test sees that
  // a review was asked for without one having to run.
  std::shared_ptr<const Torvane::Platform::ReviewInfoCall> RequestReviewInfo() override {
    ++fetches;
    return std::make_shared<Torvane::Platform::ReviewInfoCall>();
  }
  std::shared_ptr<const Torvane::Platform::StoreCall> LaunchReviewFlow(std::shared_ptr<const Torvane::Platform::ReviewInfo>) override {
    return std::make_shared<Torvane::Platform::StoreCall>();
  }
};

TEST(TutorialWelcomePopup, TheFirstGreetingTypesTheSiteOpensAndRateAsksForTheReviewAndCloses) {
  PopupBench m;
  m.Start();
  std::vector<std::string> opened;
  // The opener is static and refers to the local `opened`, which is why the test's last line sets
  // it back to null.
  SystemBrowser::Opener = [&](const std::string& url) { opened.push_back(url); };
  RecordingReview review;
  Torvane::Core::Adapters::RateUs rate;
  // `rate` is given a plain pointer, so `review` is declared before it and outlives it.
  rate.reviewService = &review;
  rate.routineOwner = &m.engine.CreateObject<Torvane::Platform::Component>("reviewOwner");
  m.views.Show(ViewType::Popup_TutorialWelcomePopup, ViewModel::Value(&rate), ViewLayer::Toast);
  m.Frames(2);
  auto* popup = m.Top<TutorialWelcomePopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentStep(), 1);
  // The pictures count from 0 and the steps from 1 here: at step 1 it is step0Image that shows,
  // and the other two are off.
  EXPECT_TRUE(popup->step0Image->Object().ActiveSelf());
  EXPECT_FALSE(popup->step1Image->Object().ActiveSelf());
  EXPECT_FALSE(popup->step2Image->Object().ActiveSelf());
  ASSERT_TRUE(FramesUntil(m, [&] { return popup->descriptionValue->Text() == m.Text("TXT_TUTORIAL_INTRO"); }));
  m.ExpectMatchesStored("tutorial_welcome");

  EXPECT_FALSE(popup->closeButton->Object().ActiveInHierarchy());  // not wired, so not shown
  m.Press(popup->siteButton);
  EXPECT_EQ(opened, std::vector<std::string>{HelpPopupView::SiteUrl});
  // The site button leaves the popup open; the action button pressed next is the one that closes
  // it.
  EXPECT_TRUE(m.IsShown(ViewType::Popup_TutorialWelcomePopup));
  m.Press(popup->actionButton);
  m.Frames(2);
  EXPECT_EQ(review.fetches, 1);  // the review starts with a fresh fetch
  EXPECT_FALSE(m.IsShown(ViewType::Popup_TutorialWelcomePopup));
  SystemBrowser::Opener = nullptr;
}

TEST(TutorialLosingAdvantagePopup, SkipQuitsToTheMenuRestartOnlyQuitsContinuePlaysOn) {
  struct Case {
    const char* name;
    // A pointer to member lets the table name a button before any popup exists; `popup->*c.button`
    // then finds it in the row's own popup.
    Platform::UI::Button* TutorialLosingAdvantagePopupView::*button;
    // The state expected after the press: the match still plays, the main menu is shown, the
    // MenuPopup opened beneath is still there.
    bool playing, mainMenu, popupUnder;
  };
  // Skip and restart both end the match, but only skip opens the main menu. Continue is the one
  // row that leaves the match and the popup beneath as they were.
  const Case cases[] = {
      {"skip", &TutorialLosingAdvantagePopupView::skipButton, false, true, false},
      {"restart", &TutorialLosingAdvantagePopupView::restartButton, false, false, false},
      {"continue", &TutorialLosingAdvantagePopupView::continueButton, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    m.Start();
    // Opened first so that it lies under the tested popup and shows whether leaving the match
    // closes it too.
    m.Show(ViewType::Popup_MenuPopup, ViewModel::Value(&m.play));
    m.Show(ViewType::Popup_TutorialLosingAdvantagePopup, ViewModel::Value(&m.play));
    auto* popup = m.Top<TutorialLosingAdvantagePopupView>();
    ASSERT_NE(popup, nullptr);
    // `playing` is true for the continue row only, so the picture is compared once, before that
    // button is pressed.
    if (c.playing) m.ExpectMatchesStored("tutorial_losing_advantage");
    m.Press(popup->*c.button);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_TutorialLosingAdvantagePopup));
    EXPECT_EQ(m.play.Playing.Get(), c.playing);
    EXPECT_EQ(m.IsShown(ViewType::Menu_MainMenuScreen), c.mainMenu);
    // Leaving the match also closes the popup under it.
    EXPECT_EQ(m.IsShown(ViewType::Popup_MenuPopup), c.popupUnder);
  }
}

}  // namespace
}  // namespace MatchPopupsTests
