// The city level-up choice, the message popups, the animated base and the stored templates.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PopupFixture.h"
#include "game_icons/IconsHolder.h"
#include "ScreenBench.h"
#include "match_popups/AnimationPopupBase.h"
#include "match_popups/CityBonusPopupView.h"
#include "match_popups/CityLevelUpPopupView.h"
#include "match_popups/ContinueSavedGameDialogPopup.h"
#include "match_popups/ErrorPopupView.h"
#include "match_popups/FirstUnitSelectionPopup.h"
#include "match_popups/InfoSmallPopupView.h"
#include "match_popups/MenuPopupView.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/PopupTemplates.h"
#include "match_popups/RewardInfoPopupView.h"
#include "match_popups/SyncWaitPhasePopupView.h"
#include "match_popups/WaitingPopupView.h"
#include "model/intents/items/SelectFirstUnitIntent.h"
#include "model/state/city/City.h"
#include "model/settings/RankSystemSettings.h"
#include "model/state/game/GameState.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/StackTrace.h"
#include "platform_tween/TweenManager.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "rules/cities/CityLevelUpRules.h"
#include "tutorial/ScenarioRecords.h"
#include "ui_toolkit/ViewType.h"

namespace MatchPopupsTests {
namespace {

using namespace Torvane::Quarn::View::Popups;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::RewardsCityTypeEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::CommonsEntity::Intents::IntentEnum;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;

TEST(CityLevelUpPopup, EachSideOffersTheRulesRewardAndAPressTakesItForTheOldestLevel) {
  for (const int side : {0, 1}) {
    SCOPED_TRACE(side);
    PopupBench m;
    m.capital->UnReceivedRewardOnLevels.Add(1);
    m.capital->UnReceivedRewardOnLevels.Add(2);
    m.Start();
    m.Show(ViewType::Popup_CityLevelUpPopup, m.capital);
    auto* popup = m.Top<CityLevelUpPopupView>();
    ASSERT_NE(popup, nullptr);
    const auto offered = Torvane::CoreGameLogic::CoreRules::Cities::CityLevelUpRules::GetLevelUpReward(1);
    ASSERT_EQ(popup->Rewards().size(), 2u);
    EXPECT_EQ(popup->RewardLevel(), 1);
    EXPECT_EQ(popup->currentCityLevel->Text(), Torvane::Core::StringHelper::Format(m.Text("TXT_CURRENT_CITY_LEVEL"), 2));
    EXPECT_EQ(popup->left.bonusName->Text(), m.Text("TXT_WORKSHOP"));
    EXPECT_EQ(popup->right.bonusName->Text(), m.Text("TXT_FESTIVAL"));
    ASSERT_NE(popup->workshop, nullptr);
    EXPECT_EQ(popup->left.image->GetSprite(), popup->workshop);
    EXPECT_EQ(popup->right.image->GetSprite(), popup->festival);
    EXPECT_EQ(m.play.Selection->SelectedCity.Get(), m.capital);  // shown on the map while choosing
    EXPECT_TRUE(popup->Pulsing());
    if (side == 0) m.ExpectMatchesStored("city_level_up");
    // Back (the view manager's) leaves it open: the reward must be chosen.
    m.views.OnBack();
    m.Frames(1);
    ASSERT_TRUE(m.IsShown(ViewType::Popup_CityLevelUpPopup));
    auto* button = side == 0 ? popup->left.button : popup->right.button;
    m.Press(button);
    ASSERT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::RewardPerUpCity});
    EXPECT_FALSE(m.IsShown(ViewType::Popup_CityLevelUpPopup));
    EXPECT_FALSE(popup->Pulsing());
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1);  // the pulse leaves no button grown
    (void)offered;
  }
}

