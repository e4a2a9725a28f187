#include "game/tests/TutorialPlayer.h"

#include <array>
#include <cmath>
#include <optional>

#include "EntryWiring.h"
#include "game/GameFlow.h"
#include "game/GameMetaLink.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/MapRenderManager.h"
#include "match_client/CorePlay.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/GameViewController.h"
#include "match_hud/toasts/Toasts.h"
#include "match_hud/tutorial/TutorialBattleDeviantMessageView.h"
#include "match_hud/tutorial/TutorialBattleMessageView.h"
#include "match_hud/tutorial/TutorialBattleView.h"
#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/AccountRecords.h"
#include "model/meta_types/Journey.h"
#include "model/meta_types/PlayerMeta.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/RectTransform.h"
#include "tutorial/BattleTutorial.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game::Testing {

namespace {

namespace Sc = Project::Scripts::Torvane::Core::CorePlay::Scenario;
namespace Toast = Quarn::View::Toast;
using Core::View::ViewType;
using Platform::Vector2;

// Frames a step or a dialogue is given to settle (the camera's flight, the scale-in, the typed
// text) before a tap and between taps; frames the pointed point must have stood still (a HUD
// button sliding in takes no tap until it is there); taps a step is given; frames of a planning
// phase a step may show nothing it promised (its message, its finger); times a step may begin
// again (rolled back) before the tutorial counts as going round in circles.
constexpr int kSettle = 45;
constexpr int kStill = 15;
constexpr int kTaps = 4;
constexpr int kPresses = 12;
constexpr int kNothingShown = 600;
constexpr int kStarts = 3;
// Times the server is asked for the ended level, and the frames between the asks.
constexpr int kAsks = 4;
constexpr int kBetweenAsks = 120;

template <class V>
V* ShownView(GameFlow& flow, ViewType type) {
  const EntryViews* entry = CurrentEntryViews();
  if (entry == nullptr || !flow.Views().IsShown(type)) return nullptr;
  auto instance = flow.Views().GetViewManager().Find(type);
  return dynamic_cast<V*>(instance ? entry->Adapter->ViewOf(instance) : nullptr);
}

std::optional<Vector2> CentreOf(const Platform::SceneObject& object) {
  const auto* rect = object.GetComponent<Platform::UI::RectTransform>();
  std::array<Vector2, 4> corners;
  if (rect == nullptr || !object.ActiveInHierarchy() || !rect->ScreenCorners(corners)) return std::nullopt;
  return (corners[0] + corners[2]) * 0.5f;
}

// The button of a shown tutorial dialogue, once it stands still.
template <class V>
std::optional<Vector2> DialogueButton(GameFlow& flow, ViewType type) {
  auto* view = ShownView<V>(flow, type);
  if (view == nullptr || view->Appearing() || view->actionButton == nullptr || !view->actionButton->Enabled()) return std::nullopt;
  return CentreOf(view->actionButton->Object());
}

// The started step of the first running task (none between steps).
Sc::IScenarioTasksStepHandler* RunningStep(const Sc::Scenario& scenario) {
  for (const auto& task : scenario.Tasks) {
    auto* step = task->IsRun() ? task->CurrentStep() : nullptr;
    if (step != nullptr && step->Settings() && step->Status() && step->Status()->Get() == Sc::StepStatus::Started) return step;
  }
  return nullptr;
}

bool AllTasksComplete(const Sc::Scenario& scenario) {
  for (const auto& task : scenario.Tasks) {
    if (!task->IsComplete()) return false;
  }
  return !scenario.Tasks.empty();
}

std::string Where(const Vector2& at) {
  return "(" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ")";
}

// The path of the interface object a touch at `at` reaches (the topmost there), for a report.
std::string ReachedAt(Platform::Engine& engine, const Vector2& at) {
  const Platform::SceneObject* hit = engine.System<Platform::UI::EventSystem>().RaycastTop(at);
  if (hit == nullptr) return "nothing of the interface (the map)";
  std::string path;
  for (const Platform::Transform* t = &hit->GetTransform(); t != nullptr; t = t->Parent()) {
    path = t->Object().Name() + (path.empty() ? "" : "/" + path);
  }
  return "\"" + path + "\"";
}

}  // namespace

void TutorialPlayer::Failed(const std::string& why) {
  fail_(why);
  failed_ = true;
}

