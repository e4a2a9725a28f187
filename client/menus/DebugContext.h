#pragma once
// What the developer screen needs of the game beyond the menus' services: the system clipboard,
// the tutorials' and first-time flags' forced completion, the login-days counter, the analytics
// test event, the range-attack test match and the saved-state test match. The game installs it (DebugContext::Scope); each
// one absent hides the developer screen's button for it. Main thread only.
#include <functional>
#include <string>

#include "data_keepers/IntHolder.h"

namespace Torvane::Quarn::View::Debug {

struct DebugServices {
  // Puts the text on the system clipboard.
  std::function<void(const std::string&)> CopyToClipboard;
  // The system clipboard's text (the land popup's paste).
  std::function<std::string()> PasteFromClipboard;
  // Marks every tutorial done (the menu tutorial's adapter), then the first-time flags (FTUE).
  std::function<void()> CompleteTutorials;
  // The login mechanic's count of days logged in a row (local only).
  Common::DataKeepers::IntHolder* LoginDaysInRowCount = nullptr;
  // Sends the analytics test event ("test event").
  std::function<void()> AnalyticsTestEvent;
  // Starts the range-attack test match offline.
  std::function<void()> StartRangeAttackTest;
  // Starts the saved-state test match (a stored match's state, played by its first human player
  // with the other humans made bots) through the offline host; false when there is no state to
  // test, and nothing starts.
  std::function<bool()> StartSavedStateTest;
};

class DebugContext {
 public:
  DebugContext() = delete;
  // The installed services; none outside the game.
  static DebugServices* Current();

  class Scope {
   public:
    explicit Scope(DebugServices* services);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    DebugServices* previous_;
  };
};

}  // namespace Torvane::Quarn::View::Debug