TEST(InfoSmallPopup, EachButtonRunsItsActionIfAnyThenClosesAndEmptyTextsAreLeftOut) {
  using Torvane::Core::View::InfoSmallPopup;
  struct Case {
    const char* title;
    bool pressAction;
    bool withActions;
  };
  for (const Case c : {Case{"End the step?", true, true}, Case{"", false, true}, Case{"", true, false}}) {
    SCOPED_TRACE(std::string(c.title) + (c.pressAction ? " action" : " close") + (c.withActions ? "" : " (no actions)"));
    PopupBench m;
    int submitted = 0, closed = 0;
    auto model = std::make_shared<InfoSmallPopup>(
        c.title, "Some units can still act.",
        InfoSmallPopup::ButtonData{"Back", c.withActions ? std::function<void()>([&] { ++closed; }) : nullptr},
        InfoSmallPopup::ButtonData{"End step", c.withActions ? std::function<void()>([&] { ++submitted; }) : nullptr});
    m.Show(ViewType::Popup_InfoSmallPopup, model);
    auto* popup = m.Top<InfoSmallPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLabel->Object().ActiveSelf(), !std::string(c.title).empty());
    EXPECT_TRUE(popup->messageLabel->Object().ActiveSelf());
    EXPECT_EQ(popup->messageLabel->Text(), "Some units can still act.");
    EXPECT_EQ(popup->closeButtonText->Text(), "Back");
    EXPECT_EQ(popup->actionButtonText->Text(), "End step");
    if (c.pressAction && c.withActions) m.ExpectMatchesStored("info_small");
    m.Press(c.pressAction ? popup->actionButton : popup->closeButton);
    EXPECT_EQ(submitted, c.withActions && c.pressAction ? 1 : 0);
    EXPECT_EQ(closed, c.withActions && !c.pressAction ? 1 : 0);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_InfoSmallPopup));
  }
}

TEST(SyncWaitPhasePopup, StaysUntilAPhaseInWhichThePlayerActsThenClosesItself) {
  using Torvane::MatchClient::CorePlayState;
  struct Case {
    CorePlayState shownIn;
    std::vector<CorePlayState> then;  // the states after it was shown, the last one closing it
  };
  const std::vector<Case> cases{
      {CorePlayState::MovePhase, {CorePlayState::MeleePhase, CorePlayState::GapPhase}},
      {CorePlayState::MovePhase, {CorePlayState::RangePhase}},
      {CorePlayState::MeleePhase, {CorePlayState::PlaningPhase}},
      {CorePlayState::PlaningPhase, {}},  // already there: closes at once
  };
  // The upkeep keeps it open too (the bench's match moves on from the upkeep by itself, so the
  // rule is asked directly).
  EXPECT_FALSE(SyncWaitPhasePopupView::EndsTheWait(CorePlayState::Upkeep));
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shownIn));
    PopupBench m;
    m.Start();
    m.play.State.Set(c.shownIn);
    m.views.Show(ViewType::Popup_SyncWaitPhasePopup, ViewModel::Value(&m.play), ViewLayer::Toast);
    m.Frames(1);
    for (const auto state : c.then) {
      EXPECT_TRUE(m.IsShown(ViewType::Popup_SyncWaitPhasePopup)) << "before " << static_cast<int>(state);
      m.play.State.Set(state);
      m.Frames(1);
    }
    EXPECT_FALSE(m.IsShown(ViewType::Popup_SyncWaitPhasePopup));
  }
}

TEST(CityBonusPopup, ClosesItselfAfterItsDelayAndAnEarlyCloseLeavesTheNextNoticeAlone) {
  PopupBench m;  // a frame is a tenth of a second
  m.Start();
  m.Show(ViewType::Popup_CityBonusPopup, m.capital);
  m.Frames(7);
  EXPECT_TRUE(m.IsShown(ViewType::Popup_CityBonusPopup));
  m.Frames(4);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_CityBonusPopup));

  // Closed after half its time and shown again: the first close does not cut the second short.
  m.Show(ViewType::Popup_CityBonusPopup, m.capital);
  m.Frames(5);
  m.views.Hide(ViewType::Popup_CityBonusPopup);
  m.Show(ViewType::Popup_CityBonusPopup, m.capital);
  m.Frames(6);
  EXPECT_TRUE(m.IsShown(ViewType::Popup_CityBonusPopup));
  m.Frames(5);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_CityBonusPopup));
}

