#pragma once
// The scripted player's steps of a PvP match through the lobby, for one of its two players:
// the host opens the Lobby page, its create button and the room-creation screen, and creates the
// room; the guest opens the Lobby page and joins the room's row once it is listed. Both then
// play the match (the scripted player's map steps) to its results and back to the main menu,
// where each asks the meta server for its stored profile (the rating the match left), and the
// host opens the leaderboards from the top bar and reads what they list.
//
// Each side writes what it saw to its report file ("key value" lines: "account", "name",
// "rating-before" once signed in; "reward-received" yes or no as the results screen showed it;
// "rating-server" once the server answered after the match;
// "leaderboard" lines with the texts the leaderboards showed), which the driver compares.
//
// A guest started again after its game was killed in the match goes to no page: signed in to
// the same account, it waits at the main menu for the game to return to the match by itself
// ("returned-at-turn" in its report, which it takes over from the killed start).
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Torvane::Platform::Render {
class Window;
}

namespace Torvane::Apps::Game {

class GameFlow;

namespace Testing {

class ScriptedPlayer;

class PvpSteps {
 public:
  enum class Role { Host, Guest };
  // `report`: this side's report file; `other`: the other side's (the host's leaderboards wait
  // until the guest's server rating is in it).
  // `killAtTurn` > 0: the process kills itself (SIGKILL) in the planning of that turn, shortly
  // after the player's first order in it, so that the started game comes back to a room that
  // holds orders its copy does not show (at the start of the next planning when that one
  // passes without an order).
  // `byInvitation`: the host opens its room once the guest's Lobby page is open ("at-lobby" in
  // the guest's report), and the guest joins from the invitation's popup ("joined-by
  // invitation"), never from the room's row.
  PvpSteps(Role role, std::filesystem::path report, std::filesystem::path other, bool restarted = false, int killAtTurn = 0,
           bool byInvitation = false);

  // The plan's own steps (PlayerPlan::OwnSteps).
  bool Act(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window);
  // The matches the player had ended before these steps (the PvP match is the one after them).
  void CountMatchesFrom(int ended) { matchesBefore_ = ended; }
  // Whether this side has done all it does after the match (the host: its leaderboards read).
  bool Finished() const { return answered_ && (role_ == Role::Guest || boardDone_); }

  // The "key value" lines of a report file.
  static std::vector<std::pair<std::string, std::string>> Read(const std::filesystem::path& file);

 private:
  bool Menus(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window);
  bool AfterTheMatch(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window);
  void Watch(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window);
  void Write() const;

  Role role_;
  std::filesystem::path report_, other_;
  std::vector<std::pair<std::string, std::string>> lines_;
  bool signedIn_ = false;
  bool entered_ = false;  // the room created (host) or joined (guest)
  int lobbyFrames_ = 0, createFrames_ = 0, waitFrames_ = 0, matchFrames_ = 0, boardFrames_ = 0;
  int sinceJoin_ = 0;  // the guest's frames on its Lobby page since its row's join was pressed
  bool shotLobby_ = false, shotWait_ = false, shotMatch_ = false;
  bool asked_ = false;
  bool answered_ = false;
  int boardStep_ = 0;  // the leaderboards: the list opened, multiplayer chosen, read, left
  bool boardDone_ = false;
  bool rewardLooked_ = false;
  bool restarted_ = false;
  int killAtTurn_ = 0;
  bool byInvitation_ = false;
  int matchesBefore_ = 0;
  bool atLobbyWritten_ = false;
  int invitationFrames_ = 0;
  bool orderHeard_ = false;        // listening to the player's orders
  int orderedInTurn_ = 0;          // the turn of the first order heard
  int framesAfterOrder_ = 0;
  std::optional<int> watchedFrom_;  // the first planning the kill waited in
  bool returned_ = false;
  // When the restarted game first showed the main menu (its wait for the return).
  std::optional<std::chrono::steady_clock::time_point> waitingSince_;
};

}  // namespace Testing
}  // namespace Torvane::Apps::Game