bool TutorialPlayer::OnDialogue(GameFlow& flow) {
  const bool up = flow.Views().IsShown(ViewType::Tutor_TutorialBattleMessageView) ||
                  flow.Views().IsShown(ViewType::Tutor_TutorialBattleDeviantMessageView);
  if (!up) {
    presses_ = 0;
    return false;
  }
  if (++sincePress_ < kSettle) return true;
  auto at = DialogueButton<Toast::TutorialBattleDeviantMessageView>(flow, ViewType::Tutor_TutorialBattleDeviantMessageView);
  if (!at) at = DialogueButton<Toast::TutorialBattleMessageView>(flow, ViewType::Tutor_TutorialBattleMessageView);
  if (!at) return true;  // still scaling in
  if (++presses_ > kPresses) {
    Failed("a battle tutorial dialogue was still up after " + std::to_string(kPresses) + " presses of its button");
    return true;
  }
  tap_(*at);
  sincePress_ = 0;
  return true;
}

bool TutorialPlayer::AskServer(GameFlow& flow) {
  if (level_.empty() || !flow.Views().IsShown(ViewType::Menu_MainMenuScreen)) return false;
  if (serverPassed_ && !serverPassed_->has_value()) return true;  // the answer is due
  if (serverPassed_ && (**serverPassed_ || asks_ >= kAsks)) return false;
  if (serverPassed_ && ++sinceAsk_ < kBetweenAsks) return false;
  auto* link = flow.MetaLink();
  if (link == nullptr || !link->SignedIn()) return false;  // offline: nothing to ask
  auto answer = std::make_shared<std::optional<bool>>();
  serverPassed_ = answer;
  ++asks_;
  sinceAsk_ = 0;
  link->MetaServer().SyncPlayerMeta(
      std::make_shared<Api::Wire::GetPlayerMetaDataRequest>(),
      [answer, chapter = chapter_, level = level_](const std::shared_ptr<Api::Wire::GetPlayerMetaDataResponse>& reply) {
        *answer = reply && reply->MetaData && reply->MetaData->Journey && reply->MetaData->Journey->GetLevelResult(chapter, level)->Passed;
      },
      [this, answer](const Api::ServerError& error) {
        // Not a failure of the run by itself: the check that wants the answer reports it.
        *answer = false;
        asks_ = kAsks;
        serverError_ = error.ToString();
      });
  return true;
}

