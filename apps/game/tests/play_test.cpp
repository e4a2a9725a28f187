// The acceptance test of the game: a scripted player (ScriptedPlayer.h) plays single-player
// matches in the game's window through its input path, from the start to the battle results,
// and the run fails on what the player must never meet. It reports the frame times, the start
// time of the match and the resident memory of the play-through.
//
//   torvane-play-test [--data DIR] [--shots DIR] [--matches N] [--max-frame-ms MS] [--stall-s S]
//                     [--player-seed N] [--resume-trial] [--check-templates] [--report FILE]
//                     [--escapes] [--leave-through-tech-tree] [--expect-road]
//                     [--driver software|opengl] [--lang CODE] [--with-meta-server PROGRAM]
//                     [--expect-signed-in] [--first-fight-done] [--tour] [--restart-check]
//                     [--journey N] [--menu-tutorial] [--expect-battle-tutorial] [--pvp ROOM_PROGRAM [--pvp-invitation]]
//                     [match options]
//   --driver D       the window's driver (default software: the same frames on every machine)
//   --lang CODE      the device language the game starts in (as LC_ALL: "es" plays in Spanish);
//                    in a language other than English, a text on the screen that is the English
//                    table's where the language's table has another is a failure
//   --player-seed N  the scripted player's choices (and the trial's kill); default: a new one,
//                    printed first
//   --resume-trial   first plays a match that is killed (SIGKILL) in a random turn, then
//                    starts the game again on the same data folder: the continue choice must be
//                    offered and the match is played on from where it was saved to its results.
//   --check-templates  at the first planning phase every view template is made in the running
//                    game (every record the game links), its links checked and bound to its
//                    sample model; then it quits.
//   --escapes        Escape pressed every few frames at every moment and every popup closed by
//                    its close controls first; the matches must still reach their results.
//   --leave-through-tech-tree  after the matches, one more left through the tech tree's leave
//                    button; the main menu must follow.
//   --expect-road    research toward the roads and lay one through the road card in each match.
//   --first-fight-done  the account's first fight counts as won (as the developer screen sets
//                    it): a signed-in game starts as it does offline instead of going into the
//                    first journey level.
//   --expect-signed-in  the game must have signed in to a meta server (its own when none is
//                    named) by the end of the play.
//   --tour           at the main menu first: every page's tab, then the settings screen (the
//                    language changed to Spanish and back), then the leaderboards from the top
//                    bar, then the harbour and ship from the Lands page (its upgrade popup
//                    opened and closed), each with a screenshot.
//   --restart-check  the data folder is emptied first (a new player); after the play the game is
//                    started again on the same data folder: it must
//                    sign in to the same account, with the same gold (each start in a process of
//                    its own).
//   --journey N      a new player (the data folder emptied first) plays the first fight, then N
//                    more levels of its chapter, each started from the Journey page once the page
//                    shows the level before it won (and the meta server holds it passed) and the
//                    level open; once the last is played the page must show the next level open.
//                    The units head for the enemy's cities (the levels open only when won). With
//                    --matches 0 the run ends there.
//   --menu-tutorial  a new player (the data folder emptied first) plays the first fight, then
//                    follows the menu tutorial at the main menu to its end, tapping only where
//                    each stage points (the centre of its first cut-out, else the message's
//                    continue button); every shipped flow must be followed to its end and the
//                    meta server must hold each as completed. (Every run follows a flow that
//                    starts; this option checks that they all ran.)
//   --expect-battle-tutorial  a new player (the data folder emptied first): the first fight's
//                    battle tutorial is followed through the window (its dialogues paged, what
//                    each step points at tapped once it stands still; a step those taps do not
//                    end fails the run) until the fight is won; every task of the tutorial
//                    must have been completed so, or the run fails naming the tasks left. With a
//                    meta server, it must hold the level passed afterwards.
//   --with-meta-server PROGRAM  runs that meta server on loopback (its own data folder in the
//                    play's) and plays against it: each match is started with the server and its
//                    end paid by it; the account's gold must rise by the server's reward for
//                    every match. The server's clock is moved on an hour after each start, as if
//                    the match had lasted that long (the server refuses ends too soon for their
//                    rounds).
//   --pvp ROOM_PROGRAM  with --with-meta-server: that meta server and this room server on
//                    loopback, then two games (two data folders, two accounts) meet in the Lobby
//                    page and play one match on the room server (--turns its turn limit) to its
//                    results (PvpPlayTest.h); screenshots of each side under --shots.
//   --pvp-invitation  with --pvp: the guest joins by the invitation of the host's new room
//                    (its popup), not from the room's row; no kill.
//   --first-hour     a new player's first hour in one game process (FirstHour.h): the data folder
//                    emptied first, its own meta server (--with-meta-server PROGRAM) on loopback;
//                    the intro, the first fight's battle tutorial, the menu tutorial, the meta
//                    game's steps, the tour, the next journey level, a single-player match, then
//                    the end's steps (the top bar's gold, the pages scrolled, the raid deck
//                    beside another account's base on the server, with --pvp ROOM_PROGRAM a PvP
//                    match through the lobby against a second game, the settings' Spanish and
//                    the screens again in Spanish). A screenshot of every screen passed under
//                    --shots. With --first-fight-done the two tutorials are left out.
//   --dev-hub        with --with-meta-server: a new account signs in, the server's own command
//                    gives it the developer role, and a second start presses every control of
//                    the developer screen (DevHubSteps.h).
//   --raid           with --with-meta-server: as --dev-hub's first start, then another account's
//                    base made on the server and a second start that raids it from the raid
//                    screen, plays the raid match to its results and checks the server settled
//                    it (RaidRun.h).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "DevHubSteps.h"
#include "FirstHour.h"
#include "PvpPlayTest.h"
#include "RaidRun.h"
#include "ScriptedPlayer.h"
#include "TextLanguageCheck.h"
#include "app/LoggerApi.h"
#include "app/AppQuarnHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game/GameFlow.h"
#include "game/GameHost.h"
#include "game/GameMetaLink.h"
#include "game/GameOptions.h"
#include "game/LocalMetaServer.h"
#include "platform/Engine.h"
#include "menu_tutorial/TutorialFlow.h"
#include "meta_adapters/FTUE.h"
#include "meta_adapters/Profile.h"
#include "meta_server/AdProvider.h"
#include "meta_server/Secrets.h"
#include "model/meta_types/PlayerMeta.h"
#include "platform/Resources.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/view/Views.h"