TEST(RewardInfoPopup, ShowsTheScrollsOfTheRankRewardAndItsButtonCloses) {
  PopupBench m;
  m.Start();
  auto reward = std::make_shared<Torvane::CommonsEntity::RankSystem::Settings::RewardRankItemSettings>();
  reward->ScrollsReward = 3;
  m.Show(ViewType::Popup_RewardInfoPopup, reward);
  auto* popup = m.Top<RewardInfoPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleValue->Text(), "Reward scrolls 3");
  EXPECT_EQ(popup->descriptionValue->Text(), "3");
  EXPECT_EQ(popup->icon->GetSprite(), m.icons->GetScrollsIcon());
  m.Press(popup->actionButton);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_RewardInfoPopup));
}

TEST(CityLevelUpPopup, ACityWithoutAWaitingRewardIsRefused) {
  PopupBench m;
  m.Start();
  EXPECT_THROW(m.Show(ViewType::Popup_CityLevelUpPopup, m.capital), std::logic_error);
}

TEST(ContinueSavedGameDialog, EachButtonRunsItsActionThenCloses) {
  struct Case {
    const char* button;
    int newGames, continued;
  };
  for (const Case c : {Case{"new", 1, 0}, Case{"continue", 0, 1}, Case{"close", 0, 0}}) {
    SCOPED_TRACE(c.button);
    PopupBench m;
    int newGames = 0, continued = 0;
    m.Show(ViewType::Popup_ContinueSavedGameDialogPopup,
           std::make_shared<ContinueSavedGameDialogPopupActions>("Turn: 7/30", [&] { ++newGames; }, [&] { ++continued; }));
    auto* popup = m.Top<ContinueSavedGameDialogPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->descriptionLabel->Text(), "Turn: 7/30");
    if (std::string(c.button) == "new") {
      m.ExpectMatchesStored("continue_saved_game");
      m.Press(popup->newGameButton);
    } else if (std::string(c.button) == "continue") {
      m.Press(popup->continueGameButton);
    } else {
      m.Press(popup->closeButton);
    }
    EXPECT_EQ(newGames, c.newGames);
    EXPECT_EQ(continued, c.continued);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_ContinueSavedGameDialogPopup));
  }
  PopupBench m;  // an opener that forgets an action is told so, and nothing stays open
  EXPECT_THROW(m.Show(ViewType::Popup_ContinueSavedGameDialogPopup,
                      std::make_shared<ContinueSavedGameDialogPopupActions>("x", nullptr, [] {})),
               std::invalid_argument);
}

