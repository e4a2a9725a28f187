#pragma once
// The developer-hub run of the acceptance test: a new account signs in to the meta server on
// loopback (a first start of the game); the server's own administration command then gives that
// account the developer role (never a client call); a second start signs in as the developer,
// opens the settings screen's debug button and presses every control of the developer screen
// shown, in its order (on the leaderboard test's screen its Set too, whose answer must reach the
// screen's label): after each the hub must come back (its screen closed through its own
// back or close button) with no error popup shown. The buttons that start a match (the
// range-attack test, the conquest game) go last; each match must reach its planning phase, and
// is left through the in-match menu's quit, back to the hub.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/tests/ScriptedPlayer.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Platform::Render {
class Window;
}
namespace Torvane::CommonsEntity::MetaGame {
class PlayerMeta;
}

namespace Torvane::Apps::Game {

class GameFlow;

namespace Testing {

struct DevHubRun {
  // The game's data folder (both starts play on it: the same account).
  std::filesystem::path Data;
  // The meta server's program and data folder, for its administration command.
  std::string MetaProgram;
  std::filesystem::path MetaData;
};

// The signed-in account's record as the server last sent it; none before the sign-in.
const CommonsEntity::MetaGame::PlayerMeta* SignedInMeta(GameFlow& flow);

// The view shown of the type, as its class; none when it is not shown (or of another class).
::Common::Quarn::Bind::BindableMono<>* ShownViewOf(GameFlow& flow, Core::View::ViewType type);
template <class V>
V* ShownView(GameFlow& flow, Core::View::ViewType type) {
  return dynamic_cast<V*>(ShownViewOf(flow, type));
}

// One start of the game in a process of its own with the plan and the label of its report lines;
// answers the exit status as waitpid gives it.
using PlayOneStart = std::function<int(PlayerPlan plan, const std::string& label)>;

// The first start (a new account signs in and its id is written) and the server's administration
// command that makes the account a developer; the account's id, or empty after a failure (told
// on standard error under the label).
std::string SignInAsDeveloper(const DevHubRun& run, const PlayerPlan& plan, const PlayOneStart& play, const std::string& label);

// Both starts and the role between them; 0 when the run passed.
int PlayDevHub(const DevHubRun& run, const PlayerPlan& plan, const PlayOneStart& play);

class DevHubSteps {
 public:
  // `accountFile`: where the first start writes the signed-in account's id. `developer`: the
  // second start's steps (the hub tour) rather than the first's (sign in, write the id).
  DevHubSteps(std::filesystem::path accountFile, bool developer);

  // The plan's own steps (PlayerPlan::OwnSteps).
  bool Act(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window);

 private:
  enum class Stage { SignIn, ToSettings, ToHub, PressNext, Settle, Back, InMatch, ToMainMenu, Finished };
  bool SignIn(ScriptedPlayer& player, GameFlow& flow);
  // On the leaderboard test's screen: its Set pressed, then true once the label shows the answer.
  bool LeaderboardAnswered(ScriptedPlayer& player, GameFlow& flow);
  void ListControls(GameFlow& flow);
  bool Press(ScriptedPlayer& player, GameFlow& flow, Core::View::ViewType type, const std::vector<std::string>& names);
  void Go(Stage stage);
  bool Stuck(ScriptedPlayer& player, int seconds, const std::string& why);

  std::filesystem::path accountFile_;
  bool developer_ = false;
  Stage stage_ = Stage::SignIn;
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
  int frames_ = 0;  // in the stage
  // The developer screen's controls to press, by path under the screen, in order.
  std::vector<std::string> controls_;
  bool listed_ = false;
  std::size_t next_ = 0;
  std::string pressed_;
  bool matchSeen_ = false;
  bool leaderboardSent_ = false;
  bool leaderboardAnswered_ = false;
};

}  // namespace Testing
}  // namespace Torvane::Apps::Game
