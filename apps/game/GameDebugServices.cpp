#include "game/GameDebugServices.h"

#include "app/AdaptersManager.h"
#include "game/GameMenuTutorial.h"
#include "game/RangeAttackTest.h"
#include "game/SavedStateTest.h"
#include "menu_tutorial/MenuTutorialAdapter.h"
#include "meta_adapters/AnalyticsAdapter.h"
#include "meta_adapters/FTUE.h"

namespace Torvane::Apps::Game {

GameDebugServices::GameDebugServices(Core::AdaptersManager& adapters, GameMenuTutorial* menuTutorial, OfflineHost::OfflineGame* game) {
  auto* ftue = adapters.Get<Core::Adapters::FTUE>();
  if (menuTutorial != nullptr || ftue != nullptr) {
    services_.CompleteTutorials = [menuTutorial, ftue] {
      if (menuTutorial != nullptr) menuTutorial->Adapter().ForceCompleteTutorials();
      if (ftue != nullptr) ftue->ForceCompleteFtue();
    };
  }
  if (auto* analytics = adapters.Get<Core::Analytics::AnalyticsAdapter>()) {
    services_.AnalyticsTestEvent = [analytics] { analytics->TestEvent(); };
  }
  if (game != nullptr) {
    services_.StartRangeAttackTest = [game] { TestRangeAttacks::StartGame(*game); };
    services_.StartSavedStateTest = [game] { return TestSavedGameState::StartGame(*game); };
  }
  scope_ = std::make_unique<Quarn::View::Debug::DebugContext::Scope>(&services_);
}

GameDebugServices::~GameDebugServices() = default;

}  // namespace Torvane::Apps::Game