namespace {

using namespace Torvane::Apps::Game;
using Testing::PlayerPlan;
using Testing::ScriptedPlayer;

struct Args {
  HostOptions host;
  GameOptions game;
  PlayerPlan plan;
  bool resumeTrial = false;
  bool playerSeedGiven = false;
  std::filesystem::path report;
  std::string language;
  std::string metaServerProgram;
  bool expectSignedIn = false;
  bool firstFightDone = false;
  bool expectBattleTutorial = false;
  bool restartCheck = false;
  std::string pvpRoomProgram;
  bool pvpInvitation = false;
  bool devHub = false;
  bool firstHour = false;
  bool raid = false;
  double maxWarmStartSeconds = 0;  // 0: the warm start's time is only printed
};

// The gold the meta server pays for every single-player match it started and whose end came
// in time (the server's fixed reward; see its single-game caps).
constexpr std::int32_t kServerRewardGold = 30;

// The meta server of a play against one: a child process on loopback, killed with the test.
class MetaServerChild {
 public:
  // `tls`: the arguments that make it serve over TLS (its address then "https://").
  MetaServerChild(const std::string& program, const std::filesystem::path& data, const std::vector<std::string>& tls = {})
      : clock_(data / "clock-offset"), adsKey_(data / "ads.key") {
    std::filesystem::create_directories(data);
    // The stand-in store and ad network sign with keys of their own, as the game's own server's.
    Torvane::Apps::Game::LocalMetaServer::EnsureKey(data / "store.key");
    Torvane::Apps::Game::LocalMetaServer::EnsureKey(data / "ads.key");
    int out = -1;
    std::vector<std::string> args{program, "--data", data.string(), "--port", "0", "--quiet", "--clock-offset-file", clock_.string(),
                                  "--store-key-file", (data / "store.key").string(), "--ads-key-file", (data / "ads.key").string()};
    args.insert(args.end(), tls.begin(), tls.end());
    pid_ = Torvane::TestProcesses::StartWithOutputPipe(args, out);
    const std::string line = Torvane::TestProcesses::ReadFirstLine(out);
    ::close(out);
    int port = 0;
    if (std::sscanf(line.c_str(), "listening on %d", &port) != 1) {
      Torvane::TestProcesses::StopChild(pid_, SIGKILL, "the meta server");
      pid_ = -1;
      throw std::runtime_error("the meta server did not start: " + line);
    }
    url_ = std::string(tls.empty() ? "http" : "https") + "://127.0.0.1:" + std::to_string(port) + "/";
  }
  ~MetaServerChild() {
    if (pid_ > 0) Torvane::TestProcesses::StopChild(pid_, SIGTERM, "the meta server");
  }
  MetaServerChild(const MetaServerChild&) = delete;
  MetaServerChild& operator=(const MetaServerChild&) = delete;

  const std::string& Url() const { return url_; }
  // The view a proof of a watched ad vouches for, when the server's stand-in ad provider signed
  // it (with the key this test gave it); none otherwise.
  std::optional<Torvane::MetaServer::AdProvider::SignedView> VerifyAdView(const std::string& proof) const {
    Torvane::MetaServer::AdProviderOptions options;
    options.Key = Torvane::MetaServer::Secrets::LoadKeyFile(adsKey_.string());
    options.NowTicks = [] { return std::int64_t{0}; };
    return Torvane::MetaServer::AdProvider(options).Verify(proof);
  }
  // Moves the server's clock on by the seconds (it reads the file on every call).
  void MoveClock(std::int64_t seconds) {
    offset_ += seconds;
    std::ofstream(clock_, std::ios::trunc) << offset_ << "\n";
  }
  // The server's clock back to the real time.
  void ResetClock() { MoveClock(-offset_); }

 private:
  std::filesystem::path clock_;
  std::filesystem::path adsKey_;
  pid_t pid_ = -1;
  std::string url_;
  std::int64_t offset_ = 0;
};

// What the account's profile shows of the server's rewards, looked at after every frame.
struct MetaWatch {
  MetaServerChild* server = nullptr;
  bool signedIn = false;
  std::string account;
  std::optional<std::int32_t> firstGold;
  std::int32_t gold = 0;
  std::optional<Common::Guid> battle;
  int battles = 0;
  // From the game's start (the watch is made just before it) to its first main menu.
  std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
  std::optional<double> menuSeconds;

