// The match screen's widgets on a match state with a scripted transport (the clock is the
// test's): the countdown's end, the phase button's fill, the wheel, the economy bar's next-turn
// income, the players list's names, the delayed start and the developer buttons; the tech
// button's question to the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <cmath>

#include "HudFixture.h"
#include "ScriptedController.h"
#include "app/LangIds.h"
#include "match_client/MatchServices.h"
#include "match_client/PhaseSequencer.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "match_hud/RewardFly.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/PhaseLine.h"
#include "match_client/CameraCinematic.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/CoreGameSettings.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/economy/CoinRules.h"
#include "match_client/RailsChains.h"
#include "match_client/Selection.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "data_keepers/ToText.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform/Resources.h"
#include "model/state/game/GameState.h"
#include "match_hud/BattleRanksView.h"
#include "match_hud/Footer.h"
#include "match_hud/GameUiView.h"
#include "match_hud/GameViewController.h"
#include "match_hud/NotificationItemView.h"
#include "match_hud/PlayerStatusView.h"
#include "match_hud/Rails.h"
#include "match_hud/TokenRewardAnimationView.h"
#include "match_hud/tech/TechTreeButtonView.h"

namespace MatchHudTests {
namespace {

using Torvane::Core::View::ViewModel;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::Game::Ui::PlayerStatusView;

// The screen made from its template and bound to a match that is not started: only the HUD and
// the map listen, and the test moves the state and the clock.
// The tutorial's blocker: blocks the named buttons and the listed tiles.
struct Blocker final : Torvane::MatchClient::IScenarioActionBlocker {
  std::vector<std::string> buttons;
  std::vector<Torvane::CommonsEntity::CoreGame::Tile> tiles;
  bool IsBlockTileByTutorial(const Torvane::CommonsEntity::CoreGame::Tile& tile) const override {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
  }
  bool IsBlockedByTutorial(const std::string& name) const override { return std::find(buttons.begin(), buttons.end(), name) != buttons.end(); }
};

struct Widgets {
  MatchClientTests::Services services;
  EnglishTexts texts;
  Blocker scenario;
  CorePlay play{Wiring()};
  std::shared_ptr<MatchClientTests::ScriptedController> transport = std::make_shared<MatchClientTests::ScriptedController>();
  Platform::Engine engine{HudEngineOptions()};
  Platform::Templates::TemplateStore store;
  Common::Quarn::Api::Pools::ViewPoolApi pool{engine};
  GameViewController* screen = nullptr;

  Widgets() {
    Platform::Resources::SetRoot("resources");
    pool.SetRoot(&engine.NewObject("AppManager").GetTransform());
    play.GameState = MatchClientTests::MatchState({.Seed = 9, .Turns = 10});
    play.PlayerId = MatchClientTests::LocalPlayer();
    play.CoreController = transport;
    screen = store.Instantiate("Templates/UI/Game/CoreGameScreen", nullptr).GetComponent<GameViewController>();
  }
  ~Widgets() {
    if (screen->IsBound()) screen->Unbind();
    Platform::Resources::SetRoot({});
  }
  MatchServices Wiring() {
    MatchServices s = services.Wiring();
    s.Locale = &texts;
    s.Scenario = &scenario;
    return s;
  }
  void Bind() { screen->BindRaw(ViewModel::Value(&play)); }
  GameUiView& Hud() { return *screen->gameUiView; }
  // Frames of 0.1 s; the match clock follows.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Frame();
      services.Frames.NextFrame();
      transport->Now = transport->Now + Common::TimeSpan::FromSeconds(0.1);
    }
  }
  // A timed phase from `startIn` to `endIn` seconds from now.
  void Phase(CorePlayState state, double startIn, double endIn) {
    auto& p = *play.GameState->PhaseData;
    p.TimeStartPhase = transport->Now + Common::TimeSpan::FromSeconds(startIn);
    p.TimeEndPhase = transport->Now + Common::TimeSpan::FromSeconds(endIn);
    p.IsInfinity = false;
    p.Phase = state == CorePlayState::GapPhase ? Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::Gap
                                               : Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::Planning;
    play.State.Set(state);
  }
};

TEST(PhaseWidgets, ThePlanningTimeRunsOutOnceAPhaseTwoSecondsBeforeTheStatesEnd) {
  Widgets w;
  w.Bind();
  auto& countdown = *w.Hud().endingPhaseAnimationView;
  for (int phase = 1; phase <= 2; ++phase) {
    SCOPED_TRACE(phase);
    w.Phase(CorePlayState::PlaningPhase, -20, 4);  // the client's end: 2 s from now
    w.Frames(15);
    EXPECT_EQ(countdown.EndSequencesStarted(), phase - 1);
    EXPECT_FALSE(w.play.Selection->IsBlocked());
    EXPECT_TRUE(countdown.countDownLabel->Object().ActiveSelf());  // 3, 2, 1 on the way
    w.Frames(30);                                                  // long past the end
    EXPECT_EQ(countdown.EndSequencesStarted(), phase);
    EXPECT_TRUE(w.play.Selection->IsBlocked());
    EXPECT_TRUE(countdown.endingLabel->Object().ActiveSelf());
    w.play.State.Set(CorePlayState::MovePhase);
    EXPECT_FALSE(w.play.Selection->IsBlocked());
  }
}

TEST(PhaseWidgets, TheTurnTimerCountsATimedPhaseAndShowsNothingOfAMatchWithoutALimit) {
  Widgets w;
  w.Phase(CorePlayState::PlaningPhase, -5, 25);
  w.Bind();
  auto& timer = *w.Hud().turnTimer;
  EXPECT_TRUE(timer.timeValueLabel->Object().ActiveInHierarchy());
  EXPECT_EQ(timer.timeValueLabel->Text(), "25");
  timer.Unbind();

  // A single-player match: no dial, no empty disc where the time would be.
  w.play.GameState->PhaseData->IsInfinity = true;
  timer.BindRaw(ViewModel::Value(&w.play));
  for (const auto* child : timer.GetTransform().Children()) EXPECT_FALSE(child->Object().ActiveInHierarchy()) << child->Object().Name();
  timer.Unbind();
  w.play.GameState->PhaseData->IsInfinity = false;
  timer.BindRaw(ViewModel::Value(&w.play));
  EXPECT_TRUE(timer.timeValueLabel->Object().ActiveInHierarchy());  // shown again for the next timed match
}

TEST(PhaseWidgets, ThePhaseButtonFillsTheShareOfThePhaseLeftAndNothingForAPhaseOfNoLength) {
  struct Case {
    double start, end;
    float fill;
  };
  Widgets w;
  w.Bind();
  auto& button = *w.Hud().phaseButtonView;
  for (const Case c : {Case{-10, 10, 0.5f}, Case{-5, 0, 0.0f}, Case{0, 0, 0.0f}, Case{-1, -1, 0.0f}, Case{0, 20, 1.0f}}) {
    SCOPED_TRACE(c.end);
    w.play.State.Set(CorePlayState::WaitingOtherPlayer);
    w.Phase(CorePlayState::GapPhase, c.start, c.end);  // no planning buffer in the gap
    button.Update();
    EXPECT_NEAR(button.fillImage->FillAmount(), c.fill, 0.01f);
  }
}

