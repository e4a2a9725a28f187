#pragma once
// The scripted player's part in the menu tutorial: while a flow runs and its overlay shows a
// stage, it taps where the overlay points (the centre of the stage's first cut-out, else the
// message's continue button) through the window's input, and fails the run on a stage that
// those taps do not end, or on an overlay that points at nothing.
#include <functional>
#include <string>
#include <vector>

#include "model/meta_types/TutorialType.h"
#include "platform/Vector2.h"

namespace Torvane::Apps::Game {
class GameFlow;
}

namespace Torvane::Apps::Game::Testing {

class MenuTutorialPlayer {
 public:
  using Tap = std::function<void(Platform::Vector2)>;
  using Fail = std::function<void(const std::string&)>;
  MenuTutorialPlayer(Tap tap, Fail fail) : tap_(std::move(tap)), fail_(std::move(fail)) {}

  // Takes the frame while a flow runs and shows a stage; false otherwise.
  bool Act(GameFlow& flow);
  // The flows seen to their end, in order.
  const std::vector<CommonsEntity::MetaGame::Tutorial::TutorialType>& Finished() const { return finished_; }

 private:
  Tap tap_;
  Fail fail_;
  CommonsEntity::MetaGame::Tutorial::TutorialType type_{};
  int stage_ = -1;
  int frames_ = 0;  // on this stage
  int taps_ = 0;    // on this stage
  bool failed_ = false;
  std::vector<CommonsEntity::MetaGame::Tutorial::TutorialType> finished_;
};

}  // namespace Torvane::Apps::Game::Testing