bool TutorialPlayer::Act(GameFlow& flow) {
  auto* tutorial = Project::Scripts::Torvane::Core::CorePlay::BattleTutorial::Current();
  const Sc::Scenario* scenario = tutorial != nullptr ? tutorial->Controller.CurrentScenario : nullptr;
  if (scenario != scenario_) {
    scenario_ = scenario;
    scenarioDone_ = false;
    step_ = nullptr;
    starts_.clear();
    if (scenario != nullptr && scenario->ScenarioSettings()) {
      // Its level, asked of the server once the match is over.
      const auto& belongs = scenario->ScenarioSettings()->BelongingParameters;
      chapter_ = belongs.ChapterId;
      level_ = belongs.LevelId;
      serverPassed_.reset();
      asks_ = 0;
    }
  }
  if (scenario == nullptr) return !failed_ && AskServer(flow);
  unfinished_.clear();
  for (const auto& task : scenario->Tasks) {
    if (!task->IsComplete() && task->ScenarioTaskSettings()) unfinished_.push_back(task->ScenarioTaskSettings()->NameKey);
  }
  if (failed_) return false;
  if (!scenarioDone_ && AllTasksComplete(*scenario)) {
    scenarioDone_ = true;
    ++finished_;
  }
  auto& play = flow.Play();
  if (!play.Playing.Get() || play.Loading.Get()) return false;
  // The last step's closing word comes up as the scenario ends: it is paged all the same.
  if (OnDialogue(flow)) return true;
  if (scenarioDone_) return false;

  auto* step = RunningStep(*scenario);
  const void* key = step != nullptr ? step->Settings().get() : nullptr;
  if (key != step_) {
    step_ = key;
    frames_ = taps_ = unseen_ = still_ = 0;
    sinceTap_ = kSettle;
    lastAt_.reset();
    if (key != nullptr && ++starts_[key] > kStarts) {
      Failed("the battle tutorial's step \"" + step->Settings()->NameKey + "\" began " + std::to_string(kStarts + 1) +
             " times: the tutorial goes round in circles");
      return true;
    }
  }
  if (step == nullptr) return false;
  const auto& s = *step->Settings();
  const std::string name = "the battle tutorial's step \"" + s.NameKey + "\"";
  ++frames_;
  // A message the step shows comes up first (and is paged above).
  if (s.ShowMessage && taps_ == 0 && frames_ < kSettle) return true;
  const auto& h = s.Highlight;
  if (!s.IsHighlight || (!h.Tile.Show && !h.UI.Show)) return false;  // free play: the rest of the player

  if (frames_ < kSettle) return true;
  // What the step points at: its finger when it shows one, kept on the target every frame.
  auto* overlay = ShownView<Toast::TutorialBattleView>(flow, ViewType::Tutor_TutorialBattleScreen);
  auto* finger = overlay != nullptr ? overlay->tutorialFinger : nullptr;
  const bool fingerShown = finger != nullptr && finger->settings == step->Settings() && finger->Object().ActiveInHierarchy() &&
                           finger->tutorialFinger != nullptr && finger->tutorialFinger->Object().ActiveInHierarchy();
  auto* engine = Platform::Engine::Current();
  auto* screen = flow.Screen();
  std::optional<Vector2> at;
  if (engine != nullptr && screen != nullptr && screen->mapRender != nullptr) {
    if (h.Tile.Show) {
      at = Quarn::Game::Ui::TileScreenPoint(*engine, &screen->mapRender->mapDimension, {h.Tile.Position.x, h.Tile.Position.y});
    } else {
      at = Toast::TutorialBattleViewsHelpers::UIPoint(*engine, h.UI.TargetUIObject);
    }
  }
  const std::string target = h.Tile.Show ? "the tile " + std::to_string(h.Tile.Position.x) + "," + std::to_string(h.Tile.Position.y)
                                         : "\"" + h.UI.TargetUIObject + "\"";
  // A HUD part may be sliding in (the tech tree button at the planning phase's start).
  const bool onScreen = at && at->x >= 0 && at->y >= 0 && at->x < 1280 && at->y < 720;
  if ((h.HintFinger.Show && !fingerShown) || !onScreen) {
    // The HUD object may leave with the planning phase (the player has just ended it) and come
    // back with the next one: only a planning phase's frames count.
    still_ = 0;
    lastAt_.reset();
    if (play.State.Get() == MatchClient::CorePlayState::PlaningPhase && ++unseen_ > kNothingShown) {
      Failed(name + " never pointed at " + target + (!at ? " on the screen" : !onScreen ? ": it is off the screen, at " + Where(*at) : " with its finger"));
    }
    return true;
  }
  if (h.Tile.Show && screen->cameraNavigation != nullptr) {
    const auto under = screen->cameraNavigation->CalculateTileForPoint(*at);
    if (under != CommonsEntity::CoreGame::Tile(h.Tile.Position.x, h.Tile.Position.y)) {
      Failed(name + " points at " + target + " at " + Where(*at) + ", where a tap finds the tile " + std::to_string(under.X) + "," +
             std::to_string(under.Y));
      return true;
    }
  }
  // A step may begin in a planning phase the player has just ended (its predecessor ended it):
  // the map takes no tap until the next one, so a tile is tapped only then.
  if (h.Tile.Show && (play.State.Get() != MatchClient::CorePlayState::PlaningPhase ||
                      (play.PhaseController != nullptr && play.PhaseController->FinishedTurn.Get()))) {
    still_ = 0;
    return true;
  }
  // Only a point that stands still is tapped, and the step is given time after each tap.
  const bool still = lastAt_ && std::abs(lastAt_->x - at->x) < 0.5f && std::abs(lastAt_->y - at->y) < 0.5f;
  still_ = still ? still_ + 1 : 0;
  lastAt_ = at;
  if (still_ < kStill || ++sinceTap_ < kSettle) return true;
  if (taps_ >= kTaps) {
    Failed(name + " did not end after " + std::to_string(kTaps) + " taps where it points, at " + Where(*at) + ", where a touch reaches " +
           ReachedAt(*engine, *at));
    return true;
  }
  if (taps_ == 0) followed_.push_back(s.NameKey);
  tap_(*at);
  ++taps_;
  sinceTap_ = 0;
  return true;
}

}  // namespace Torvane::Apps::Game::Testing