TEST(PhaseWidgets, TheWaitingLineShowsOnlyWhenOtherPlayersAreWaitedFor) {
  using Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;
  Widgets w;
  w.Bind();
  auto& button = *w.Hud().phaseButtonView;
  for (const GameTypeEnum game : {GameTypeEnum::Singleplayer, GameTypeEnum::AttackLand, GameTypeEnum::Multiplayer}) {
    SCOPED_TRACE(static_cast<int>(game));
    w.play.GameState->GameInfo->TypeGame = game;
    const bool others = game == GameTypeEnum::Multiplayer;
    w.Phase(CorePlayState::PlaningPhase, -5, 30);
    EXPECT_FALSE(button.phaseEndText->Object().ActiveSelf());
    w.play.PhaseController->FinishedTurn.Set(true);  // the player ended the step
    EXPECT_EQ(button.phaseEndText->Object().ActiveSelf(), others);
    w.play.PhaseController->FinishedTurn.Set(false);
    w.play.State.Set(CorePlayState::MovePhase);  // a phase the button cannot end
    EXPECT_EQ(button.phaseEndText->Object().ActiveSelf(), others);
  }
}

TEST(PhaseWidgets, TheWheelFollowsTheMatchStateAndEndsEachTurnOnThePlanningPhase) {
  Widgets w;
  int ended = 0;
  w.play.ActionPhaseEvent.AddListener([&](const ActionPhaseEventType& e) { ended += e == ActionPhaseEventType::WheelAnimationEnded; });
  w.Bind();
  auto& wheel = *w.Hud().switchPhaseView;
  w.play.GameState->TurnInfo->TurnNumber = 0;
  w.play.State.Set(CorePlayState::PlaningPhase);  // the first turn's planning only empties the queue
  EXPECT_TRUE(wheel.WheelQueue().empty());
  for (const CorePlayState s : {CorePlayState::MovePhase, CorePlayState::GapPhase, CorePlayState::RangePhase, CorePlayState::MeleePhase}) {
    w.play.State.Set(s);
  }
  w.play.GameState->TurnInfo->TurnNumber = 1;
  w.play.State.Set(CorePlayState::PlaningPhase);
  EXPECT_EQ(wheel.WheelQueue().size(), 4u);  // move, range, combat and plan, one after another
  EXPECT_EQ(wheel.namePhase->Text(), "Plan");
  w.Frames(40);
  EXPECT_TRUE(wheel.WheelQueue().empty());
  EXPECT_EQ(ended, 1);
}

TEST(TopBarWidgets, TheNextTurnIncomeFollowsTheCitiesHeldAtBind) {
  Widgets w;
  w.Bind();
  auto& bar = *w.Hud().economyParametersView;
  auto& city = *w.play.UserPlayer().Cities.begin()->second;
  const int before = bar.CoinsPerTurn();
  EXPECT_EQ(bar.coinsPerTurnValue->Text(), "+" + std::to_string(before));
  city.Level.Set(city.Level.Get() + 2);  // no dictionary event: the city's own listener
  EXPECT_GT(bar.CoinsPerTurn(), before);
  EXPECT_EQ(bar.coinsPerTurnValue->Text(), "+" + std::to_string(bar.CoinsPerTurn()));
  w.screen->Unbind();
  const int unbound = bar.CoinsPerTurn();
  city.Level.Set(city.Level.Get() + 1);  // nothing listens once unbound
  EXPECT_EQ(bar.CoinsPerTurn(), unbound);
}

TEST(TopBarWidgets, PlayersAreNumberedFromOneAndTheirNamesShownAsTheyStand) {
  Widgets w;
  w.play.PlayerStatuses.Add(PlayerStatus{"77AA", 0, true, true, false, "<color=#FF0000FF>Red</color><sprite name=\"coin\">", false});
  w.play.PlayerStatuses.Add(PlayerStatus{MatchClientTests::LocalPlayer().ToString(), 1, false, false, false, "me myself", false});
  w.Bind();
  auto& list = *w.Hud().playersStatusListView;
  ASSERT_EQ(list.Views().size(), 2u);
  EXPECT_TRUE(w.Hud().playersStatusListObject->ActiveSelf());
  const PlayerStatusView& other = *list.Views()[0].second;
  EXPECT_EQ(other.playerIndexValue->Text(), "1");
  EXPECT_FALSE(other.playerNameValue->RichTextEnabled);
  EXPECT_EQ(other.playerNameValue->ShownText(), "<color=#FF0000FF>Red</color><sprite name=\"coin\">");
  EXPECT_TRUE(other.endTurnIcon->ActiveSelf());
  const PlayerStatusView& me = *list.Views()[1].second;
  EXPECT_EQ(me.playerNameValue->Text(), w.texts.Get(static_cast<std::uint32_t>(Torvane::Core::LangIds::TXT_ME)));
  EXPECT_TRUE(me.disconnectedIcon->ActiveSelf());
  w.play.PlayerStatuses.Clear();
  EXPECT_FALSE(w.Hud().playersStatusListObject->ActiveSelf());
}

TEST(MatchScreen, TheMatchHearsItsScreenShownATenthOfASecondAfterTheBindUnlessTheScreenIsGoneByThen) {
  for (const bool leaveEarly : {false, true}) {
    SCOPED_TRACE(leaveEarly);
    Widgets w;
    w.play.Playing.Set(true);  // what the match's start sets
    w.Bind();
    EXPECT_TRUE(w.screen->GameViewShownPending());
    if (leaveEarly) w.screen->Unbind();
    w.Frames(3);
    EXPECT_EQ(w.play.State.Get(), leaveEarly ? CorePlayState::Initialize : CorePlayState::LoadingScreen);
    EXPECT_FALSE(w.screen->GameViewShownPending());
  }
}

TEST(MatchScreen, TheTurnLabelCountsFromOneAgainstTheTurnLimit) {
  struct Case {
    int turn, limit;
    const char* shown;
    const char* total;
  };
  Widgets w;
  w.Bind();
  for (const Case c : {Case{0, 30, "1", "/30"}, Case{4, 30, "5", "/30"}, Case{-1, 12, "1", "/12"}}) {
    w.play.GameState->GameInfo->MaxCountStep = c.limit;
    w.Hud().UpdateTurnLabel(c.turn);
    EXPECT_EQ(w.Hud().turnValue->Text(), c.shown);
    EXPECT_EQ(w.Hud().totalTurnsLabel->Text(), c.total);
  }
}

TEST(MatchScreen, DeveloperShortcutsShowOnlyWhereTheTransportAllowsDeveloperActions) {
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    HudProcess client;
    client.Start({.Seed = 9, .Turns = 3}, developer);
    client.Frames(3);
    ASSERT_NE(client.Hud(), nullptr);
    for (const auto* button : {client.Hud()->autoBattleWin, client.Hud()->autoBattleLose, client.Hud()->cheatGameButton}) {
      EXPECT_EQ(button->Object().ActiveSelf(), developer);
    }
  }
}