  void Look(GameFlow& flow) {
    if (!menuSeconds && flow.Views().GetMainView() == Torvane::Core::View::ViewType::Menu_MainMenuScreen &&
        !flow.Play().Playing.Get()) {
      menuSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    auto* link = flow.MetaLink();
    if (link == nullptr || !link->SignedIn()) return;
    signedIn = true;
    const auto& meta = link->AccountProfile().PlayerMeta.Get();
    if (meta == nullptr) return;
    account = meta->Id.value_or(std::string());
    if (!firstGold) firstGold = meta->Gold;
    gold = meta->Gold;
    if (server == nullptr) return;
    if (link->HasBattle() && battle != link->Battle()) {
      battle = link->Battle();
      ++battles;
      server->MoveClock(3600);
    }
  }
  std::int32_t Earned() const { return firstGold ? gold - *firstGold : 0; }
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "torvane-play-test: " << problem << "\n"
            << "usage: torvane-play-test [--data DIR] [--shots DIR] [--matches N] [--max-frame-ms MS] [--stall-s S]\n"
            << "                         [--player-seed N] [--resume-trial] [--check-templates] [--report FILE]\n"
            << "                         [--escapes] [--leave-through-tech-tree] [--expect-road]\n"
            << "                         [--driver software|opengl] [--lang CODE] [--with-meta-server PROGRAM]\n"
            << "                         [--expect-signed-in] [--first-fight-done] [--tour] [--restart-check]\n"
            << "                         [--journey N] [--dev-hub] [--first-hour [--max-warm-start-s S]] [--raid]\n"
            << "                         [match options]\n"
            << GameOptionsUsage();
  std::exit(2);
}

Args Parse(int argc, char** argv) {
  Args a;
  a.host.Driver = Torvane::Platform::Render::DriverKind::Software;
  a.host.Fps = 0;
  a.game.Seed = 7;
  a.game.Turns = 8;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--resume-trial") {
      a.resumeTrial = true;
      continue;
    }
    if (arg == "--check-templates") {
      a.plan.CheckTemplates = true;
      continue;
    }
    if (arg == "--escapes" || arg == "--leave-through-tech-tree" || arg == "--expect-road" || arg == "--expect-inspiration" ||
        arg == "--tour") {
      (arg == "--escapes"              ? a.plan.Escapes
       : arg == "--tour"               ? a.plan.Tour
       : arg == "--expect-road"        ? a.plan.ExpectRoad
       : arg == "--expect-inspiration" ? a.plan.ExpectInspiration
                                       : a.plan.LeaveThroughTechTree) = true;
      continue;
    }
    if (arg == "--menu-tutorial") {
      a.plan.ExpectMenuTutorial = true;
      continue;
    }
    if (arg == "--expect-battle-tutorial") {
      a.expectBattleTutorial = true;
      a.plan.Advance = true;
      continue;
    }
    if (arg == "--pvp-invitation") {
      a.pvpInvitation = true;
      continue;
    }
    if (arg == "--raid") {
      a.raid = true;
      continue;
    }
    if (arg == "--dev-hub") {
      a.devHub = true;
      continue;
    }
    if (arg == "--first-hour") {
      a.firstHour = true;
      continue;
    }
    if (arg == "--expect-signed-in" || arg == "--first-fight-done" || arg == "--restart-check") {
      (arg == "--expect-signed-in" ? a.expectSignedIn : arg == "--first-fight-done" ? a.firstFightDone : a.restartCheck) = true;
      continue;
    }
    if (ReadGameFlag(arg, a.game)) continue;
    if (i + 1 >= argc) Usage("missing value for " + arg);
    const std::string value = argv[++i];
    if (const auto refused = ReadGameOption(arg, value, a.game)) {
      if (!refused->empty()) Usage(*refused);
      continue;
    }
    try {
      if (arg == "--data") a.host.DataFolder = value;
      else if (arg == "--shots") a.plan.Shots = value;
      else if (arg == "--matches") a.plan.Matches = std::stoi(value);
      else if (arg == "--max-frame-ms") a.plan.MaxFrameMs = std::stod(value);
      else if (arg == "--max-warm-start-s") a.maxWarmStartSeconds = std::stod(value);
      else if (arg == "--stall-s") a.plan.StallSeconds = std::stod(value);
      else if (arg == "--player-seed") {
        a.plan.Seed = static_cast<std::uint32_t>(std::stoul(value));
        a.playerSeedGiven = true;
      }
      else if (arg == "--report") a.report = value;
      else if (arg == "--with-meta-server") a.metaServerProgram = value;
      else if (arg == "--pvp") a.pvpRoomProgram = value;
      else if (arg == "--journey") {
        a.plan.JourneyLevels = std::stoi(value);
        a.plan.Advance = true;
        if (a.plan.JourneyLevels < 1) Usage("--journey takes a number of levels from 1");
      }
      else if (arg == "--lang") ::setenv("LC_ALL", value.c_str(), 1);
      else if (arg == "--driver") {
        a.host.Driver = Torvane::Platform::Render::ParseDriver(value);
        if (a.host.Driver == Torvane::Platform::Render::DriverKind::Auto) Usage("unknown driver " + value);
      }
      else Usage("unknown option " + arg);
    } catch (const std::logic_error&) {
      Usage("bad value for " + arg);
    }
  }
  if (!a.playerSeedGiven) a.plan.Seed = std::random_device{}();
  // The language the game will choose (the one whose table it shows).
  using Common::Quarn::Api::L10n::LocaleApi;
  a.language = LocaleApi::GetLanguage();
  if (std::find(LocaleApi::SupportedLanguages.begin(), LocaleApi::SupportedLanguages.end(), a.language) ==
      LocaleApi::SupportedLanguages.end()) {
    a.language = std::string(LocaleApi::LangDefault);
  }
  std::cout << "language " << a.language << "\n";
  std::cout << "player seed " << a.plan.Seed << " (again with --player-seed " << a.plan.Seed << ")\n";
  if (a.host.DataFolder.empty()) {
    a.host.DataFolder = std::filesystem::temp_directory_path() / ("torvane-play-" + std::to_string(::getpid()));
  }
  return a;
}

