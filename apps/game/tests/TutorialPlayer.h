#pragma once
// The scripted player's part in the battle tutorial: while the match runs a scenario, it pages
// the tutorial's message dialogues with their own buttons and, while a step points somewhere
// (its finger on a tile or on a HUD object), taps there through the window's input once the
// point stands still, and nowhere else. A step that points at nothing the player can do (no finger, no pointer target
// on the screen, a finger over another tile than the awaited one), that those taps do not end,
// or that keeps coming back (rolled back again and again) fails the run. Steps that point at
// nothing are left to the rest of the player; a tile is tapped only while the map takes taps
// (a planning phase the player has not ended), and the dialogues are paged to the last one.
// Once a scenario's match is over and the main menu is back, it asks the meta server whether it
// holds the scenario's journey level passed.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Vector2.h"

namespace Torvane::Apps::Game {
class GameFlow;
}

namespace Torvane::Apps::Game::Testing {

class TutorialPlayer {
 public:
  using Tap = std::function<void(Platform::Vector2)>;
  using Fail = std::function<void(const std::string&)>;
  TutorialPlayer(Tap tap, Fail fail) : tap_(std::move(tap)), fail_(std::move(fail)) {}

  // Takes the frame while a dialogue is up or the running step points somewhere; false
  // otherwise.
  bool Act(GameFlow& flow);
  // The scenarios seen to their end, and the steps whose pointer was followed, in order (by
  // their names).
  int ScenariosFinished() const { return finished_; }
  const std::vector<std::string>& StepsFollowed() const { return followed_; }
  // The tasks of the last scenario that were not complete when it was last seen (its match
  // ended first); the level of that scenario ("Chapter0/level1"), and whether the meta server
  // holds it passed once the main menu is back (none until it answered), with its error if any.
  const std::vector<std::string>& TasksLeft() const { return unfinished_; }
  const std::string& ServerError() const { return serverError_; }
  std::string Level() const { return level_.empty() ? std::string() : chapter_ + "/" + level_; }
  std::optional<bool> PassedOnServer() const { return serverPassed_ ? *serverPassed_ : std::nullopt; }

 private:
  bool OnDialogue(GameFlow& flow);
  // After the scenario's match, at the main menu: the server's word on its level (asked again a
  // few times while it says not passed: the match's end may still be on its way).
  bool AskServer(GameFlow& flow);
  void Failed(const std::string& why);

  Tap tap_;
  Fail fail_;
  bool failed_ = false;
  const void* scenario_ = nullptr;
  bool scenarioDone_ = false;
  int finished_ = 0;
  // The running step (its settings), the frames and taps on it, and how often each step began.
  const void* step_ = nullptr;
  int frames_ = 0;
  int taps_ = 0;
  // Planning frames with nothing shown where the step points; frames the point has stood still
  // (where it stood on the last frame) and frames since the last tap.
  int unseen_ = 0;
  int still_ = 0;
  int sinceTap_ = 0;
  std::optional<Platform::Vector2> lastAt_;
  std::map<const void*, int> starts_;
  // The dialogue's presses since it came up (none shown: 0), and the frames since the last.
  int presses_ = 0;
  int sincePress_ = 0;
  std::vector<std::string> followed_;
  std::vector<std::string> unfinished_;
  std::string chapter_, level_, serverError_;
  std::shared_ptr<std::optional<bool>> serverPassed_;
  int asks_ = 0;
  int sinceAsk_ = 0;
};

}  // namespace Torvane::Apps::Game::Testing