TEST(RailsWidgets, TheBarLaysItsChainsOutOnlyOnFramesAfterSomethingInItChanged) {
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto& bar = *w.Hud().railsBar;
  auto& chains = *w.play.RailsChains;
  for (const auto& [id, unit] : w.play.UserPlayer().Units) chains.PlaningChain.Add(unit);
  w.Frames(40);  // the entrances run out
  const int settled = bar.Rebuilds();
  w.Frames(20);
  EXPECT_EQ(bar.Rebuilds(), settled);  // still frames lay nothing out
  for (const auto& [id, city] : w.play.UserPlayer().Cities) chains.CitiesChain.Add(city);
  w.Frames(1);
  EXPECT_GT(bar.Rebuilds(), settled);
  // The city's item entered: the cities' chain is as wide as its item, laid out after it.
  const auto* cities = bar.citiesIcons->Holder;
  ASSERT_GT(cities->ChildCount(), 0);
  w.Frames(40);
  const auto* chain = cities->Object().GetComponent<Platform::UI::RectTransform>();
  EXPECT_NEAR(chain->SizeDelta().x, 76.0f * static_cast<float>(cities->ChildCount()) + 6.0f * static_cast<float>(cities->ChildCount() - 1), 0.5f);
}

// A scroll to an item never leaves the bar empty at its right while items are cut at its left:
// a row that fits stays where it starts, a longer one stops with its end at the right edge.
TEST(RailsWidgets, AScrollStaysWithinTheRow) {
  struct Case {
    const char* name;
    float barWidth;
    bool fits;
  };
  for (const Case c : {Case{"a row that fits", 4000, true}, Case{"a row longer than the bar", 200, false}}) {
    SCOPED_TRACE(c.name);
    Widgets w;
    w.play.State.Set(CorePlayState::PlaningPhase);
    w.Bind();
    auto& bar = *w.Hud().railsBar;
    auto* rect = bar.Object().GetComponent<Platform::UI::RectTransform>();
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({c.barWidth, rect->SizeDelta().y});
    for (const auto& [id, unit] : w.play.UserPlayer().Units) w.play.RailsChains->PlaningChain.Add(unit);
    for (const auto& [id, city] : w.play.UserPlayer().Cities) w.play.RailsChains->CitiesChain.Add(city);
    w.Frames(40);
    const auto* viewport = bar.content->GetTransform().Parent()->Object().GetComponent<Platform::UI::RectTransform>();
    ASSERT_EQ(bar.content->Size().x > viewport->Size().x, !c.fits);
    for (auto* target : {static_cast<Platform::UI::RectTransform*>(bar.upkeepRectItem), static_cast<Platform::UI::RectTransform*>(bar.moveRectItem)}) {
      w.play.AnimationController->AnimationEvent.Fire(AnimationsEventType::ScrollToRailsCityView, std::any(target));
      w.Frames(20);
      const float x = bar.content->AnchoredPosition().x;
      EXPECT_LE(x, 0.01f) << target->Object().Name() << ": empty at the left";
      if (c.fits) EXPECT_NEAR(x, 0, 0.01f) << target->Object().Name();
      else EXPECT_GE(x + bar.content->Size().x, viewport->Size().x - 0.01f) << target->Object().Name() << ": empty at the right";
    }
  }
}

TEST(RailsWidgets, ASlideTurnsBackFromTheStateItIsInAndNamesTheSlideThatRuns) {
  using Torvane::Quarn::Game::RailsBar::ElementSlide;
  using State = Torvane::Quarn::Game::RailsBar::GameUiElementAnimationState;
  Widgets w;  // an engine for the tweens
  auto& target = w.engine.NewObject("Target").GetTransform();
  ElementSlide slide;
  slide.makeHide = [&](std::function<void()> ended) {
    auto seq = w.engine.System<Platform::Tweening::TweenManager>().NewSequence();
    seq->Append(Platform::Tweening::Tweens::MoveYTo(target, -300, 0.5f));
    seq->AppendCallback(std::move(ended));
    return Platform::Tweening::TweenPtr(seq);
  };
  slide.makeShow = [&](std::function<void()> ended) {
    auto seq = w.engine.System<Platform::Tweening::TweenManager>().NewSequence();
    seq->Append(Platform::Tweening::Tweens::MoveYTo(target, 0, 0.5f));
    seq->AppendCallback(std::move(ended));
    return Platform::Tweening::TweenPtr(seq);
  };
  struct Step {
    bool show;
    int frames;
    State after;
    float y;  // where the target is after the frames
  };
  const Step steps[] = {
      {true, 2, State::Shown, 0},             // shown already: nothing
      {false, 2, State::MovingForHide, -1},   // hiding
      {true, 0, State::MovingForShow, -300},  // the hide jumps to its end, the show starts
      {false, 0, State::MovingForHide, 0},    // the show jumps to its end, the hide starts
      {false, 8, State::Hided, -300},         // the hide runs out
      {false, 2, State::Hided, -300},         // hidden already: nothing
      {true, 8, State::Shown, 0},
  };
  for (const Step& s : steps) {
    slide.Request(s.show);
    w.Frames(s.frames);
    EXPECT_EQ(slide.currentState.Get(), s.after);
    if (s.y != -1) EXPECT_NEAR(target.Position().y, s.y, 0.5f);
  }
}

TEST(RailsWidgets, TheBarSlidesAwayWhileSomethingIsSelected) {
  using State = Torvane::Quarn::Game::RailsBar::GameUiElementAnimationState;
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto& bar = *w.Hud().railsBar;
  const float rest = bar.animationTarget->Position().y;
  using Kind = Torvane::CommonsEntity::CoreGame::SelectionEventType;
  // A selection event carries its object (the actions bar reads it).
  w.play.Selection->SelectionEvents.Fire(Kind::TileSelected, std::any(Torvane::CommonsEntity::CoreGame::Tile(0, 0)));
  w.Frames(8);
  EXPECT_EQ(bar.slide.currentState.Get(), State::Hided);
  EXPECT_NEAR(bar.animationTarget->Position().y, rest - bar.TransitionDistance, 0.5f);
  w.play.Selection->SelectionEvents.Fire(Kind::None, std::any());
  w.Frames(12);
  EXPECT_EQ(bar.slide.currentState.Get(), State::Shown);
  EXPECT_NEAR(bar.animationTarget->Position().y, rest, 0.5f);
}