// One game process: the game with the scripted player until it is done; 0 when it passed.
int PlayOnce(const Args& a, PlayerPlan plan, const std::string& label, MetaServerChild* server = nullptr, MetaWatch* seen = nullptr,
             Testing::FirstHour* firstHour = nullptr) {
  MetaWatch watch;
  watch.server = server;
  // The last results wait (a minute at the most) for the last match's reward.
  std::optional<std::chrono::steady_clock::time_point> holdSince;
  if (firstHour != nullptr) {
    // The first hour's own end steps come after every reward.
    plan.HoldQuit = [firstHour] { return firstHour->Holding(); };
  } else if (server != nullptr) {
    plan.HoldQuit = [&watch, &holdSince, &plan] {
      if (watch.signedIn && watch.firstGold && watch.Earned() >= kServerRewardGold * plan.Matches) return false;
      if (!holdSince) holdSince = std::chrono::steady_clock::now();
      return std::chrono::steady_clock::now() - *holdSince < std::chrono::seconds(60);
    };
  } else if (a.expectSignedIn) {
    // The end waits (a minute at the most) for the sign-in.
    plan.HoldQuit = [&watch, &holdSince] {
      if (watch.signedIn && watch.firstGold) return false;
      if (!holdSince) holdSince = std::chrono::steady_clock::now();
      return std::chrono::steady_clock::now() - *holdSince < std::chrono::seconds(60);
    };
  }
  ScriptedPlayer player(plan);
  Testing::TextLanguageCheck texts(a.language);
  int frame = 0;
  HostHooks hooks;
  hooks.AfterFrame = [&player, &texts, &frame, &watch, &a, firstHour](GameFlow& flow, Torvane::Platform::Render::Window& window) {
    if (watch.server != nullptr || a.expectSignedIn) watch.Look(flow);
    if (firstHour != nullptr) firstHour->Watch(flow, window);
    player.AfterFrame(flow, window);
    // Every fourth frame: the screen's texts are in the game's language.
    if (texts.Active() && ++frame % 4 == 0) {
      if (const auto* engine = Torvane::Platform::Engine::Current()) texts.Look(*engine);
    }
  };
  hooks.Stop = [&player] { return player.Done(); };
  if (a.firstFightDone) {
    hooks.BeforeBegin = [](GameFlow& flow) {
      if (auto* ftue = flow.Adapters().Get<Torvane::Core::Adapters::FTUE>()) ftue->ForceCompleteFtue();
    };
  }
  const auto began = std::chrono::steady_clock::now();
  const int code = RunGame(a.host, a.game, hooks);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  const auto& f = player.Measured();
  if (!player.StandIns().empty()) {
    std::cout << label << ": views shown as stand-ins (no template yet):";
    for (const auto& name : player.StandIns()) std::cout << " " << name;
    std::cout << "\n";
  }
  std::ostringstream out;
  out << label << ": " << f.Turns << " planning phases played, " << f.Selections << " units selected, " << f.UnitMoves
      << " moves, " << f.CitySelections << " cities selected, tech tree opened " << f.TechTreeOpened << " times ("
      << f.TechnologiesLookedAt << " technologies looked at), " << f.Recruits << " recruits and " << f.Developments
      << " developments chosen, " << f.Researches << " researches, " << f.Roads << " roads laid, " << f.Shots << " shots, " << f.Refusals << " refusals (" << f.OthersRefusals << " of the bots' intents)";
  if (plan.Advance) {
    out << ", " << f.BotOrdersTaken << " of the bot's orders taken";
    if (!f.BotSkipped.empty()) {
      out << " (left out:";
      for (const auto& [kind, count] : f.BotSkipped) out << " " << kind << " x" << count;
      out << ")";
    }
  }
  if (!f.UnitActions.empty()) {
    out << ", unit actions:";
    for (const auto& [action, taps] : f.UnitActions) out << " " << action << " x" << taps;
  }
  if (plan.ExpectResume) out << ", resumed at turn " << f.ResumedAtTurn + 1;
  if (plan.CheckTemplates) out << ", " << f.TemplatesChecked << " templates made and bound";
  if (plan.Escapes) out << ", " << f.Escapes << " Escape presses";
  if (!f.Answered.empty()) {
    out << "\n" << label << ": pressed";
    for (const auto& [button, presses] : f.Answered) out << " " << button << " x" << presses;
  }
  out << "\n" << label << ": frames " << f.FrameMs.size() << ", median " << f.Median() << " ms, 99th percentile "
      << f.Percentile(99) << " ms, slowest " << f.Percentile(100) << " ms; match start ";
  if (f.StartSeconds) {
    out << *f.StartSeconds << " s";
  } else {
    out << "not measured";
  }
  out << "; resident memory at most " << f.MaxResidentMiB << " MiB; " << seconds << " s in all\n";
  std::cout << out.str();
  if (!a.report.empty()) std::ofstream(a.report, std::ios::app) << out.str();

  int failed = code != 0 ? 1 : 0;
  if (code != 0) std::cerr << label << ": the game exited with " << code << "\n";
  for (const auto& why : player.Failures()) {
    std::cerr << label << ": " << why << "\n";
    failed = 1;
  }
  if (!player.Done()) {
    std::cerr << label << ": the game ended before the scripted player was done\n";
    failed = 1;
  }
  if (plan.LeaveThroughTechTree && !f.LeftThroughTechTree) {
    std::cerr << label << ": the match left through the tech tree did not end on the main menu\n";
    failed = 1;
  }
  if (texts.Active()) {
    std::cout << label << ": the screen's texts looked at " << texts.Looks() << " times in " << a.language << "\n";
    for (const auto& english : texts.Found()) {
      std::cerr << label << ": English text in " << a.language << ": " << english << "\n";
      failed = 1;
    }
  }
  if (plan.ExpectInspiration && f.Answered.count("Popup_TechTreeView/Inspiration") == 0) {
    std::cerr << label << ": the tech tree's inspiration button was never pressed\n";
    failed = 1;
  }
  if (a.expectBattleTutorial || !player.Tutorial().StepsFollowed().empty()) {
    const auto& tutorial = player.Tutorial();
    std::cout << label << ": battle tutorial: steps followed where they pointed:";
    for (const auto& step : tutorial.StepsFollowed()) std::cout << " " << step;
    std::cout << "; scenarios ended: " << tutorial.ScenariosFinished() << "; tasks left when its match ended:";
    for (const auto& task : tutorial.TasksLeft()) std::cout << " " << task;
    std::cout << "\n";
  }
  if (a.expectBattleTutorial) {
    const auto& tutorial = player.Tutorial();
    if (tutorial.StepsFollowed().empty()) {
      std::cerr << label << ": the first fight's battle tutorial pointed at nothing that was followed\n";
      failed = 1;
    } else if (tutorial.ScenariosFinished() == 0 || !tutorial.TasksLeft().empty()) {
      std::cerr << label << ": the first fight ended before its battle tutorial did (the tasks left are printed above)\n";
      failed = 1;
    } else if (server != nullptr && tutorial.PassedOnServer() != true) {
      std::cerr << label << ": the meta server does not hold the tutorial's level " << tutorial.Level() << " passed"
                << (!tutorial.ServerError().empty()      ? ": " + tutorial.ServerError()
                    : tutorial.PassedOnServer().has_value() ? std::string()
                                                            : std::string(" (never asked or never answered)"))
                << "\n";
      failed = 1;
    }
  }
  if (a.expectSignedIn && !watch.signedIn) {
    std::cerr << label << ": the game never signed in to a meta server\n";
    failed = 1;
  }
  if (plan.JourneyLevels > 0) {
    std::cout << label << ": journey levels shown open:";
    for (const auto& level : f.JourneyOpen) std::cout << " " << level;
    std::cout << "; started from the Journey page:";
    for (const auto& level : f.JourneyStarted) std::cout << " " << level;
    std::cout << "\n";
    if (f.JourneyStarted.size() != static_cast<std::size_t>(plan.JourneyLevels) ||
        f.JourneyOpen.size() != static_cast<std::size_t>(plan.JourneyLevels) + 1) {
      std::cerr << label << ": expected " << plan.JourneyLevels << " journey levels started from the Journey page and "
                << plan.JourneyLevels + 1 << " shown open after the level before was won\n";
      failed = 1;
    }
  }
  if (plan.WatchFirstUnitAd) {
    // The first-unit choice taken through its advertisement: the better unit on the step's tile,
    // paid by a view the server's stand-in ad provider signed as watched for this account.
    std::cout << label << ": first unit: " << (f.FirstUnit.empty() ? std::string("none claimed") : "the " + f.FirstUnit) << ", after a rewarded ad of "
              << f.FirstUnitAdSeconds << " s\n";
    const auto view = server != nullptr && !f.FirstUnitAdProof.empty() ? server->VerifyAdView(f.FirstUnitAdProof) : std::nullopt;
    if (f.FirstUnit.rfind("Spearman at ", 0) != 0 || f.FirstUnitAdSeconds <= 0) {
      std::cerr << label << ": the first-unit choice was not claimed through its advertisement (a Spearman on the step's tile)\n";
      failed = 1;
    } else if (!view || view->PlacementId != "first_unit" || view->PlayerId != watch.account) {
      std::cerr << label << ": the meta server's ad provider signed no watched view of \"first_unit\" for the account " << watch.account
                << (view ? " (its proof is for " + view->PlacementId + " of " + view->PlayerId + ")" : std::string()) << "\n";
      failed = 1;
    } else {
      std::cout << label << ": first unit: the meta server's ad provider signed the view " << view->ViewId << " as watched for the account\n";
    }
  }
  if (plan.ExpectMenuTutorial) {
    const auto shipped = Torvane::Core::Tutorial::LoadTutorialFlows(Torvane::Platform::Resources::Root() / "Tutorial" / "Menu");
    std::cout << label << ": menu tutorial flows followed to their end:";
    for (auto type : f.MenuTutorialFinished) std::cout << " " << Common::IO::Serialize::EnumName(type);
    std::cout << "\n";
    std::vector<Torvane::CommonsEntity::MetaGame::Tutorial::TutorialType> expected;
    for (const auto& flow : shipped) expected.push_back(flow.TutorialType);
    if (f.MenuTutorialFinished != expected) {
      std::cerr << label << ": expected every shipped menu tutorial flow (" << expected.size() << ") followed to its end, in order\n";
      failed = 1;
    }
    for (auto type : expected) {
      const auto& held = f.MenuTutorialOnServer;
      if (!held || std::find(held->begin(), held->end(), type) == held->end()) {
        std::cerr << label << ": the meta server does not hold " << Common::IO::Serialize::EnumName(type) << " completed\n";
        failed = 1;
      }
    }
  }
  if (server != nullptr) {
    std::cout << label << ": " << watch.battles << " matches started with the meta server, " << watch.Earned()
              << " gold earned from it\n";
    // The journey's levels are no battles of the server's and pay their own star rewards; so
    // does a new player's first fight, which the menu tutorial's run plays first.
    // The first hour's matches but one are the first fight and a journey level.
    const bool goldCounted = plan.JourneyLevels == 0 && !plan.ExpectMenuTutorial && firstHour == nullptr;
    const int serverMatches = firstHour != nullptr ? 1 : plan.Matches;
    if (watch.battles != serverMatches || (goldCounted && watch.Earned() != kServerRewardGold * plan.Matches)) {
      std::cerr << label << ": expected " << serverMatches << " matches started with the meta server";
      if (goldCounted) std::cerr << " and " << kServerRewardGold * plan.Matches << " gold earned from it";
      std::cerr << "\n";
      failed = 1;
    }
  }
  if (firstHour != nullptr && firstHour->Report(std::cout, std::cerr) != 0) failed = 1;
  if (seen != nullptr) *seen = watch;
  if (plan.ExpectResume && !f.SawContinue) {
    std::cerr << label << ": the stored match was not offered\n";
    failed = 1;
  }
  if (plan.ExpectResume && f.ResumedAtTurn < 1) {
    std::cerr << label << ": the match was not resumed from a stored turn\n";
    failed = 1;
  }
  return failed;
}