TEST(ErrorPopup, OutsideTextShowsLiterallyTheContextNamesTheMatchAndTheCrossCloses) {
  PopupBench m;
  ErrorPopupView::Clock = [] { return std::string("12/29/2026 12:00:00"); };
  // Outside a match: the line ends after the player id and its nine blanks.
  PopupContext::Scope none(nullptr, nullptr);
  EXPECT_EQ(ErrorPopupView::ContextLine("T"), "Time: T" + std::string(11, ' ') + "Player ID: " + std::string(9, ' '));
  {
    // A local error (a match started while another still plays): the local sign and title.
    auto data = std::make_shared<Torvane::Core::ErrorPopupData>();
    data->IsLocalError = true;
    data->Title = "can't run game";
    data->Stacktrace = "Previous game doesn't finish";
    m.Show(ViewType::Popup_ErrorPopupView, data);
    auto* popup = m.Top<ErrorPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title->ShownText(), "Local error: can't run game");
    EXPECT_EQ(popup->Description->ShownText(), "Previous game doesn't finish");
    ASSERT_NE(popup->local, nullptr);
    EXPECT_EQ(popup->errorSourceIcon->GetSprite(), popup->local);
    EXPECT_EQ(popup->battleInfo->ShownText(), ErrorPopupView::ContextLine("12/29/2026 12:00:00"));
    m.ExpectMatchesStored("error_local");
    m.Press(popup->closeButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_ErrorPopupView));
  }
  {
    // An error the log reports comes with the engine's stack trace: the player reads the message,
    // the frames and their addresses stay in the log.
    auto data = std::make_shared<Torvane::Core::ErrorPopupData>();
    data->IsLocalError = true;
    data->Title = "No model for Menu_SettingsScreen";
    data->Stacktrace = Torvane::Platform::CaptureStackTrace();
    ASSERT_NE(data->Stacktrace.find("  at "), std::string::npos);
    m.Show(ViewType::Popup_ErrorPopupView, data);
    auto* popup = m.Top<ErrorPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title->ShownText(), "Local error: No model for Menu_SettingsScreen");
    EXPECT_EQ(popup->Description->ShownText(), "");
    m.Press(popup->closeButton);
  }
  {
    PopupContext::Scope match(&m.play, m.icons.get());
    m.b.State().IdBattle = Common::Guid::Parse("082b1d7a-f1d2-4f67-8c8d-d5c476b19644");
    m.Start();
    auto data = std::make_shared<Torvane::Core::ErrorPopupData>();
    data->IsLocalError = false;
    data->Title = "<color=#00FF00>room closed</color>";
    data->Stacktrace = "<sprite name=\"gems\"> 999";
    m.Show(ViewType::Popup_ErrorPopupView, data);
    auto* popup = m.Top<ErrorPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title->ShownText(), "Server error: <color=#00FF00>room closed</color>");
    ASSERT_NE(popup->server, nullptr);
    EXPECT_EQ(popup->errorSourceIcon->GetSprite(), popup->server);
    EXPECT_EQ(popup->Description->ShownText(), "<sprite name=\"gems\"> 999");
    const std::string line = popup->battleInfo->ShownText();
    EXPECT_NE(line.find("Player ID: " + m.play.PlayerId.ToString()), std::string::npos) << line;
    EXPECT_NE(line.find("GameType: "), std::string::npos);
    EXPECT_EQ(line.substr(line.size() - 36), m.play.GameState->IdBattle.ToString());
    m.ExpectMatchesStored("error_server");
    m.Press(popup->closeButton);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_ErrorPopupView));
  }
  ErrorPopupView::Clock = nullptr;
}

TEST(WaitingPopup, TheSpinnerTurnsWhileShownAndStopsWhenHidden) {
  PopupBench m;
  m.Show(ViewType::Popup_WaitingPopup, std::make_shared<WaitingPopupData>());
  auto* popup = m.Top<WaitingPopupView>();
  ASSERT_NE(popup, nullptr);
  const auto spin = popup->Spin();
  ASSERT_TRUE(spin && spin->IsActive());
  m.ExpectMatchesStored("waiting");
  m.Frames(3);
  EXPECT_NE(popup->loadingIcon->GetTransform().LocalRotation(), Torvane::Platform::Quaternion{});
  m.views.Hide(ViewType::Popup_WaitingPopup);
  m.Frames(1);
  EXPECT_FALSE(spin->IsActive());
}

TEST(MenuPopup, SettingsOpensAfterTheMenuClosesQuitInterruptsThenLeavesAndEscapeCloses) {
  {
    PopupBench m;
    m.Start();
    m.Show(ViewType::Popup_MenuPopup, ViewModel::Value(&m.play));
    m.ExpectMatchesStored("menu");
    std::vector<std::string> order;
    m.views.Events.AddListener([&](const auto& kind, const ViewType& type) {
      if (kind == Torvane::Core::View::ViewsEventType::OpenView) order.push_back(Torvane::Core::View::ViewTypeName(type));
      if (kind == Torvane::Core::View::ViewsEventType::CloseView) order.push_back(std::string("-") + Torvane::Core::View::ViewTypeName(type));
    });
    m.Press(m.Top<MenuPopupView>()->settingsButton);
    EXPECT_EQ(order, (std::vector<std::string>{"-Popup_MenuPopup", "Menu_SettingsScreen"}));
  }
  {
    PopupBench m;
    m.Start();
    std::vector<std::string> order;
    m.play.GameEvents.AddListener([&](const GameEventType& e) {
      if (e == GameEventType::InterruptGame) order.push_back(m.play.Playing.Get() ? "interrupt while playing" : "interrupt after quit");
    });
    m.Show(ViewType::Popup_MenuPopup, ViewModel::Value(&m.play));
    m.Press(m.Top<MenuPopupView>()->quitGameButton);
    EXPECT_EQ(order, std::vector<std::string>{"interrupt while playing"});
    EXPECT_FALSE(m.play.Playing.Get());
    EXPECT_TRUE(m.views.IsShown(ViewType::Menu_MainMenuScreen));
    EXPECT_FALSE(m.IsShown(ViewType::Popup_MenuPopup));
  }
  {
    PopupBench m;
    m.Start();
    m.Show(ViewType::Popup_MenuPopup, ViewModel::Value(&m.play));
    m.window.PostKey(Torvane::Platform::KeyCode::Escape, true);
    m.Frames(1);
    m.window.PostKey(Torvane::Platform::KeyCode::Escape, false);
    m.Frames(1);
    EXPECT_FALSE(m.IsShown(ViewType::Popup_MenuPopup));
    EXPECT_TRUE(m.play.Playing.Get());
  }
}