TEST(RailsWidgets, ItemsAreNamedForTheTutorialSelectTheirUnitOrCityAndAnActedUnitOnlyToasts) {
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto& bar = *w.Hud().railsBar;
  auto& chains = *w.play.RailsChains;
  EXPECT_FALSE(bar.rangeUnitsIcons->Object().ActiveSelf());  // an empty chain takes no room
  const auto unit = w.play.UserPlayer().Units.begin()->second;
  const auto city = w.play.UserPlayer().Cities.begin()->second;
  chains.PlaningChain.Add(unit);
  chains.CitiesChain.Add(city);
  w.Frames(2);
  auto* unitItem = bar.planingUnitsIcons->ViewOf(unit);
  auto* cityItem = bar.citiesIcons->ViewOf(city);
  ASSERT_NE(unitItem, nullptr);
  ASSERT_NE(cityItem, nullptr);
  EXPECT_EQ(unitItem->Object().Name(), "RailsUnit" + Common::DataKeepers::ToText(unit->UnitType));
  EXPECT_EQ(cityItem->level->Text(), std::to_string(city->Level.Get() + 1));
  std::vector<AnimationsEventType> scrolls;
  w.play.AnimationController->AnimationEvent.AddListener([&](const AnimationsEventType& e, const std::any&) {
    if (e == AnimationsEventType::ScrollToRailsUnitView || e == AnimationsEventType::ScrollToRailsCityView) scrolls.push_back(e);
  });

  unitItem->mainButton->OnClick.Invoke();
  EXPECT_EQ(w.play.Selection->SelectedUnit.Get(), unit);
  EXPECT_TRUE(unitItem->Selected());
  cityItem->mainButton->OnClick.Invoke();
  EXPECT_EQ(w.play.Selection->SelectedCity.Get(), city);
  EXPECT_TRUE(cityItem->Selected());
  EXPECT_FALSE(unitItem->Selected());
  EXPECT_EQ(scrolls, (std::vector<AnimationsEventType>{AnimationsEventType::ScrollToRailsUnitView, AnimationsEventType::ScrollToRailsCityView}));

  // A unit that has acted this turn keeps the selection where it is and says why.
  unit->RoundData->IsMoved = true;
  unitItem->mainButton->OnClick.Invoke();
  EXPECT_EQ(w.play.Selection->SelectedCity.Get(), city);
  EXPECT_EQ(w.services.Toasts.Shown, std::vector<std::string>{"already did action"});
}

TEST(FooterWidgets, TheBadgeCountsTheUnitsThatCanStillActAndTheNextUnitTapWalksThroughThem) {
  // Declared before the match: a flight still queued when the screen unbinds arrives then.
  std::vector<std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit>> highlighted;
  Widgets w;
  auto& units = w.play.UserPlayer().Units;
  ASSERT_GE(units.Count(), 1);
  w.play.AnimationController->AnimationEvent.AddListener([&](const AnimationsEventType& e, const std::any& payload) {
    if (e == AnimationsEventType::HighlightUnit) highlighted.push_back(std::any_cast<std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit>>(payload));
  });
  w.play.GameState->PhaseData->Phase = Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::Planning;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto& footer = *w.Hud().battleFooterView;
  const int free = footer.FreeUnits();
  EXPECT_EQ(free, static_cast<int>(units.Count()));  // nobody has acted at the start
  EXPECT_TRUE(footer.lostFreeUnitCountBadge->ActiveSelf());
  EXPECT_EQ(footer.lostFreeUnitCountText->Text(), std::to_string(free));

  // Taps reach every free unit in order and wrap round; nothing is selected in the planning.
  // Each tap sends the camera to the unit, which is highlighted when the camera is there.
  auto& flights = w.play.CameraCinematic->CinematicList;
  for (int tap = 0; tap < free + 1; ++tap) {
    footer.OnNextUnitClick();
    EXPECT_EQ(highlighted.size(), static_cast<std::size_t>(tap)) << "not before the camera is there";
    ASSERT_EQ(flights.Count(), 1) << tap;
    const auto flight = flights[0];
    flights.Clear();
    flight->CallAllActions();  // the camera has arrived
    ASSERT_EQ(highlighted.size(), static_cast<std::size_t>(tap + 1));
    EXPECT_EQ(flight->DestinationTile, Torvane::CommonsEntity::CoreGame::Tile(highlighted.back()->Position));
  }
  ASSERT_EQ(highlighted.size(), static_cast<std::size_t>(free + 1));
  EXPECT_EQ(highlighted.front(), units.begin()->second);
  EXPECT_EQ(highlighted.back(), highlighted.front());
  EXPECT_NE(w.play.Selection->SelectedUnit.Get(), highlighted.front());

  // A unit that has moved no longer counts; the unit events of a frame refresh the badge once,
  // at the frame's end, however many there were.
  units.begin()->second->RoundData->IsMoved = true;
  const int counted = footer.BadgeCounts();
  for (int i = 0; i < 40; ++i) w.play.UnitEvents.Fire(UnitsEventType::SyncUnit, units.begin()->second);
  EXPECT_EQ(footer.BadgeCounts(), counted);
  w.engine.Frame();
  EXPECT_EQ(footer.BadgeCounts(), counted + 1);
  w.engine.Frame();
  EXPECT_EQ(footer.BadgeCounts(), counted + 1) << "a still frame counts nothing";
  EXPECT_EQ(footer.FreeUnits(), free - 1);
  EXPECT_EQ(footer.lostFreeUnitCountBadge->ActiveSelf(), free - 1 > 0);
  EXPECT_EQ(footer.lostFreeUnitCountText->Text(), std::to_string(free - 1));
  // While the engine computes a phase there is no badge, and no research or next unit.
  w.play.GameState->PhaseData->Phase = Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::MoveAndSync;
  w.play.State.Set(CorePlayState::MovePhase);
  EXPECT_FALSE(footer.lostFreeUnitCountBadge->ActiveSelf());
  EXPECT_FALSE(footer.nextUnitButton->Object().ActiveSelf());
}

TEST(TechButtonWidget, TheOnlyResearchButtonCarriesTheInspirationDotAndARaidNeverOffersResearch) {
  using Torvane::Quarn::Game::Ui::TechTreeButtonView;
  for (const bool raid : {false, true}) {
    SCOPED_TRACE(raid);
    Widgets w;
    if (raid) w.play.GameState->GameInfo->TypeGame = Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::AttackLand;
    w.play.State.Set(CorePlayState::PlaningPhase);
    w.Bind();
    // The footer keeps no research button of its own: the HUD's is the one the tutorial knows.
    EXPECT_EQ(w.screen->Object().GetTransform().Find("Hud/Footer/Research"), nullptr);
    auto* tech = dynamic_cast<TechTreeButtonView*>(static_cast<Torvane::Quarn::Game::Ui::HudView*>(w.Hud().techTreeButton));
    ASSERT_NE(tech, nullptr);
    ASSERT_NE(tech->notification, nullptr);
    EXPECT_EQ(tech->mainButton->Object().ActiveInHierarchy(), !raid);
    EXPECT_FALSE(tech->notification->ActiveSelf());
    const std::pair<ActionPhaseEventType, bool> dots[] = {
        {ActionPhaseEventType::InspirationAvaliableAndEnoughCoins, true},
        {ActionPhaseEventType::InspirationAvaliable, true},  // not about the coins: the dot stays
        {ActionPhaseEventType::InspirationAvaliableAndNotEnoughCoins, false},
        {ActionPhaseEventType::InspirationAvaliableAndEnoughCoins, true},
        {ActionPhaseEventType::InspirationUnavaliable, false},
    };
    for (const auto& [event, shown] : dots) {
      w.play.ActionPhaseEvent.Fire(event);
      EXPECT_EQ(tech->notification->ActiveSelf(), shown) << static_cast<int>(event);
    }
    // A tap lets go of the selection and opens the tree; in a raid it is never taken.
    const auto unit = w.play.UserPlayer().Units.begin()->second;
    w.play.Selection->SelectUnit(unit);
    const auto before = w.services.Views.ShownViews.size();
    tech->mainButton->OnClick.Invoke();
    EXPECT_EQ(w.services.Views.ShownViews.size() - before, raid ? 0u : 1u);
    if (!raid) EXPECT_EQ(w.services.Views.ShownViews.back().Type, ViewType::Popup_TechTreeView);
    EXPECT_EQ(w.play.Selection->SelectedUnit.Get() != unit, !raid) << "the selection let go";
  }
}