// In a process of its own (the game's threads and window start afresh); the exit status.
int InChild(const std::function<int()>& body) {
  std::cout.flush();
  std::cerr.flush();
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int code = body();
    std::cout.flush();
    std::cerr.flush();
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

}  // namespace

// The profile a first start leaves, for the restart to compare (a line of the account's id and gold).
void WriteProfile(const std::filesystem::path& file, const MetaWatch& watch) {
  std::ofstream(file, std::ios::trunc) << watch.account << " " << watch.gold << "\n";
}

// The play, then the game started again on the same data folder, which must sign in to the same
// account with the same gold (each start in a process of its own).
int PlayAndRestart(const Args& a) {
  const auto profileFile = a.host.DataFolder.parent_path() / (a.host.DataFolder.filename().string() + "-profile.txt");
  // A new player: nothing of an earlier run.
  std::error_code gone;
  std::filesystem::remove_all(a.host.DataFolder, gone);
  // The named meta server lives across both starts.
  Args b = a;
  std::unique_ptr<MetaServerChild> server;
  if (!a.metaServerProgram.empty()) {
    server = std::make_unique<MetaServerChild>(a.metaServerProgram, a.host.DataFolder / "meta-server");
    b.game.MetaServer = server->Url();
  }
  const int first = InChild([&] {
    Torvane::Core::QuarnHelper::ProcessStart();
    Torvane::Core::LoggerApi::Init();
    MetaWatch seen;
    const int failed = PlayOnce(b, b.plan, "first start", server.get(), &seen);
    WriteProfile(profileFile, seen);
    return failed;
  });
  if (!WIFEXITED(first) || WEXITSTATUS(first) != 0) return 1;
  std::string account;
  std::int32_t gold = -1;
  std::ifstream(profileFile) >> account >> gold;
  std::cout << "first start: account " << account << " with " << gold << " gold\n";
  PlayerPlan again = b.plan;
  again.Matches = 0;  // the intro and the main menu, then the end
  again.Tour = false;
  // The first fight, if not won, would come again: the restart goes to the main menu.
  Args r = b;
  r.firstFightDone = true;
  const int second = InChild([&] {
    Torvane::Core::QuarnHelper::ProcessStart();
    Torvane::Core::LoggerApi::Init();
    MetaWatch seen;
    int failed = PlayOnce(r, again, "restart", server.get(), &seen);
    std::cout << "restart: account " << seen.account << " with " << seen.gold << " gold\n";
    if (account.empty() || seen.account != account || seen.gold != gold) {
      std::cerr << "restart: the game did not come back to the same profile\n";
      failed = 1;
    }
    return failed;
  });
  std::error_code ec;
  if (WIFEXITED(second) && WEXITSTATUS(second) == 0) {
    std::filesystem::remove_all(a.host.DataFolder, ec);
    std::filesystem::remove(profileFile, ec);
  }
  return WIFEXITED(second) ? WEXITSTATUS(second) : 1;
}

