#pragma once
// The menu tutorial in the game: its adapter over the navigation facade and the meta adapters,
// the flows of resources/Tutorial/Menu/, the overlay's and the locks' contexts, and the lobby
// popups held back while a flow runs. Made after the adapters have been read; let go before
// they are. Main thread only.
#include <memory>

namespace Torvane::Api {
class MetaServerApi;
}
namespace Torvane::Core {
class AdaptersManager;
}
namespace Torvane::Core::View {
class Views;
}
namespace Torvane::Core::Tutorial {
class MenuTutorialAdapter;
}

namespace Torvane::Apps::Game {

class GameMenuTutorial {
 public:
  GameMenuTutorial(Core::AdaptersManager& adapters, Core::View::Views& views);
  ~GameMenuTutorial();
  GameMenuTutorial(const GameMenuTutorial&) = delete;
  GameMenuTutorial& operator=(const GameMenuTutorial&) = delete;

  // The completions go to this server (none: the profile only).
  void Connect(Api::MetaServerApi* api);
  Core::Tutorial::MenuTutorialAdapter& Adapter() { return *adapter_; }

 private:
  struct Screens;
  Core::AdaptersManager& adapters_;
  std::unique_ptr<Screens> screens_;
  std::unique_ptr<Core::Tutorial::MenuTutorialAdapter> adapter_;
};

}  // namespace Torvane::Apps::Game