TEST(Notifications, EachKindHasItsTextAndPicturesTheListShowsOnlyInThePlanningAndATapRunsTheAction) {
  const std::map<CorePlayNotificationType, std::pair<std::string, std::string>> pictures = {
      {CorePlayNotificationType::CityLevelUp, {"hud/levelUpCityIcon", "hud/greenBg"}},
      {CorePlayNotificationType::CityAvailableCapture, {"hud/availableCityCaptureIcon", "hud/blueBg"}},
      {CorePlayNotificationType::CityLost, {"hud/lostCityIcon", "hud/redBg"}},
      {CorePlayNotificationType::InspirationAvaliable, {"hud/inspirationIcon", "hud/greenBg"}},
      {CorePlayNotificationType::CityPillaged, {"hud/cityPillagedIcon", "hud/greenBg"}}};
  Widgets w;
  int ran = 0;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto& view = *w.Hud().notificationsView;
  for (const auto type : {CorePlayNotificationType::CityLevelUp, CorePlayNotificationType::CityAvailableCapture,
                          CorePlayNotificationType::CityLost, CorePlayNotificationType::InspirationAvaliable,
                          CorePlayNotificationType::CityPillaged}) {
    w.play.Notifications.Add(std::make_shared<CorePlayNotification>(type, [&ran] { ++ran; }));
  }
  ASSERT_EQ(view.scrollView->Views().size(), 5u);
  for (const auto& [entry, item] : view.scrollView->Views()) {
    const std::string expected = w.texts.Get(static_cast<std::uint32_t>(Torvane::Quarn::Game::Ui::NotificationItemView::LabelKey(entry->Type)));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(item->label->Text(), expected);
    const auto& [icon, background] = pictures.at(entry->Type);
    ASSERT_TRUE(item->icon->GetSprite() && item->background->GetSprite()) << icon;
    EXPECT_EQ(item->icon->GetSprite()->Name, icon);
    EXPECT_EQ(item->background->GetSprite()->Name, background);
  }
  view.scrollView->Views()[2].second->button->OnClick.Invoke();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(view.Object().ActiveSelf());
  w.play.State.Set(CorePlayState::MovePhase);
  EXPECT_FALSE(view.Object().ActiveSelf());
}

TEST(RankBox, TheChangeCarriesItsSignAndTheColourOfAGainOrALoss) {
  struct Case {
    Torvane::Quarn::Game::Ui::RankResult rank;
    const char* shown;
    bool gain;
  };
  Widgets w;
  auto& box = w.engine.NewObject("Ranks").AddComponent<Torvane::Quarn::Game::Ui::BattleRanksView>();
  box.oldScore = &w.engine.NewObject("Old").AddComponent<Platform::UI::Label>();
  box.newScore = &w.engine.NewObject("New").AddComponent<Platform::UI::Label>();
  box.incScore = &w.engine.NewObject("Inc").AddComponent<Platform::UI::Label>();
  for (const Case c : {Case{{1200, 1212, 12}, "+12", true}, Case{{1200, 1185, -15}, "-15", false}, Case{{900, 900, 0}, "0", false},
                       Case{{0, 1, 1}, "+1", true}}) {
    SCOPED_TRACE(c.shown);
    box.Bind(c.rank);
    EXPECT_EQ(box.oldScore->Text(), std::to_string(c.rank.StartELO));
    EXPECT_EQ(box.newScore->Text(), std::to_string(c.rank.ResultELO));
    EXPECT_EQ(box.incScore->Text(), c.shown);
    EXPECT_EQ(box.incScore->GetColor(), c.gain ? box.positiveTxtColor : box.negativeTxtColor);
  }
}


TEST(RailsWidgets, ItemsOpenTheirInfoAndTheSelectedItemsTapMovesTheCamera) {
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto& bar = *w.Hud().railsBar;
  const auto unit = w.play.UserPlayer().Units.begin()->second;
  const auto city = w.play.UserPlayer().Cities.begin()->second;
  w.play.RailsChains->PlaningChain.Add(unit);
  w.play.RailsChains->CitiesChain.Add(city);
  w.Frames(2);
  auto* unitItem = bar.planingUnitsIcons->ViewOf(unit);
  auto* cityItem = bar.citiesIcons->ViewOf(city);
  ASSERT_TRUE(unitItem != nullptr && cityItem != nullptr);
  ASSERT_TRUE(unitItem->infoButton != nullptr && cityItem->infoButton != nullptr);

  unitItem->infoButton->OnClick.Invoke();
  cityItem->infoButton->OnClick.Invoke();
  const auto& shown = w.services.Views.ShownViews;
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[shown.size() - 2].Type, ViewType::Popup_UnitInfoPopup);
  EXPECT_EQ(shown[shown.size() - 2].Model.get(), unit.get());
  EXPECT_EQ(shown.back().Type, ViewType::Popup_CityInfoPopup);
  EXPECT_EQ(shown.back().Model.get(), city.get());
  EXPECT_EQ(w.play.Selection->SelectedUnit.Get(), nullptr);  // an info tap selects nothing
  // A tap on a tile the tutorial holds back does nothing.
  w.scenario.tiles = {unit->Position, city->Position};
  unitItem->mainButton->OnClick.Invoke();
  cityItem->mainButton->OnClick.Invoke();
  EXPECT_EQ(w.play.Selection->SelectedUnit.Get(), nullptr);
  EXPECT_EQ(w.play.Selection->SelectedCity.Get(), nullptr);
  w.scenario.tiles.clear();

  auto& camera = *w.play.CameraCinematic;
  ASSERT_TRUE(camera.HasCamera());
  // Away from the city, so that the two flights are not merged into one.
  unit->Position = {city->Position.X + 3, city->Position.Y};
  std::vector<Torvane::CommonsEntity::CoreGame::Tile> flights;
  camera.CinematicList.AddListener([&](const Common::DataKeepers::ObsEventType& type, const auto& data) {
    if (type == Common::DataKeepers::ObsEventType::AddAfter) flights.push_back(data.Element->DestinationTile);
  });
  for (auto* button : {unitItem->mainButton, cityItem->mainButton}) {
    button->OnClick.Invoke();
    EXPECT_EQ(flights.size(), button == unitItem->mainButton ? 0u : 1u);  // a first tap only selects
    button->OnClick.Invoke();      // again: the camera goes to it and the selection stays
    w.Frames(20);
  }
  EXPECT_EQ(flights, (std::vector<Torvane::CommonsEntity::CoreGame::Tile>{unit->Position, city->Position}));
  EXPECT_EQ(w.play.Selection->SelectedCity.Get(), city);
  EXPECT_TRUE(cityItem->Selected());
}