// A run of two or more starts on one data folder against one meta server (the game signed in,
// its first fight counted as done), each start in a process of its own; `run` gets the folders,
// the server's address and the way to play one start.
using StartsRun = std::function<int(const Testing::DevHubRun&, const std::string& url, const Testing::PlayOneStart&)>;
int PlayStartsOnOneServer(const Args& a, const std::string& option, const StartsRun& run) {
  if (a.metaServerProgram.empty()) Usage(option + " needs --with-meta-server");
  std::error_code gone;
  std::filesystem::remove_all(a.host.DataFolder, gone);
  const auto serverData = a.host.DataFolder / "meta-server";
  MetaServerChild server(a.metaServerProgram, serverData);
  Args d = a;
  d.game.MetaServer = server.Url();
  d.firstFightDone = true;
  d.expectSignedIn = true;
  const int failed = run({a.host.DataFolder, a.metaServerProgram, serverData}, server.Url(),
                         [&d](Testing::PlayerPlan plan, const std::string& label) {
                           return InChild([&] {
                             Torvane::Core::QuarnHelper::ProcessStart();
                             Torvane::Core::LoggerApi::Init();
                             return PlayOnce(d, plan, label);
                           });
                         });
  if (failed == 0) std::filesystem::remove_all(a.host.DataFolder, gone);
  return failed;
}

