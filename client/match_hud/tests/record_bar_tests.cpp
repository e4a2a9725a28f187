// The developer's capture bar on the match screen, through the window: the opener offered only
// where the match takes developer actions, the snapshot the hide button hands to the toggles
// popup, the operations the popup runs (the indicators' events, the map's objects, the HUD) and
// the end-turn button of the hidden HUD.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <vector>

#include "ActionsTap.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/DebugControlsUIActions.h"
#include "match_hud/RecordUiView.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "platform/SceneObject.h"

namespace MatchHudTests {
namespace {

namespace CoreGame = Torvane::CommonsEntity::CoreGame;
using Torvane::Quarn::Game::Ui::RecordUiView;
using Torvane::Quarn::View::Popups::DebugControlsUIActions;

bool Shown(const Torvane::Platform::UI::Button* b) { return b != nullptr && b->Object().ActiveSelf(); }

// What the indicators heard: "+" for a show, "-" for a hide, with the object.
struct Heard {
  std::vector<std::pair<char, const void*>> units, cities;
};

struct CaptureBench {
  HudProcess client{std::make_pair(1280, 720)};
  Pointer pointer{client};
  RecordUiView* bar = nullptr;
  Heard heard;

  explicit CaptureBench(bool developer) {
    client.Start({.Seed = 9, .Turns = 4}, developer);
    EXPECT_TRUE(WaitForPlanning(client));
    client.LookAtCapital();
    bar = client.Hud() != nullptr ? static_cast<RecordUiView*>(client.Hud()->recordUiView) : nullptr;
    client.play.UnitEvents.AddListener([this](const Torvane::MatchClient::UnitsEventType& type, const std::shared_ptr<CoreGame::Unit>& unit) {
      if (type == Torvane::MatchClient::UnitsEventType::ShowIndicator) heard.units.emplace_back('+', unit.get());
      if (type == Torvane::MatchClient::UnitsEventType::HideIndicator) heard.units.emplace_back('-', unit.get());
    });
    client.play.MapEvents.AddListener([this](const Torvane::MatchClient::MapEventType& type, const std::any& payload) {
      const auto* city = std::any_cast<std::shared_ptr<CoreGame::City>>(&payload);
      if (city == nullptr) return;
      if (type == Torvane::MatchClient::MapEventType::ShowIndicator) heard.cities.emplace_back('+', city->get());
      if (type == Torvane::MatchClient::MapEventType::HideIndicator) heard.cities.emplace_back('-', city->get());
    });
  }
  ~CaptureBench() { RecordUiView::SetScreenRecordMode(false); }

  // Taps the bar's hide button and answers the snapshot the popup was opened with.
  std::shared_ptr<DebugControlsUIActions> OpenToggles() {
    client.views.Hide(Torvane::Core::View::ViewType::Popup_DebugControlsUIPopup);
    pointer.Tap(bar->hideUiButton->Object());
    client.Frames(2);
    EXPECT_TRUE(client.views.IsShown(Torvane::Core::View::ViewType::Popup_DebugControlsUIPopup));
    auto* top = client.adapter.GetTopView();
    return top != nullptr ? top->GetModelRaw().Record<DebugControlsUIActions>() : nullptr;
  }
  std::vector<std::pair<char, const void*>> Expected(char sign, bool cities) const {
    std::vector<std::pair<char, const void*>> out;
    if (cities) {
      for (const auto& c : RecordUiView::GetAllCities(*client.play.GameState)) out.emplace_back(sign, c.get());
    } else {
      for (const auto& u : CoreGame::GameStateExtention::GetAllUnits(*client.play.GameState)) out.emplace_back(sign, u.get());
    }
    return out;
  }
};

TEST(CaptureBar, TheOpenerIsOfferedOnlyWhereTheMatchTakesDeveloperActions) {
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    CaptureBench m(developer);
    ASSERT_NE(m.bar, nullptr);
    EXPECT_FALSE(m.bar->Object().ActiveSelf());
    EXPECT_EQ(Shown(m.bar->openButton), developer);
  }
}

TEST(CaptureBar, TheTogglesRunTheBarsOperationsAndTheHiddenHudKeepsTheEndTurn) {
  CaptureBench m(true);
  ASSERT_NE(m.bar, nullptr);
  auto* hud = m.client.Hud();
  m.pointer.Tap(m.bar->openButton->Object());
  ASSERT_TRUE(m.bar->Object().ActiveSelf());
  EXPECT_TRUE(Shown(m.bar->hideUiButton));
  EXPECT_FALSE(Shown(m.bar->showUiButton));
  EXPECT_FALSE(Shown(m.bar->endTurnButton));
  ASSERT_NE(m.bar->borders, nullptr);
  ASSERT_NE(m.bar->tileMarkers, nullptr);

  auto actions = m.OpenToggles();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->IsChangeCameraTracking && actions->IsChangeUi && actions->IsChangeHpBars && actions->IsChangeCityMarkers &&
              actions->IsChangeBorders && actions->IsChangeUnitMoveTiles);