TEST(RailsWidgets, ACityItemShowsItsLevelSlotsPipsAndItsTaxWhileSelected) {
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  auto& levels = *w.play.GameState->GameSettings->Core->Cities->Levels;
  ASSERT_GE(levels.size(), 3u);
  levels[2]->ActionsPerStep = 3;
  const auto city = w.play.UserPlayer().Cities.begin()->second;
  city->Level.Set(2);
  w.Bind();
  w.play.RailsChains->CitiesChain.Add(city);
  w.Frames(2);
  auto* item = w.Hud().railsBar->citiesIcons->ViewOf(city);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->energyBar != nullptr && item->freeSlotsIcon != nullptr && item->actionValueTxt != nullptr);
  EXPECT_EQ(item->level->Text(), "3");
  EXPECT_EQ(item->freeSlotsIcon->Text(), "<sprite name=\"unitslot\">" + std::to_string(item->FreeSlots()));
  auto* taxBox = &item->actionValueTxt->GetTransform().Parent()->Object();
  EXPECT_FALSE(taxBox->ActiveSelf());
  EXPECT_EQ(item->energyBar->Shown(), 3);
  EXPECT_EQ(item->energyBar->Spent(), 0);

  city->RoundData->RoundAction.Set(1);
  EXPECT_EQ(item->level->Text(), "3");  // an action leaves the level alone
  EXPECT_EQ(item->energyBar->Shown(), 3);
  EXPECT_EQ(item->energyBar->Spent(), 1);
  EXPECT_EQ(item->energyBar->icons.back()->Object().ActiveSelf(), item->energyBar->icons.size() <= 3u);
  w.Frames(45);  // the spent pip ends in the spent look
  EXPECT_NEAR(item->energyBar->icons[2]->GetColor().r, item->energyBar->disableColor.r, 1e-3f);
  EXPECT_NEAR(item->energyBar->icons[0]->GetColor().r, item->energyBar->normalColor.r, 1e-3f);

  item->mainButton->OnClick.Invoke();
  EXPECT_TRUE(taxBox->ActiveSelf());
  const int tax = Torvane::CoreGameLogic::CoreRules::EconomicRules::CoinRules::GetCoinsPerTaxCity(*w.play.GameState, w.play.UserPlayer(), *city);
  EXPECT_EQ(item->actionValueTxt->Text(), "<sprite name=\"coin\">+" + std::to_string(tax));
  w.play.Selection->DeSelectAll();
  EXPECT_FALSE(taxBox->ActiveSelf());
}

// The items' action buttons stay hidden; the unit item's is prepared at each selection with the
// first special action open to its unit, the city item's carries the tax label.
TEST(RailsWidgets, TheActionButtonsStayHiddenAndTheUnitsIsPreparedWithItsFirstOpenAction) {
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  const auto unit = w.play.UserPlayer().Units.begin()->second;
  const auto city = w.play.UserPlayer().Cities.begin()->second;
  w.play.RailsChains->PlaningChain.Add(unit);
  w.play.RailsChains->CitiesChain.Add(city);
  w.Frames(2);
  auto* unitItem = w.Hud().railsBar->planingUnitsIcons->ViewOf(unit);
  auto* cityItem = w.Hud().railsBar->citiesIcons->ViewOf(city);
  ASSERT_TRUE(unitItem != nullptr && cityItem != nullptr);
  ASSERT_TRUE(unitItem->actionButton != nullptr && unitItem->actionText != nullptr && unitItem->actionImage != nullptr);
  ASSERT_TRUE(cityItem->actionButton != nullptr && cityItem->actionButtonTxt != nullptr);
  EXPECT_EQ(cityItem->actionButtonTxt->Text(), "Collect tax");
  const auto& icons = Torvane::Quarn::Game::ActionsBar::HudIcons();

  // On its own land the unit can only rest.
  unit->RoundData->IsTakingPartInMeleeBattle = true;
  unitItem->mainButton->OnClick.Invoke();
  ASSERT_TRUE(unitItem->Selected());
  EXPECT_TRUE(unitItem->allowRestButton);
  EXPECT_FALSE(unitItem->allowCaptureCity);
  EXPECT_EQ(unitItem->actionText->Text(), "Rest");
  EXPECT_EQ(unitItem->actionImage->GetSprite(), icons.rest);
  EXPECT_FALSE(unitItem->actionButton->Object().ActiveSelf());

  // On ruins exploring comes before resting; a new selection prepares the button again.
  w.play.MapData()->MapCells.Get(unit->Position)->ResourceType = Torvane::CommonsEntity::Map::ResourceTypeEnum::Ruins;
  w.play.Selection->DeSelectAll();
  unitItem->mainButton->OnClick.Invoke();
  ASSERT_TRUE(unitItem->allowExploreRuins);
  EXPECT_FALSE(unitItem->allowRestButton);
  EXPECT_EQ(unitItem->actionText->Text(), "Explore");
  EXPECT_EQ(unitItem->actionImage->GetSprite(), icons.explore);
  EXPECT_NEAR(unitItem->actionBgImage->GetColor().r, unitItem->ruinsBgColor.r, 1e-3f);
  EXPECT_FALSE(unitItem->actionButton->Object().ActiveSelf());

  // The city's button stays hidden through its selection and its actions of the turn.
  cityItem->mainButton->OnClick.Invoke();
  city->RoundData->TaxReceived.Set(true);
  city->RoundData->RoundAction.Set(city->RoundData->RoundAction.Get() + 1);
  EXPECT_FALSE(cityItem->actionButton->Object().ActiveSelf());
}

TEST(RailsWidgets, FreeSlotsCountOnlyCommonUnitsAndShips) {
  Widgets w;
  w.Bind();
  const auto city = w.play.UserPlayer().Cities.begin()->second;
  w.play.RailsChains->CitiesChain.Add(city);
  w.Frames(2);
  auto* item = w.Hud().railsBar->citiesIcons->ViewOf(city);
  ASSERT_NE(item, nullptr);
  using Group = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
  const int limit = Torvane::CoreGameLogic::Extentions::CityPopulationExtension::GetCityPopulationLimit(*city, *w.play.GameState);
  const auto unit = w.play.UserPlayer().Units.begin()->second;
  ASSERT_NE(unit->Attribute, nullptr);
  city->Units.Clear();
  city->Units.Add(unit->Id);
  city->Units.Add(Common::Guid::NewGuid());  // an id no unit of the match has
  const struct {
    Group group;
    int counted;
  } cases[] = {{Group::Common, 1}, {Group::Ships, 1}, {Group::Champions, 0}, {Group::Reinforcements, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.group));
    unit->Attribute->UnitGroup = c.group;
    EXPECT_EQ(item->FreeSlots(), limit - c.counted);
  }
}