// The developer hub's run (DevHubSteps.h).
int PlayDevHub(const Args& a) {
  return PlayStartsOnOneServer(a, "--dev-hub", [&a](const Testing::DevHubRun& run, const std::string&, const Testing::PlayOneStart& play) {
    return Testing::PlayDevHub(run, a.plan, play);
  });
}

// The raid run (RaidRun.h): another account's base made on the server between the two starts.
int PlayRaidRun(const Args& a) {
  return PlayStartsOnOneServer(a, "--raid", [&a](const Testing::DevHubRun& run, const std::string& url, const Testing::PlayOneStart& play) {
    return Testing::PlayRaid({run, url}, a.plan, play);
  });
}

// The game started again on a data folder a run left (warm): the intro to the main menu, then
// the end; it prints the time from the start to the main menu, and fails past `--max-warm-start-s`.
int WarmStart(const Args& hour) {
  Args a = hour;
  a.firstHour = false;
  a.expectBattleTutorial = false;
  PlayerPlan plan = hour.plan;
  plan.Matches = 0;
  plan.Tour = false;
  plan.JourneyLevels = 0;
  plan.ExpectMenuTutorial = false;
  plan.Advance = false;
  plan.OwnSteps = nullptr;
  plan.Shots.clear();
  const int status = InChild([&] {
    Torvane::Core::QuarnHelper::ProcessStart();
    Torvane::Core::LoggerApi::Init();
    MetaWatch seen;
    int failed = PlayOnce(a, plan, "warm start", nullptr, &seen);
    std::ostringstream out;
    out << "warm start: start to the main menu ";
    if (seen.menuSeconds) {
      out << *seen.menuSeconds << " s\n";
    } else {
      out << "not reached\n";
      failed = 1;
    }
    std::cout << out.str();
    if (!a.report.empty()) std::ofstream(a.report, std::ios::app) << out.str();
    if (seen.menuSeconds && a.maxWarmStartSeconds > 0 && *seen.menuSeconds > a.maxWarmStartSeconds) {
      std::cerr << "warm start: the main menu took more than " << a.maxWarmStartSeconds << " s\n";
      failed = 1;
    }
    return failed;
  });
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// One side of a PvP match in its own process: a signed-in account whose first fight is done.
int PlayPvpSide(const Args& a, PlayerPlan plan, const std::filesystem::path& data, const std::string& url, const std::string& label) {
  Args side = a;
  side.host.DataFolder = data;
  side.game.MetaServer = url;
  side.firstFightDone = true;
  side.expectSignedIn = true;
  Torvane::Core::QuarnHelper::ProcessStart();
  Torvane::Core::LoggerApi::Init();
  return PlayOnce(side, plan, label);
}

// A new player's first hour (FirstHour.h), in one game process against its own meta server,
// then the warm start on the data folder it left. With a room server (--pvp) the meta server
// serves over TLS beside it, and a second game (another account, its first fight done) waits on
// its Lobby page for the room the first hour's player creates there.
int PlayFirstHour(Args a) {
  if (a.metaServerProgram.empty()) Usage("--first-hour needs --with-meta-server");
  std::error_code gone;
  std::filesystem::remove_all(a.host.DataFolder, gone);
  std::optional<Testing::PvpRun> pvp;
  std::unique_ptr<Testing::PvpServers> rooms;
  std::unique_ptr<MetaServerChild> server;
  pid_t guest = -1;
  try {
    std::vector<std::string> tls;
    if (!a.pvpRoomProgram.empty()) {
      pvp = Testing::PvpRun{a.host.DataFolder / "pvp", a.plan.Shots, a.metaServerProgram, a.pvpRoomProgram};
      pvp->KillGuestAtTurn = 0;
      rooms = std::make_unique<Testing::PvpServers>(pvp->Folder / "servers");
      tls = rooms->MetaArguments();
    }
    server = std::make_unique<MetaServerChild>(a.metaServerProgram, a.host.DataFolder / "meta-server", tls);
    if (pvp) {
      rooms->StartRoom(*pvp, server->Url());
      PlayerPlan waiting = a.plan;
      waiting.MenuStallSeconds = 1500;  // it waits on the Lobby page while the first hour goes on
      guest = Testing::StartPvpSide(*pvp, waiting, Testing::PvpSteps::Role::Guest, false, server->Url(),
                                    [&a](PlayerPlan plan, const std::filesystem::path& data, const std::string& url, const std::string& label) {
                                      return PlayPvpSide(a, std::move(plan), data, url, label);
                                    });
    }
  } catch (const std::exception& e) {
    std::cerr << "first hour: " << e.what() << "\n";
    return 1;
  }
  a.game.MetaServer = server->Url();
  // Another player's base on the server, as a new player's raid screen would find it.
  if (Testing::MakeOwnersBase(server->Url()).empty()) return 1;
  a.expectSignedIn = true;
  const bool tutorials = !a.firstFightDone;
  PlayerPlan plan = a.plan;
  a.expectBattleTutorial = tutorials;
  plan.ExpectMenuTutorial = tutorials;
  plan.Advance = true;
  plan.JourneyLevels = 1;
  // The next journey level's first-unit choice through its rewarded ad.
  plan.WatchFirstUnitAd = true;
  plan.Tour = true;
  // The single-player match (the first fight and the journey's levels end through their own
  // results, which do not count), against one bot on the small map: the player's orders come
  // from the bots' planning, which on the larger maps takes minutes a turn in the checked build.
  plan.Matches = 1;
  a.game.Bots = 1;
  if (!a.game.Size) a.game.Size = Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum::S;
  plan.MenuStallSeconds = 900;
  Testing::FirstHour steps(plan.Shots, plan.Matches, tutorials);
  plan.OwnSteps = [&steps](ScriptedPlayer& player, GameFlow& flow, Torvane::Platform::Render::Window& window) {
    return steps.Act(player, flow, window);
  };
  if (pvp) {
    // The room server dates its reports by the real clock, and the meta server takes them only
    // within minutes of its own: the hours the single-player matches moved it on are undone.
    steps.MeetInTheLobby(Testing::PvpReport(*pvp, Testing::PvpSteps::Role::Host), Testing::PvpReport(*pvp, Testing::PvpSteps::Role::Guest),
                         [&server] { server->ResetClock(); });
  }
  int failed = InChild([&] {
    Torvane::Core::QuarnHelper::ProcessStart();
    Torvane::Core::LoggerApi::Init();
    return PlayOnce(a, plan, "first hour", server.get(), nullptr, &steps);
  });
  failed = WIFEXITED(failed) ? WEXITSTATUS(failed) : 1;
  if (guest > 0) {
    // A first hour that failed may never have opened the room the guest waits for.
    if (failed != 0) ::kill(guest, SIGKILL);
    int status = 0;
    ::waitpid(guest, &status, 0);
    if (failed == 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      std::cerr << "first hour: the PvP guest's game failed (status " << status << ")\n";
      failed = 1;
    }
    if (failed == 0 && Testing::CheckPvpReports(*pvp) != 0) failed = 1;
  }
  rooms.reset();
  if (failed == 0) failed = WarmStart(a);
  server.reset();
  if (failed == 0) std::filesystem::remove_all(a.host.DataFolder, gone);
  return failed;
}

int main(int argc, char** argv) {
  Args a = Parse(argc, argv);
  if (a.firstHour) return PlayFirstHour(a);
  if (a.restartCheck) return PlayAndRestart(a);
  if (a.devHub) return PlayDevHub(a);
  if (a.raid) return PlayRaidRun(a);
  if (!a.pvpRoomProgram.empty()) {
    // Two games meet in the PvP lobby, each in a process of its own.
    if (a.metaServerProgram.empty()) Usage("--pvp needs --with-meta-server");
    Testing::PvpRun run{a.host.DataFolder, a.plan.Shots, a.metaServerProgram, a.pvpRoomProgram, a.game.Turns};
    run.ByInvitation = a.pvpInvitation;
    return Testing::PlayPvp(run, a.plan, [&a](PlayerPlan plan, const std::filesystem::path& data, const std::string& url, const std::string& label) {
      return PlayPvpSide(a, std::move(plan), data, url, label);
    });
  }
  if (!a.resumeTrial) {
    if (a.plan.JourneyLevels > 0 || a.plan.ExpectMenuTutorial || a.expectBattleTutorial) {
      // A new player, whose first start plays the first fight.
      std::error_code gone;
      std::filesystem::remove_all(a.host.DataFolder, gone);
    }
    Torvane::Core::QuarnHelper::ProcessStart();
    Torvane::Core::LoggerApi::Init();
    std::unique_ptr<MetaServerChild> server;
    if (!a.metaServerProgram.empty()) {
      server = std::make_unique<MetaServerChild>(a.metaServerProgram, a.host.DataFolder / "meta-server");
      a.game.MetaServer = server->Url();
    }
    const int failed = PlayOnce(a, a.plan, "play", server.get());
    server.reset();
    std::error_code ec;
    if (failed == 0) std::filesystem::remove_all(a.host.DataFolder, ec);
    return failed;
  }
  // The kill: a random turn from the third (the first stored planning is the third turn's).
  std::mt19937 draw(a.plan.Seed);
  const int last = a.game.Turns > 0 ? a.game.Turns : 20;
  const int killAt = 3 + static_cast<int>(draw() % static_cast<unsigned>(std::max(1, last - 4)));
  std::cout << "resume trial: the first run is killed in turn " << killAt << "\n";
  PlayerPlan killed = a.plan;
  killed.KillAtTurn = killAt;
  const int first = InChild([&] {
    Torvane::Core::QuarnHelper::ProcessStart();
    Torvane::Core::LoggerApi::Init();
    return PlayOnce(a, killed, "killed run");
  });
  if (!WIFSIGNALED(first) || WTERMSIG(first) != SIGKILL) {
    std::cerr << "resume trial: the first run was not killed as planned (status " << first << ")\n";
    return 1;
  }
  PlayerPlan resumed = a.plan;
  resumed.ExpectResume = true;
  const int second = InChild([&] {
    Torvane::Core::QuarnHelper::ProcessStart();
    Torvane::Core::LoggerApi::Init();
    return PlayOnce(a, resumed, "resumed run");
  });
  std::error_code ec;
  if (second == 0) std::filesystem::remove_all(a.host.DataFolder, ec);
  return WIFEXITED(second) ? WEXITSTATUS(second) : 1;
}
