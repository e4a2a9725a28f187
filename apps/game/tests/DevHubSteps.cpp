/*
 * Tours the developer screen as a machine of stages that Act advances by one call at a time, and
 * prepares the account it needs. Act's answer decides who has the frame: true holds the scripted
 * player back, false lets it go on. Go enters a stage and restarts its clocks, Stuck ends the tour
 * when a stage takes too long, and Press tells whether a control really answered. PlayDevHub runs
 * two starts with a role grant between them; as each start is a process of its own, the account id
 * passes from the first to the caller through a file.
 */
#include "game/tests/DevHubSteps.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>

#include "EntryWiring.h"
#include "game/GameFlow.h"
#include "game/GameMetaLink.h"
#include "match_client/CorePlay.h"
#include "menus/DebugLeaderboardView.h"
#include "menus/DebugView.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/PlayerMeta.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game::Testing {

namespace {

namespace fs = std::filesystem;
using Core::View::ViewType;

// The hub's buttons that start a match: pressed last, each match left again through its menu.
bool StartsAMatch(const std::string& control) { return control == "Actions/ButtonTestRoom" || control == "Actions/buttonSingleGame"; }
// The hub's button of the leaderboard test: on its screen the result is sent too, and the
// server's answer must reach the screen's label.
constexpr const char* kLeaderboardTest = "Actions/ButtonTestLeaderboards";

// The close controls of the screens and popups the hub opens, tried in this order.
const std::vector<std::string> kCloseNames{"BackButton", "CloseButton", "Close", "SingleCloseButton", "MiddleBackButton"};
// What answers a popup that comes up over the menus: its close, else its one answer.
const std::vector<std::string> kAnswerNames{"CloseButton", "BackButton", "Close", "SingleCloseButton", "ClaimButton", "OkButton",
                                            "ActionButton"};

// Takes a status as waitpid encodes it, not an exit code: a program that exits with 1 gives 256 on
// Linux and fails here. One killed by a signal fails too, and so does the -1 RunProgram answers
// when the fork fails.
bool Passed(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// Runs a program with its arguments (no shell between) and waits for it; its output is dropped.
int RunProgram(const std::vector<std::string>& args) {
  // The pointers lead into the strings of `args`, which must stay unchanged until the exec; the
  // list ends with a null, as execv requires.
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::cout.flush();
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  // In the child, execv returns only when it fails. `_exit` then ends the copy at once, without
  // running the parent's exit handlers or flushing its copied buffers, and 127 makes Passed answer
  // false.
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    // Standard error is left as it is, so the program's complaints still show.
    if (null >= 0) ::dup2(null, STDOUT_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

}  // namespace

// The pointer is borrowed from the profile and does not keep the record alive: ask again on each
// call rather than storing it. A record without an id counts as not signed in.
const CommonsEntity::MetaGame::PlayerMeta* SignedInMeta(GameFlow& flow) {
  auto* link = flow.MetaLink();
  if (link == nullptr || !link->SignedIn()) return nullptr;
  const auto& meta = link->AccountProfile().PlayerMeta.Get();
  return meta != nullptr && meta->Id && !meta->Id->empty() ? meta.get() : nullptr;
}

::Common::Quarn::Bind::BindableMono<>* ShownViewOf(GameFlow& flow, ViewType type) {
  const EntryViews* entry = CurrentEntryViews();
  auto instance = flow.Views().GetViewManager().Find(type);
  // A null here passes through ShownView's dynamic_cast as null, so its callers need one check for
  // both "not shown" and "another class".
  return instance && entry != nullptr ? entry->Adapter->ViewOf(instance) : nullptr;
}

DevHubSteps::DevHubSteps(fs::path accountFile, bool developer) : accountFile_(std::move(accountFile)), developer_(developer) {}

// Both clocks restart together: `frames_` paces the presses and waits of a stage, `since_`
// measures its time limit in real seconds, whatever the frame rate.
void DevHubSteps::Go(Stage stage) {
  stage_ = stage;
  frames_ = 0;
  since_ = std::chrono::steady_clock::now();
}

// Answers false while the stage still has time. After the limit it records the failure and
// finishes the tour, so callers that ignore the answer and return true hold one last frame; the
// next Act answers false.
bool DevHubSteps::Stuck(ScriptedPlayer& player, int seconds, const std::string& why) {
  if (std::chrono::steady_clock::now() - since_ < std::chrono::seconds(seconds)) return false;
  player.Failed("developer hub: " + why);
  Go(Stage::Finished);
  return true;
}

// Tries the names in order up to the first one the player can press. The answer is true only if
// that control's count of answers rose, say from 1 to 2, which also tells apart two presses of one
// control, as for the test mode switch.
bool DevHubSteps::Press(ScriptedPlayer& player, GameFlow& flow, ViewType type, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    const std::string key = std::string(Core::View::ViewTypeName(type)) + "/" + name;
    const auto& answered = player.Measured().Answered;
    const int before = answered.count(key) != 0 ? answered.at(key) : 0;
    if (!player.Press(flow, type, {name})) continue;
    // A control that took the press but did not answer ends the search: the names after it are not
    // tried in this call.
    return answered.count(key) != 0 && answered.at(key) > before;
  }
  return false;
}

void DevHubSteps::ListControls(GameFlow& flow) {
  auto* hub = ShownView<Quarn::View::Debug::DebugView>(flow, ViewType::Menu_DebugScreen);
  if (hub == nullptr) return;
  listed_ = true;
  // The switches first (the test mode twice, to leave it as it was; the presets there and back),
  // then the action grid's shown buttons in reading order, the match starters at the end.
  controls_ = {"Switches/TestMode", "Switches/TestMode", "Switches/GameSettings/Next", "Switches/GameSettings/Previous",
               "Switches/ButtonTestTime"};
  if (hub->ButtonPlayerId != nullptr && hub->ButtonPlayerId->Object().ActiveSelf()) controls_.emplace_back("Switches/ButtonPlayerId");
  std::vector<std::string> matches;
// NAME serves twice, as the view's member and, turned into text, as the path under "Actions/". A
// button added to the view's action list is thus toured without a change here, but one that starts
// a match must also be named in StartsAMatch.
#define TORVANE_DEV_HUB_CONTROL(TYPE, NAME)                                                       \
  if (hub->NAME != nullptr && hub->NAME->Object().ActiveSelf()) {                                \
    const std::string control = std::string("Actions/") + #NAME;                                   \
    (StartsAMatch(control) ? matches : controls_).push_back(control);                              \
  }
  TORVANE_DEBUG_VIEW_ACTIONS(TORVANE_DEV_HUB_CONTROL)
#undef TORVANE_DEV_HUB_CONTROL
  controls_.insert(controls_.end(), matches.begin(), matches.end());
  std::cout << "developer hub: " << controls_.size() << " controls to press:";
  for (const auto& c : controls_) std::cout << " " << c;
  std::cout << "\n";
}

// Asked on each call of the Settle stage until it answers true. That answer is remembered, since
// the screen may be closed afterwards. Both limits below count from the press of the hub's button,
// as nothing here restarts `since_`.
bool DevHubSteps::LeaderboardAnswered(ScriptedPlayer& player, GameFlow& flow) {
  if (leaderboardAnswered_) return true;
  auto* screen = ShownView<Quarn::View::TestLeaderboardsScreen>(flow, ViewType::Menu_TestLeaderboardsScreen);
  if (screen == nullptr || flow.Views().GetMainView() != ViewType::Menu_TestLeaderboardsScreen) {
    Stuck(player, 30, "the leaderboard test did not open from the developer screen");
    return false;
  }
  // Set is pressed again on later calls until a press is answered; the label is read only after
  // that.
  if (!leaderboardSent_) {
    leaderboardSent_ = Press(player, flow, ViewType::Menu_TestLeaderboardsScreen, {"Set"});
  } else if (screen->ResultLabel != nullptr && !screen->ResultLabel->Text().empty()) {
    // Only the first line is printed; without a line break `find` gives npos and `substr` takes
    // the whole text.
    std::cout << "developer hub: the leaderboard test's result: " << screen->ResultLabel->Text().substr(0, screen->ResultLabel->Text().find('\n'))
              << "\n";
    leaderboardAnswered_ = true;
    // Gives the Settle stage its full 40 frames again from the answer on.
    frames_ = 0;
    return true;
  }
  Stuck(player, 60, "the leaderboard test's Set got no answer in its label");
  return false;
}

bool DevHubSteps::SignIn(ScriptedPlayer& player, GameFlow& flow) {
  const auto* meta = SignedInMeta(flow);
  if (!developer_) {
    if (meta == nullptr) return !Stuck(player, 120, "the first start never signed in");
    // The temporary stream closes at the end of this statement, so the id is on disk before the
    // stage becomes Finished and the process can end.
    std::ofstream(accountFile_, std::ios::trunc) << *meta->Id << "\n";
    Go(Stage::Finished);
    return false;
  }
  // The role is part of the server's record, so the wait covers both the sign-in and a record that
  // carries the role.
  if (meta == nullptr || !meta->IsDeveloper) {
    return !Stuck(player, 120, meta == nullptr ? "the second start never signed in" : "the account is not marked a developer");
  }
  Go(Stage::ToSettings);
  return true;
}

bool DevHubSteps::Act(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window&) {
  if (stage_ == Stage::Finished) return false;
  auto& views = flow.Views();
  ++frames_;
  // Checked before the popup handling below, which would otherwise close the error like any notice
  // and hide the failure.
  if (views.IsShown(ViewType::Popup_ErrorPopupView)) {
    player.Failed("developer hub: an error popup is shown" + (pressed_.empty() ? std::string() : " after pressing " + pressed_));
    Go(Stage::Finished);
    return false;
  }
  const bool playing = flow.Play().Playing.Get();
  const bool popup = views.IsShownPopup();
  const ViewType main = views.GetMainView();
  const bool atMainMenu = main == ViewType::Menu_MainMenuScreen && !popup && !playing && !views.IsShownLoading();
  // A popup over the menus that the hub's presses did not open (a notice of what they unlocked,
  // a reward) is closed here on the way; the scripted player answers only the ones it knows.
  const bool inMenus = !playing && !views.IsShownLoading() &&
                       (main == ViewType::Menu_MainMenuScreen || main == ViewType::Menu_SettingsScreen || main == ViewType::Menu_DebugScreen);
  // In Settle and Back a popup may be what the pressed control opened, and those stages deal with
  // it themselves. In InMatch a popup is closed here only once the match has been seen, thus on
  // the way out of it.
  if (popup && inMenus && stage_ != Stage::Settle && stage_ != Stage::Back && (stage_ != Stage::InMatch || matchSeen_)) {
    // One try every 20 frames leaves a press time to take effect before the next.
    if (frames_ % 20 == 0) Press(player, flow, views.GetTopView(), kAnswerNames);
    return !Stuck(player, 90, std::string("the popup ") + Core::View::ViewTypeName(views.GetTopView()) + " over the menus did not close");
  }
  // On the way between the menus the scripted player answers what comes up (the intro, the
  // welcome); it is held only where it would end the run (the main menu) or leave the hub.
  const bool navigating = stage_ == Stage::SignIn || stage_ == Stage::ToSettings || stage_ == Stage::ToMainMenu;
  // Answering false here is what lets the scripted player get through the intro to a screen this
  // tour knows.
  if (navigating && !atMainMenu && main != ViewType::Menu_SettingsScreen && main != ViewType::Menu_DebugScreen) return false;
  if (frames_ < 10) return true;  // each stage's screen comes in first
  switch (stage_) {
    case Stage::SignIn:
      return SignIn(player, flow);
    case Stage::ToSettings:
      if (main == ViewType::Menu_SettingsScreen) {
        Go(Stage::ToHub);
      } else if (atMainMenu) {
        Press(player, flow, ViewType::Common_TopBarScreen, {"SettingsButton"});
      }
      // When Go has just run above, `since_` is new, so this cannot fail the next stage.
      Stuck(player, 60, "the settings screen did not open from the main menu");
      return true;
    case Stage::ToHub:
      if (main == ViewType::Menu_DebugScreen) {
        // The tour comes through here again after a match. The list must stay the same then,
        // because `next_` still points into it.
        if (!listed_) ListControls(flow);
        Go(Stage::PressNext);
      } else {
        Press(player, flow, ViewType::Menu_SettingsScreen, {"Player/DebugButton"});
      }
      Stuck(player, 60, "the settings screen's debug button did not open the developer screen");
      return true;
    case Stage::PressNext:
      // Reached when the last control did not start a match; after a last match InMatch finishes
      // the tour itself.
      if (next_ >= controls_.size()) {
        Go(Stage::ToMainMenu);
        return true;
      }
      if (main == ViewType::Menu_DebugScreen && !popup && Press(player, flow, ViewType::Menu_DebugScreen, {controls_[next_]})) {
        // `next_` moves on only after an answered press, so a control that does not answer is
        // tried again until the time limit.
        pressed_ = controls_[next_++];
        // Otherwise the match before would count as this one's, and the main menu would pass for a
        // match already left.
        matchSeen_ = false;
        Go(StartsAMatch(pressed_) ? Stage::InMatch : Stage::Settle);
        return true;
      }
      Stuck(player, 30, "the developer screen's " + controls_[next_] + " could not be pressed");
      return true;
    case Stage::Settle:
      if (pressed_ == kLeaderboardTest && !LeaderboardAnswered(player, flow)) return true;
      // What the press opened has come in; the hub must be back (a toast aside) or be led back.
      if (frames_ < 40) return true;
      Go(main == ViewType::Menu_DebugScreen && !popup ? Stage::PressNext : Stage::Back);
      return true;
    case Stage::Back:
      if (main == ViewType::Menu_DebugScreen && !popup) {
        Go(Stage::PressNext);
        return true;
      }
      if (frames_ % 20 == 0) {
        // What lies on top goes first: the popup, then the screen's own close control, then the
        // footer's back.
        if (popup) {
          Press(player, flow, views.GetTopView(), kCloseNames);
        } else if (!Press(player, flow, main, kCloseNames)) {
          Press(player, flow, ViewType::Common_FooterScreen, {"BackButton"});
        }
      }
      Stuck(player, 30, "nothing led back to the developer screen after pressing " + pressed_);
      return true;
    case Stage::InMatch:
      if (playing && views.IsShown(ViewType::Game_CoreGameScreen) && flow.Play().State.Get() == MatchClient::CorePlayState::PlaningPhase) {
        if (!matchSeen_) {
          matchSeen_ = true;
          // Counting on from 10 rather than 0 skips the entry wait above; the match's menu is
          // opened 110 calls later, at 120.
          frames_ = 10;
        }
        // A while in the match, then its menu's quit.
        if (frames_ < 120) return true;
        // Must come before the general popup line below: this menu is a popup too, and would be
        // handed to the scripted player instead of being quit.
        if (views.IsShown(ViewType::Popup_MenuPopup)) {
          Press(player, flow, ViewType::Popup_MenuPopup, {"QuitGameButton"});
          return true;
        }
        if (popup) return false;  // the match's own popups (the new-turn banner) are answered as ever
        Press(player, flow, ViewType::Game_CoreGameScreen, {"MenuButton"});
        return true;
      }
      if (matchSeen_ && atMainMenu) {
        Go(next_ >= controls_.size() ? Stage::Finished : Stage::ToSettings);
        // With controls left, true keeps the scripted player from ending the run at the main menu.
        // With 12 controls and two matches last, `next_` is 11 after the first match, which leads
        // back to the settings, and 12 after the second, which finishes.
        return next_ < controls_.size();
      }
      if (popup && views.GetTopView() != ViewType::Popup_MenuPopup) return false;
      Stuck(player, 240, pressed_ + " did not start a match that reached its planning phase and was left again");
      return true;
    case Stage::ToMainMenu:
      if (atMainMenu) {
        Go(Stage::Finished);
        return false;
      }
      if (frames_ % 20 == 0) Press(player, flow, ViewType::Common_FooterScreen, {"BackButton"});
      Stuck(player, 60, "the footer's back did not lead from the developer screen to the main menu");
      return true;
    case Stage::Finished:
      return false;
  }
  return false;
}

std::string SignInAsDeveloper(const DevHubRun& run, const PlayerPlan& plan, const PlayOneStart& play, const std::string& label) {
  // The file stands beside the data folder and is named after it: a folder `/tmp/run` gives
  // `/tmp/run-account.txt`.
  const fs::path account = run.Data.parent_path() / (run.Data.filename().string() + "-account.txt");
  std::error_code gone;
  // An id left by an earlier run must not be read as this one's. The error code keeps a missing
  // file from throwing.
  fs::remove(account, gone);
  PlayerPlan first = plan;
  first.Matches = 0;
  auto signIn = std::make_shared<DevHubSteps>(account, false);
  // The lambda shares ownership, so the steps outlive this function's scope if the plan does, and
  // copies of the plan drive the same stages.
  first.OwnSteps = [signIn](ScriptedPlayer& p, GameFlow& f, Platform::Render::Window& w) { return signIn->Act(p, f, w); };
  if (!Passed(play(first, "first start"))) return {};
  std::string id;
  std::ifstream(account) >> id;
  fs::remove(account, gone);
  if (id.empty()) {
    std::cerr << label << ": the first start wrote no account id\n";
    return {};
  }
  if (!Passed(RunProgram({run.MetaProgram, "--data", run.MetaData.string(), "--grant-developer", id}))) {
    std::cerr << label << ": the meta server's --grant-developer failed for " << id << "\n";
    return {};
  }
  std::cout << label << ": the developer role given to " << id << "\n";
  return id;
}

int PlayDevHub(const DevHubRun& run, const PlayerPlan& plan, const PlayOneStart& play) {
  if (SignInAsDeveloper(run, plan, play, "developer hub").empty()) return 1;
  const fs::path account = run.Data.parent_path() / (run.Data.filename().string() + "-account.txt");
  // Copied from the caller's plan, as the first start's was, so nothing of the sign-in steps
  // carries over.
  PlayerPlan second = plan;
  second.Matches = 0;
  auto hub = std::make_shared<DevHubSteps>(account, true);
  second.OwnSteps = [hub](ScriptedPlayer& p, GameFlow& f, Platform::Render::Window& w) { return hub->Act(p, f, w); };
  return Passed(play(second, "developer")) ? 0 : 1;
}

}  // namespace Torvane::Apps::Game::Testing