TEST(RailsWidgets, TheSkipButtonDimsAfterATapAndTakesNoOtherUntilItSlidesInAgain) {
  using State = Torvane::Quarn::Game::RailsBar::GameUiElementAnimationState;
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto& skip = *w.Hud().railsSkipButton;
  ASSERT_NE(skip.fadeImage, nullptr);
  EXPECT_FALSE(skip.fadeImage->Object().ActiveSelf());

  // Blocked by the tutorial: nothing happens.
  w.scenario.buttons = {skip.mainButton->Object().Name()};
  skip.mainButton->OnClick.Invoke();
  EXPECT_FALSE(skip.fadeImage->Object().ActiveSelf());
  EXPECT_TRUE(skip.mainButton->Interactable);
  w.scenario.buttons.clear();

  skip.mainButton->OnClick.Invoke();
  EXPECT_TRUE(skip.fadeImage->Object().ActiveSelf());
  EXPECT_FALSE(skip.mainButton->Interactable);
  w.Frames(8);  // the overlay goes after 0.3 s, the spin ends where it began
  EXPECT_FALSE(skip.fadeImage->Object().ActiveSelf());
  EXPECT_FALSE(skip.mainButton->Interactable);
  EXPECT_NEAR(skip.animationTarget->LocalScale().x, 1, 1e-3f);

  w.play.State.Set(CorePlayState::MovePhase);
  w.Frames(15);
  EXPECT_EQ(skip.slide.currentState.Get(), State::Hided);
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Frames(15);
  EXPECT_EQ(skip.slide.currentState.Get(), State::Shown);
  EXPECT_TRUE(skip.mainButton->Interactable);
}


// The match screen is kept between matches and bound again for the next: the buttons that slid
// away when the last match's planning ended are back in place for the next match's first one
// (the tech tree button had stayed off the screen through the next match's plannings).
TEST(RailsWidgets, TheSlidingButtonsAreInPlaceWhenTheScreenIsBoundForTheNextMatch) {
  using State = Torvane::Quarn::Game::RailsBar::GameUiElementAnimationState;
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto* tech = dynamic_cast<Torvane::Quarn::Game::Ui::TechTreeButtonView*>(static_cast<Torvane::Quarn::Game::Ui::HudView*>(w.Hud().techTreeButton));
  ASSERT_NE(tech, nullptr);
  auto& skip = *w.Hud().railsSkipButton;
  struct Slider {
    const char* name;
    Torvane::Quarn::Game::RailsBar::ElementSlide& slide;
    Platform::Transform& target;
    Platform::UI::Button& button;
    float rest = 0;
  };
  Slider sliders[] = {{"tech tree button", tech->slide, *tech->animationTarget, *tech->mainButton},
                      {"skip button", skip.slide, *skip.animationTarget, *skip.mainButton}};
  for (auto& s : sliders) s.rest = s.target.Position().x;
  w.play.State.Set(CorePlayState::MovePhase);
  w.Frames(15);
  for (auto& s : sliders) {
    SCOPED_TRACE(s.name);
    ASSERT_EQ(s.slide.currentState.Get(), State::Hided);
    EXPECT_GT(std::abs(s.target.Position().x - s.rest), 50.f);
  }
  w.screen->Unbind();  // the match is left where its planning had ended
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  for (int round = 0; round < 2; ++round) {  // the next match's first planning, then the second
    w.Frames(15);
    for (auto& s : sliders) {
      SCOPED_TRACE(std::string(s.name) + ", planning " + std::to_string(round + 1));
      EXPECT_EQ(s.slide.currentState.Get(), State::Shown);
      EXPECT_NEAR(s.target.Position().x, s.rest, 0.01f);
      EXPECT_TRUE(s.button.Interactable);
    }
    w.play.State.Set(CorePlayState::MovePhase);
    w.Frames(15);
    w.play.State.Set(CorePlayState::PlaningPhase);
  }
}

TEST(TechButtonWidget, TheTutorialIsAskedByTheButtonsOwnNameWhichItsStepsPointAt) {
  // The battle tutorial awaits "TechTreeButton", the name of the HUD button's object; the tap is
  // taken by its inner button, whose name ("Button") every templated button shares.
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto* tech = dynamic_cast<Torvane::Quarn::Game::Ui::TechTreeButtonView*>(static_cast<Torvane::Quarn::Game::Ui::HudView*>(w.Hud().techTreeButton));
  ASSERT_NE(tech, nullptr);
  ASSERT_EQ(tech->Object().Name(), "TechTreeButton");
  ASSERT_NE(tech->mainButton->Object().Name(), "TechTreeButton");
  const auto trees = [&w] {
    const auto& shown = w.services.Views.ShownViews;
    return std::count_if(shown.begin(), shown.end(), [](const auto& v) { return v.Type == ViewType::Popup_TechTreeView; });
  };
  struct Case {
    const char* name;
    std::vector<std::string> held;
    bool opens;
  };
  const Case cases[] = {
      {"every inner button held back", {tech->mainButton->Object().Name()}, true},
      {"the tech button held back", {"TechTreeButton"}, false},
      {"nothing held back", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.scenario.buttons = c.held;
    const auto before = trees();
    tech->mainButton->OnClick.Invoke();
    EXPECT_EQ(trees() - before, c.opens ? 1 : 0);
  }
}

TEST(PhaseWidgets, ThePhaseLineRaisesTheMarkOfEachPhaseAndCatchesUpWithTheSwitchesThatComeMeanwhile) {
  using Torvane::Quarn::Game::Ui::PhaseLineTransitionView;
  Widgets w;
  w.play.GameState->TurnInfo->TurnNumber = 2;
  w.Bind();
  auto* line = w.Hud().phaseLineView;
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->phaseList.size(), 4u);
  auto raised = [&](int i) {
    const auto& item = *line->phaseList[i];
    return item.icon->GetTransform().LocalScale().x > 1.1f && item.icon->GetTransform().LocalPosition().y > line->positionUpIcon - 0.5f &&
           item.namePhase->Alpha() > 0.99f && std::abs(item.shine->Alpha() - line->fadeUpBackgroundAlpha) < 1e-3f;
  };
  auto resting = [&](int i) {
    const auto& item = *line->phaseList[i];
    return std::abs(item.icon->GetTransform().LocalScale().x - 1) < 1e-3f &&
           std::abs(item.icon->GetTransform().LocalPosition().y - line->positionDownIcon) < 1e-3f && item.namePhase->Alpha() < 0.01f &&
           item.shine->Alpha() < 0.01f;
  };
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(resting(i)) << i;

  // One phase: its mark rises while the one before sinks.
  w.play.State.Set(CorePlayState::MovePhase);
  EXPECT_EQ(line->Queue(), (std::deque<std::string>{"SwichToMove"}));
  w.Frames(3);
  EXPECT_FALSE(raised(1));
  EXPECT_FALSE(resting(1));
  // Two more while it plays: the line catches up with the newest at once. The marks passed on
  // the way (the half-risen one among them) are resting; the one just before the newest sinks
  // from its full height as the newest rises.
  w.play.State.Set(CorePlayState::GapPhase);
  w.play.State.Set(CorePlayState::WaitingOtherPlayer);  // no mark of its own
  w.play.State.Set(CorePlayState::MeleePhase);
  EXPECT_EQ(line->Queue(), (std::deque<std::string>{"SwichToCombat"}));
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(resting(i)) << i;
  EXPECT_TRUE(raised(2));
  w.Frames(10);
  EXPECT_TRUE(line->Queue().empty());
  EXPECT_TRUE(raised(3));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(resting(i)) << i;

  // A match's first planning drops what still waits and starts again from the plan mark.
  w.play.State.Set(CorePlayState::MovePhase);
  w.play.State.Set(CorePlayState::GapPhase);
  w.play.GameState->TurnInfo->TurnNumber = 0;
  w.play.State.Set(CorePlayState::PlaningPhase);
  EXPECT_EQ(line->Queue(), (std::deque<std::string>{"SwichToPlan"}));
  w.Frames(10);
  EXPECT_TRUE(raised(0));
  EXPECT_TRUE(line->Queue().empty());
}