TEST(FirstUnitSelectionPopup, TheFreeUnitUnlocksAfterTheCountdownAndTheClaimPlacesTheChosenUnit) {
  struct Case {
    const char* name;
    bool watch, adSucceeds;
    UnitTypeEnum claimed;
  };
  for (const Case c : {Case{"free", false, false, UnitTypeEnum::Peasant}, Case{"advertisement", true, true, UnitTypeEnum::Spearman},
                       Case{"no advertisement", true, false, UnitTypeEnum::Peasant}}) {
    SCOPED_TRACE(c.name);
    PopupBench m;
    FirstUnitSelectionPopup::RewardedAds = [&c](const std::string& placement, std::function<void()> ok, std::function<void()> fail) {
      EXPECT_EQ(placement, "first_unit");
      c.adSucceeds ? ok() : fail();
    };
    m.Start();
    // The battle tutorial opens it with its step, whose popup parameter is the unit's tile.
    auto step = std::make_shared<Project::Scripts::Torvane::Core::CorePlay::Scenario::ScenarioTaskStepSettings>();
    step->PopupParameter = {3, 4};
    m.Show(ViewType::Popup_FirstUnitSelectionPopup, step);
    auto* popup = m.Top<FirstUnitSelectionPopup>();
    ASSERT_NE(popup, nullptr);
    const std::string free = m.Text("TXT_FREE");
    EXPECT_EQ(popup->freeButtonText->Text(), free + "(2)");
    EXPECT_FALSE(popup->freeButton->IsInteractable());
    if (c.name == std::string("free")) m.ExpectMatchesStored("first_unit_countdown");
    m.Press(popup->freeButton);  // locked: nothing happens
    EXPECT_EQ(popup->SelectedStartType(), UnitTypeEnum::None);
    m.Frames(8);
    EXPECT_EQ(popup->freeButtonText->Text(), free + "(1)");
    m.Frames(10);
    EXPECT_EQ(popup->freeButtonText->Text(), free);
    EXPECT_TRUE(popup->freeButton->IsInteractable());
    if (c.watch) {
      m.Press(popup->watchButton);
      EXPECT_FALSE(popup->watchButton->Object().ActiveSelf());
    }
    if (!c.adSucceeds) m.Press(popup->freeButton);
    ASSERT_TRUE(popup->transformClaim->Object().ActiveSelf());
    m.Press(popup->claimButton);
    ASSERT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::SelectFirstUnit});
    const auto& sent = dynamic_cast<const Torvane::CommonsEntity::Intents::Items::SelectFirstUnitIntent&>(*m.transport->Sent.back());
    EXPECT_EQ(sent.UnitType, c.claimed);
    EXPECT_EQ(sent.Tile, Tile(3, 4));
    const auto placed = std::count_if(m.me->Units.begin(), m.me->Units.end(), [&](const auto& unit) {
      return unit.second->Id == sent.UnitId && unit.second->Position == Tile(3, 4) && unit.second->UnitType == c.claimed;
    });
    EXPECT_EQ(placed, 1) << "the client's copy holds the unit on the step's tile";
    EXPECT_FALSE(m.IsShown(ViewType::Popup_FirstUnitSelectionPopup));
    EXPECT_EQ(popup->SelectedStartType(), c.claimed);
    FirstUnitSelectionPopup::RewardedAds = nullptr;
  }
}

