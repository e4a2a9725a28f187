#pragma once
// A new player's first hour in one game process, as the scripted player's own steps: what the
// scripted player does by itself (the intro, the first fight with its battle tutorial, the menu
// tutorial, the tour of the pages, the settings and the leaderboards, the next journey level, a
// single-player match from the Lands page) is followed by the meta game's steps, each through
// the buttons its screens show (found by their template names, tapped through the window):
//
//   a chest opened and sped up (its reward taken), a quest claimed, a crate bought in the shop,
//   a unit put into the deck, a unit upgraded, a research started in the laboratory;
//   then the gold the matches paid shown on the top bar, every page scrolled, the
//   Shop page visited ten times (the resident memory between the second and the tenth visit),
//   the raid deck opened from the Lands page (a new player has no raid unit for it), a PvP match
//   against a second game through the lobby (when one waits there), the language switched to Spanish in the settings and the screens visited again in Spanish
//   (no English text on them; every screen kept in English but the intro, the matches and the
//   answers to a purchase or a grant must show again).
//
// Every frame it watches what the game shows: an error popup or a request that failed (the
// request overlay's retry) fails the run; each screen passed, once it stood still, is kept as
// a screenshot (listed in the log) and its layout audited (platform_ui/LayoutAudit.h: a text
// out of its box, a control off the screen or over another fails the run; TORVANE_LAYOUT_AUDIT
// "report" only prints the findings, "off" leaves the audit out). It measures the frame times
// by screen (each menu page, each page while it scrolls, the match), the time from the start to
// the intro and to the first main menu, and the resident memory.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/tests/PvpSteps.h"
#include "game/tests/TextLanguageCheck.h"
#include "platform/Vector2.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Platform::Render {
class Window;
}
namespace Torvane::Platform {
class SceneObject;
}

namespace Torvane::Apps::Game {

class GameFlow;

namespace Testing {

class ScriptedPlayer;

class FirstHour {
 public:
  // `shots`: where the screenshots go (empty: none are kept); `matches`: the matches the
  // scripted player plays in all (the end's steps wait for them); `tutorials`: the run plays the
  // first fight and the menu tutorial (the meta game's steps wait for both).
  FirstHour(std::filesystem::path shots, int matches, bool tutorials);

  // A PvP match through the lobby after the raid deck, as the host of a second game waiting
  // on its Lobby page (PvpSteps.h): `report` is this side's report, `guestReport` the guest's;
  // `before` runs as the step begins.
  void MeetInTheLobby(std::filesystem::path report, std::filesystem::path guestReport, std::function<void()> before);

  // Every frame, before the scripted player acts.
  void Watch(GameFlow& flow, Platform::Render::Window& window);
  // The scripted player's own steps (PlayerPlan::OwnSteps).
  bool Act(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window);
  // Whether the end of the run must wait (the end's steps are not done).
  bool Holding() const { return !finished_; }
  // The figures, the screenshots kept and what was done; the failures on `err`. 0 when passed.
  int Report(std::ostream& out, std::ostream& err) const;

  // A step through the buttons of the screens: each frame, the first of its presses whose view
  // shows its button (active and taking taps) is pressed once the button stands still.
  struct Press {
    Core::View::ViewType View;
    const char* Name;  // a trailing '*': any name it begins
    const char* Within = "";  // an ancestor's name it must be under (empty: any)
    const char* Needs = "";   // a child or sibling of the button that must be shown (empty: none)
    bool Once = false;        // pressed at most once in the step
    bool Done = false;        // its press ends the step
    bool Cycle = false;       // each press takes the next of the buttons found (else the first)
    bool Way = false;         // it only leads to the step's screen (a step is offered past it)
  };
  struct Step {
    const char* Name;
    int Page;  // the main menu page it starts from (Core::Adapters::MenuScreen)
    std::vector<Press> Presses;
  };

 private:
  void Fail(const std::string& why);
  void Tap(Platform::Vector2 at);
  void Drag(Platform::Vector2 from, Platform::Vector2 to);
  // Presses `press` when its button shows and stands still; true when a tap went out.
  bool TryPress(GameFlow& flow, const Press& press, int pick);
  // Back to the main menu: the popups closed, the footer's back pressed; true while it acts.
  bool Leave(GameFlow& flow);
  bool AtMainMenu(GameFlow& flow) const;
  bool OpenPage(GameFlow& flow, int page);
  bool RunStep(GameFlow& flow, const Step& step);
  // The screens once more in Spanish; false once every one was visited and left.
  bool VisitAgain(GameFlow& flow);
  bool EndSteps(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window);
  std::string ScreenKey(GameFlow& flow) const;
  void Audit(const std::string& screen);
  std::int64_t ProfileMark(GameFlow& flow) const;

  std::filesystem::path shots_;
  int matches_;
  bool tutorials_;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastFrame_ = began_;
  std::optional<double> introSeconds_, menuSeconds_;
  std::vector<std::string> failures_;
  std::vector<std::string> kept_;  // the screenshots, in order
  std::vector<std::string> done_;  // the steps done, with what they pressed
  std::vector<std::string> notOffered_;  // the steps the game offered nothing for
  bool unchangedAllowed_ = false;
  std::map<std::string, std::vector<double>> frames_;  // frame times by screen
  std::string scrolling_;  // the page being scrolled (its frames counted apart)
  std::string screen_;
  int stillFrames_ = 0;
  std::set<std::string> passed_;
  bool errorShown_ = false, retryShown_ = false;
  double residentAfter_ = 0, residentSecond_ = 0, residentTenth_ = 0;

  // Input waiting for later frames, one entry a frame.
  std::vector<std::function<void(Platform::Render::Window&)>> pending_;
  int wait_ = 0;
  std::optional<Platform::Vector2> lastAt_;

  // The step under way: its index, its frames, its presses, the profile before it.
  std::size_t step_ = 0;
  int stepFrames_ = 0;
  std::map<std::string, int> pressed_;
  bool stepEnded_ = false;
  std::int64_t markBefore_ = 0;
  int afterDone_ = 0;
  int awayFrames_ = 0;   // frames a step has waited for the main menu
  int leaveFrames_ = 0;  // frames spent on the way back to it
  int actFrames_ = 0;    // frames seen by Act
  int seekDrags_ = 0;    // drags of the step towards a button out of view

  // The end's steps.
  int endStep_ = 0;
  int endFrames_ = 0;
  int visits_ = 0;
  int scrollPage_ = 0, pageFrames_ = 0;  // the page being scrolled, its frames since it opened
  std::unique_ptr<PvpSteps> pvp_;
  std::function<void()> pvpBefore_;
  bool pvpCounted_ = false;
  std::size_t again_ = 0;  // the screen visited again in Spanish
  bool againOpened_ = false;
  bool spanish_ = false;
  bool finished_ = false;
  std::int32_t goldSeen_ = -1;
  TextLanguageCheck texts_{"ES"};
  int frame_ = 0;
};

}  // namespace Testing
}  // namespace Torvane::Apps::Game