// What the token counter hears: the frames (of 0.1 s) at which each token landed.
struct TokenLandings {
  std::vector<int> at;
  int frame = 0;
  explicit TokenLandings(CorePlay& play) {
    play.AnimationController->AnimationIncomeEvent.AddListener([this](const AnimationIncomeEventType& type, const std::any&) {
      if (type == AnimationIncomeEventType::SummonTokenCompleteAction) at.push_back(frame);
    });
  }
  void Frames(Widgets& w, int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      w.Frames(1);
    }
  }
};

TEST(RewardWidgets, GrantedTokensLeaveAThirdOfASecondApartAndLandTwoSecondsLater) {
  Widgets w;
  w.Bind();
  auto& tokens = *w.Hud().tokenRewards;
  TokenLandings landed(w.play);
  w.play.AnimationController->AnimationEvent.Fire(AnimationsEventType::SummonReward, std::any(std::int32_t{3}));
  EXPECT_EQ(tokens.Flying(), 3);
  landed.Frames(w, 30);
  // The first leaves on the next frame and flies 2 s; the others follow 0.3 s apart.
  ASSERT_EQ(landed.at.size(), 3u);
  EXPECT_NEAR(landed.at[0], 20, 1);
  EXPECT_EQ(landed.at[1] - landed.at[0], 3);
  EXPECT_EQ(landed.at[2] - landed.at[1], 3);
  EXPECT_EQ(tokens.Flying(), 0);

  const struct {
    std::any payload;
    int tokens;
  } cases[] = {{std::any(std::int32_t{0}), 0}, {std::any(std::int32_t{-2}), 0}, {std::any(std::string("x")), 1}};
  for (const auto& c : cases) {
    landed.at.clear();
    w.play.AnimationController->AnimationEvent.Fire(AnimationsEventType::SummonReward, c.payload);
    landed.Frames(w, 25);
    EXPECT_EQ(static_cast<int>(landed.at.size()), c.tokens);
  }
}

TEST(RewardWidgets, AfterTheUpkeepTheCounterCatchesUpWithTheTokensHeld) {
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto& economy = *w.Hud().economyParametersView;
  TokenLandings landed(w.play);
  const int shown = economy.GetTokensValueOnIndicator();
  w.play.UserPlayer().SummonToken.Set(shown + 2);  // a gain the counter has not shown yet
  w.play.State.Set(CorePlayState::MovePhase);       // leaving a state other than the upkeep: nothing
  landed.Frames(w, 25);
  EXPECT_TRUE(landed.at.empty());
  w.play.State.Set(CorePlayState::Upkeep);
  w.play.State.Set(CorePlayState::PlaningPhase);
  landed.Frames(w, 25);
  EXPECT_EQ(landed.at.size(), 2u);
  EXPECT_EQ(economy.GetTokensValueOnIndicator(), shown + 2);
  // Nothing left to catch up: no token.
  w.play.State.Set(CorePlayState::Upkeep);
  w.play.State.Set(CorePlayState::PlaningPhase);
  landed.Frames(w, 25);
  EXPECT_EQ(landed.at.size(), 2u);
}

TEST(RewardWidgets, AUnitThePlayerKilledSendsAGlowingTokenFromItsTile) {
  Widgets w;
  w.Bind();
  auto& tokens = *w.Hud().tokenRewards;
  TokenLandings landed(w.play);
  auto victim = std::make_shared<Torvane::CommonsEntity::CoreGame::Unit>();
  victim->Id = Common::Guid::NewGuid();
  victim->Position = w.play.UserPlayer().Cities.begin()->second->Position;
  auto other = std::make_shared<Torvane::CommonsEntity::CoreGame::Unit>(*victim);
  other->Id = Common::Guid::NewGuid();
  auto kill = std::make_shared<Torvane::CommonsEntity::CoreGame::KilledUnitStatistic>();
  kill->IdUnit = victim->Id;
  w.play.UserPlayer().StatisticsManager->KilledUnits.push_back(kill);

  w.play.Playing.Set(false);
  w.play.UnitEvents.Fire(UnitsEventType::DestroyUnit, victim);  // not while the match does not play
  EXPECT_EQ(tokens.Flying(), 0);
  w.play.Playing.Set(true);
  w.play.UnitEvents.Fire(UnitsEventType::DestroyUnit, other);   // not the player's kill
  w.play.UnitEvents.Fire(UnitsEventType::DestroyUnit, nullptr); // logged, nothing flies
  EXPECT_EQ(tokens.Flying(), 0);
  w.play.UnitEvents.Fire(UnitsEventType::DestroyUnit, victim);
  ASSERT_EQ(tokens.Flying(), 1);
  landed.Frames(w, 45);
  ASSERT_EQ(landed.at.size(), 1u);
  EXPECT_NEAR(landed.at[0], 40, 1);  // 4 s after the kill
  EXPECT_EQ(tokens.Flying(), 0);
}


TEST(RailsWidgets, TheContentFadesOutAndInAndARunningSlideCompletesAtOnce) {
  using State = Torvane::Quarn::Game::RailsBar::GameUiElementAnimationState;
  Widgets w;
  w.play.State.Set(CorePlayState::PlaningPhase);
  w.Bind();
  auto& bar = *w.Hud().railsBar;
  ASSERT_NE(bar.scrollGroup, nullptr);
  bar.FadeOutContent();
  w.Frames(6);
  EXPECT_NEAR(bar.scrollGroup->Alpha, 0, 1e-3f);
  bar.FadeInContent();
  w.Frames(6);
  EXPECT_NEAR(bar.scrollGroup->Alpha, 1, 1e-3f);

  const float rest = bar.animationTarget->Position().y;
  using Kind = Torvane::CommonsEntity::CoreGame::SelectionEventType;
  w.play.Selection->SelectionEvents.Fire(Kind::TileSelected, std::any(Torvane::CommonsEntity::CoreGame::Tile(0, 0)));
  w.Frames(1);  // part of the way down
  EXPECT_EQ(bar.slide.currentState.Get(), State::MovingForHide);
  bar.CompleteShowingAnimation();  // no show runs: nothing
  EXPECT_EQ(bar.slide.currentState.Get(), State::MovingForHide);
  // The slide jumps to its end without its end step (as a slide that turns back does); the
  // next request still turns it round.
  bar.CompleteHidingAnimation();
  EXPECT_NEAR(bar.animationTarget->Position().y, rest - bar.TransitionDistance, 0.5f);
  w.play.Selection->SelectionEvents.Fire(Kind::None, std::any());
  w.Frames(12);
  EXPECT_EQ(bar.slide.currentState.Get(), State::Shown);
  EXPECT_NEAR(bar.animationTarget->Position().y, rest, 0.5f);
}

}  // namespace
}  // namespace MatchHudTests
