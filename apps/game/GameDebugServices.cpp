#include "game/GameDebugServices.h"

#include "app/AdaptersManager.h"
#include "game/GameMenuTutorial.h"
#include "game/RangeAttackTest.h"
#include "game/SavedStateTest.h"
#include "menu_tutorial/MenuTutorialAdapter.h"
#include "meta_adapters/AnalyticsAdapter.h"
#include "meta_adapters/FTUE.h"
#include "meta_adapters/LoginDays.h"
#include "platform/Clipboard.h"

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
  // The player id's copy and the land popup's paste: the desktop's clipboard, which the game's
  // window installs (with no window open they copy nothing and paste an empty text).
  services_.CopyToClipboard = [](const std::string& text) { Platform::Clipboard::Copy(text); };
  services_.PasteFromClipboard = [] { return Platform::Clipboard::Paste(); };
  // The developer screen's reset of the login days in a row.
  if (auto* days = adapters.Get<Core::Adapters::LoginMechanic>()) services_.LoginDaysInRowCount = &days->LoginDaysInRowCount;
  if (game != nullptr) {
    services_.StartRangeAttackTest = [game] { TestRangeAttacks::StartGame(*game); };
    services_.StartSavedStateTest = [game] { return TestSavedGameState::StartGame(*game); };
  }
  scope_ = std::make_unique<Quarn::View::Debug::DebugContext::Scope>(&services_);
}

GameDebugServices::~GameDebugServices() = default;

}  // namespace Torvane::Apps::Game