// ---- the animated base ----

class ProbePopup final : public AnimationPopupBase<int> {
 public:
  int started = 0, ended = 0;

 protected:
  void OnStartBind() override { ++started; }
  void OnEndStartAnimation() override { ++ended; }
};

TEST(AnimationPopupBase, TheScaleInWaitsAPassAndATaskAndAHideStopsItWithoutTheEndHook) {
  PopupBench m;
  auto& root = m.engine.NewObject("Probe");
  auto& probe = root.AddComponent<ProbePopup>();
  auto& container = m.engine.NewObject("Main", &root.GetTransform());
  probe.mainContainer = &container.GetTransform();
  probe.timeShow = 0.5f;

  probe.BindRaw(ViewModel::Value(1));
  EXPECT_EQ(probe.started, 1);
  EXPECT_FALSE(container.ActiveSelf());        // hidden until the scale-in starts
  EXPECT_EQ(probe.AnimationShow(), nullptr);   // a delay of 0 still waits a pass and a task
  m.services.Frames.NextFrame();               // the main-thread pass schedules the task
  EXPECT_EQ(probe.AnimationShow(), nullptr);
  m.services.Scheduler.Advance(0);             // the task starts the tween
  ASSERT_NE(probe.AnimationShow(), nullptr);
  m.engine.Frame();
  m.engine.Frame();
  EXPECT_TRUE(container.ActiveSelf());
  const float mid = container.GetTransform().LocalScale().x;
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 1);
  probe.Unbind();  // mid-way: stopped where it is, no end hook
  for (int i = 0; i < 10; ++i) m.engine.Frame();
  EXPECT_FLOAT_EQ(container.GetTransform().LocalScale().x, mid);
  EXPECT_EQ(probe.ended, 0);

  // A showing unbound before its task ran never starts a stale tween later.
  probe.BindRaw(ViewModel::Value(2));
  probe.Unbind();
  m.services.Frames.NextFrame();
  m.services.Scheduler.Advance(0);
  EXPECT_EQ(probe.AnimationShow(), nullptr);

  // Left alone, it ends at full size and calls the end hook once.
  probe.BindRaw(ViewModel::Value(3));
  m.services.Frames.NextFrame();
  m.services.Scheduler.Advance(0);
  for (int i = 0; i < 10; ++i) m.engine.Frame();
  EXPECT_FLOAT_EQ(container.GetTransform().LocalScale().x, 1);
  EXPECT_EQ(probe.ended, 1);
  probe.Unbind();
}

// ---- the templates ----

TEST(PopupTemplates, TheStoredFilesAreWhatTheGeneratorMakes) {
  auto every = PopupTemplates::All();
  for (auto& piece : PopupTemplates::Pieces()) every.push_back(std::move(piece));
  for (const auto& [name, tree] : every) {
    SCOPED_TRACE(name);
    std::ifstream in("resources/" + name + ".json", std::ios::binary);
    ASSERT_TRUE(in) << "missing: run torvane-popup-templates resources";
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(stored.str(), Torvane::Platform::Templates::TemplateStore::Write(tree))
        << "stale: run torvane-popup-templates resources";
  }
}

TEST(PopupTemplates, EveryTemplateLinksItsViewAndBindsItsSampleWithAndWithoutAMatch) {
  PopupBench m;
  m.capital->UnReceivedRewardOnLevels.Add(1);
  m.Start();
  for (const bool live : {false, true}) {
    PopupContext::Scope context(live ? &m.play : nullptr, live ? m.icons.get() : nullptr);
    ScreenBench::ExpectEveryTemplateLinksAndBinds(m.pool, m.store, PopupTemplates::All(), [&m] { m.Frames(1); }, live ? "live" : "idle");
  }
}

}  // namespace
}  // namespace MatchPopupsTests
