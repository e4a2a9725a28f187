#pragma once
// The raid run of the acceptance test: a raid started from the raid screen against another
// account's land, played in the game's window as an offline raid match and settled by the meta
// server on loopback.
//
// Before the game's second start another account (the owner) registers with the server's own
// requests and saves a small base on its bottom land. The game's account is made a developer by
// the server's administration command after a first start, so that its second start can take two
// raid units from the server's developer call and mark the lands' introduction done (what opens
// the raids) before it goes through the window: the Lands page, its raid button, the raid deck
// (a slot of the 3D board tapped, a unit of the pool added), the raid screen's search and start,
// the raid match (played by the scripted player to its end) and the raid results screen. The
// server must have settled the raid for the game (the results' rewards applied) and for the owner
// (the land no longer under attack).
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/tests/DevHubSteps.h"
#include "game/tests/ScriptedPlayer.h"

namespace Torvane::Apps::Game::Testing {

struct RaidRun {
  DevHubRun Game;        // the game's data folder, the meta server's program and data
  std::string MetaUrl;   // the running meta server
};

// Another account (the owner) registered through the server's own requests, with a small base
// saved on its bottom land; answers the owner's id (empty, said on stderr, when it failed).
std::string MakeOwnersBase(const std::string& metaUrl);

// Both starts, the owner's base between them and the checks after; 0 when the run passed.
int PlayRaid(const RaidRun& run, const PlayerPlan& plan, const PlayOneStart& play);

class RaidSteps {
 public:
  // `owner`: the account whose land the search must find. `settledFile`: written once the game
  // holds the server's settlement of the raid (the start runs in a process of its own).
  RaidSteps(std::string owner, std::filesystem::path settledFile);

  // The plan's own steps (PlayerPlan::OwnSteps).
  bool Act(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window);

 private:
  enum class Stage { SignIn, Fixture, ToLands, ToDeck, OnDeck, OnRaidScreen, InMatch, Results, Finished };
  void Go(Stage stage);
  bool Stuck(ScriptedPlayer& player, int seconds, const std::string& why);
  void SetUpAccount(ScriptedPlayer& player, GameFlow& flow);
  bool OnDeck(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window);
  bool OnRaidScreen(ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window);

  std::string owner_;
  std::filesystem::path settledFile_;
  Stage stage_ = Stage::SignIn;
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
  int frames_ = 0;
  // The fixture's answers: how many of its calls are still out, and whether one failed.
  std::shared_ptr<int> pending_ = std::make_shared<int>(0);
  std::shared_ptr<std::string> fixtureError_ = std::make_shared<std::string>();
  bool settled_ = false;
  bool slotTapped_ = false;
  bool shotDeck_ = false;
  bool shotRaidScreen_ = false;
};

}  // namespace Torvane::Apps::Game::Testing
