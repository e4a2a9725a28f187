#pragma once
// What the developer screen needs of the running game beyond the menus' services: the forced
// completion of the menu tutorial and the first-time flags, the analytics test event, and the
// range-attack and saved-state test matches on the offline host. Made after the menu tutorial and the host and
// installed for its own life; a service the game has not got (the
// system clipboard, the login-days counter) stays out, which hides its button. Main thread only.
#include <memory>

#include "menus/DebugContext.h"

namespace Torvane::Core {
class AdaptersManager;
}

namespace Torvane::OfflineHost {
class OfflineGame;
}

namespace Torvane::Apps::Game {

class GameMenuTutorial;

class GameDebugServices {
 public:
  GameDebugServices(Core::AdaptersManager& adapters, GameMenuTutorial* menuTutorial, OfflineHost::OfflineGame* game);
  ~GameDebugServices();
  GameDebugServices(const GameDebugServices&) = delete;
  GameDebugServices& operator=(const GameDebugServices&) = delete;

  Quarn::View::Debug::DebugServices& Services() { return services_; }

 private:
  Quarn::View::Debug::DebugServices services_;
  std::unique_ptr<Quarn::View::Debug::DebugContext::Scope> scope_;
};

}  // namespace Torvane::Apps::Game