  // The health bars off, then the city markers off and on: every city hears a hide, then a show,
  // whatever the units' markers are.
  actions->ChangeHpBars();
  EXPECT_EQ(m.heard.units, m.Expected('-', false));
  ASSERT_FALSE(m.Expected('+', true).empty());
  actions->ChangeCityMarkers();
  actions->ChangeCityMarkers();
  auto cities = m.Expected('-', true);
  const auto shows = m.Expected('+', true);
  cities.insert(cities.end(), shows.begin(), shows.end());
  EXPECT_EQ(m.heard.cities, cities);

  // Borders and move tiles off: the next snapshot shows them off.
  actions->ChangeBorders();
  actions->ChangeUnitMoveTiles();
  EXPECT_FALSE(m.bar->borders->ActiveSelf());
  EXPECT_FALSE(m.bar->tileMarkers->ActiveSelf());
  actions->ChangeCameraTracking();
  EXPECT_TRUE(RecordUiView::IsScreenRecordMode());
  actions = m.OpenToggles();
  ASSERT_NE(actions, nullptr);
  EXPECT_FALSE(actions->IsChangeCameraTracking);
  EXPECT_FALSE(actions->IsChangeHpBars);
  EXPECT_TRUE(actions->IsChangeCityMarkers);
  EXPECT_FALSE(actions->IsChangeBorders);
  EXPECT_FALSE(actions->IsChangeUnitMoveTiles);

  // The HUD hidden: the bar's show and end-turn buttons instead of its hide button.
  actions->ChangeUi();
  m.client.views.Hide(Torvane::Core::View::ViewType::Popup_DebugControlsUIPopup);
  m.client.Frames(2);
  EXPECT_FALSE(hud->Object().ActiveSelf());
  EXPECT_FALSE(Shown(m.bar->hideUiButton));
  EXPECT_TRUE(Shown(m.bar->showUiButton));
  EXPECT_TRUE(Shown(m.bar->endTurnButton));
  m.client.ExpectMatchesStored("capture_bar_hud_hidden");

  // End turn: nothing outside the planning and gap phases.
  auto& phase = m.client.play.GameState->PhaseData->Phase;
  auto& finished = m.client.play.PhaseController->FinishedTurn;
  for (const auto idle : {CoreGame::PhaseBattleEnum::MoveAndSync, CoreGame::PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep}) {
    const auto kept = phase;
    phase = idle;
    m.pointer.Tap(m.bar->endTurnButton->Object());
    phase = kept;
    EXPECT_FALSE(finished.Get());
    EXPECT_TRUE(m.bar->endTurnButton->Interactable);
  }
  Torvane::Platform::UI::Button* endTurn = m.bar->endTurnButton;
  const auto waitFor = [&](const std::function<bool()>& done) {
    for (int f = 0; f < 100 && !done(); ++f) m.client.Frame();
  };
  // A turn already ended (the others still planning) is taken back.
  finished.Set(true);
  m.pointer.Tap(endTurn->Object());
  waitFor([&] { return endTurn->Interactable && !finished.Get(); });
  EXPECT_FALSE(finished.Get());
  EXPECT_EQ(phase, CoreGame::PhaseBattleEnum::Planning);
  // Show UI: the camera follows again, the HUD and the move tiles come back, every unit and then
  // every city hears a show; the borders stay as the developer left them, and so do the show and
  // end-turn buttons.
  m.heard = {};
  m.pointer.Tap(m.bar->showUiButton->Object());
  EXPECT_FALSE(RecordUiView::IsScreenRecordMode());
  EXPECT_TRUE(hud->Object().ActiveSelf());
  EXPECT_TRUE(Shown(m.bar->hideUiButton));
  EXPECT_TRUE(m.bar->tileMarkers->ActiveSelf());
  EXPECT_FALSE(m.bar->borders->ActiveSelf());
  EXPECT_EQ(m.heard.units, m.Expected('+', false));
  EXPECT_EQ(m.heard.cities, m.Expected('+', true));
  EXPECT_TRUE(Shown(m.bar->showUiButton));
  EXPECT_TRUE(Shown(m.bar->endTurnButton));

  // A press with the HUD back ends the turn: the bots have planned, so the planning phase is over.
  m.pointer.Tap(endTurn->Object());
  waitFor([&] { return endTurn->Interactable && phase != CoreGame::PhaseBattleEnum::Planning; });
  EXPECT_NE(phase, CoreGame::PhaseBattleEnum::Planning);
  EXPECT_TRUE(endTurn->Interactable);
}

}  // namespace
}  // namespace MatchHudTests
