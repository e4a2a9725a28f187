// torvane-logs: the developer's battle-log toolkit. Lists the rooms the log server keeps,
// downloads one, describes a downloaded room round by round, diffs two logged files with git and
// recomputes logged steps with the turn engine.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "battle_log/BattleLogLayout.h"
#include "battle_log/StepRecalculation.h"
#include "logs/GetLogsController.h"
#include "logs/ParseLogController.h"
#include "room_server/RoomKeyFile.h"

namespace {

namespace fs = std::filesystem;
using namespace Torvane::GameLogServerApi;

// Turns a command line into one of five log commands and an exit status. Read splits the arguments
// into positional words and options, Run picks a branch by the first word, and Settings and Room
// then draw what that command needs from the same Args. The list and download commands need a
// server and its key, while the others work on local files. Bad input is reported by throwing,
// which main turns into a message and status 2, so that 1 is left to mean that a difference was
// found.
const char* kUsage =
    "usage: torvane-logs COMMAND [arguments] [options]\n"
    "  list                      the rooms of the log server and those downloaded here\n"
    "  download ROOM             downloads a room's log into the download folder\n"
    "  parse ROOM                describes a downloaded room round by round\n"
    "  diff FILE1 FILE2          the differences of two logged files (git, no context lines)\n"
    "  recompute ROOM [STEP]     recomputes a logged step (e.g. Step3PhaseGap), or every step,\n"
    "                            and compares it byte for byte with the log; exit 1 on a difference\n"
    "options:\n"
    "  --folder DIR              the download folder (Logs/DownloadedLogs)\n"
    "  --server HOST:PORT        the log server (HTTPS)\n"
    "  --key-file FILE           the log server's access key (owner-only file)\n"
    "  --ca FILE                 the CA of the log server's certificate (else the system's)\n"
    "  --git PATH                the git program (/usr/bin/git)\n";

// Positional holds the command first and its operands after it. Options is keyed by the name with
// its dashes, such as --folder.
struct Args {
  std::vector<std::string> Positional;
  std::map<std::string, std::string> Options;
};

// Apart from help, an argument that starts with -- takes the next one as its value, whatever that
// looks like: "parse ROOM --folder DIR" gives two positional words and one option. An option given
// twice keeps its last value, and one with nothing after it throws.
Args Read(int argc, char** argv) {
  Args args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (a.rfind("--", 0) == 0) {
      if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
      args.Options[a] = argv[++i];
    } else {
      args.Positional.push_back(a);
    }
  }
  return args;
}

std::string Option(const Args& args, const std::string& name, const std::string& fallback = {}) {
  const auto it = args.Options.find(name);
  return it == args.Options.end() ? fallback : it->second;
}

// With needServer false only the folder is filled in, so local commands run without a server
// address or a key file.
GameLogApiSettings Settings(const Args& args, bool needServer) {
  GameLogApiSettings s;
  // The folder already in s is the fallback, so leaving out --folder keeps the default of
  // GameLogApiSettings.
  s.LocalPathLogs = Option(args, "--folder", s.LocalPathLogs.string());
  if (!needServer) return s;
  const std::string server = Option(args, "--server");
  // The last colon splits the text, so a host may hold colons itself: a:b:8443 gives the host a:b
  // and the port 8443.
  const auto colon = server.rfind(':');
  if (server.empty() || colon == std::string::npos) throw std::invalid_argument("--server HOST:PORT is needed");
  s.Host = server.substr(0, colon);
  // std::stoi throws when it finds no digits or a number too large for an int; the check below
  // then refuses what an int can hold but a port can't, such as 0 or 70000.
  s.Port = std::stoi(server.substr(colon + 1));
  if (s.Port <= 0 || s.Port > 65535) throw std::invalid_argument("--server: the port is 1 to 65535");
  const std::string keyFile = Option(args, "--key-file");
  if (keyFile.empty()) throw std::invalid_argument("--key-file FILE is needed");
  s.ApiKey = Torvane::RoomServer::LoadKeyFile(keyFile);
  s.CaFile = Option(args, "--ca");
  return s;
}

// Index 0 is the command itself, so the room is the second positional word.
Common::Guid Room(const Args& args) {
  if (args.Positional.size() < 2) throw std::invalid_argument("the room's id is needed");
  return Common::Guid::Parse(args.Positional[1]);
}

// A non-empty `only` names one step folder and skips the search. Work stops at the first step that
// differs, and later steps are not recomputed.
int Recompute(const fs::path& room, const std::string& only) {
  std::vector<fs::path> steps;
  if (!only.empty()) {
    steps.push_back(room / only);
  } else {
    // Rounds are numbered from 0 without gaps, and the first number with neither phase folder ends
    // the search. A round with one of the two still counts: rounds 0 to 2 complete and round 3
    // with Planning alone give seven steps, and the loop ends at 4.
    for (std::int32_t d = 0;; ++d) {
      bool any = false;
      for (auto phase : {Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::Planning, Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::Gap}) {
        const fs::path step = room / Layout::StepFolderName(d, phase);
        if (!fs::is_directory(step)) continue;
        any = true;
        steps.push_back(step);
      }
      if (!any) break;
    }
  }
  for (const auto& step : steps) {
    const auto check = CalculateStep::RecalculateStep(step);
    std::cout << step.filename().string() << ": " << (check.Equal ? "equal" : check.Difference) << "\n";
    if (!check.Equal) return 1;
  }
  std::cout << steps.size() << " steps recomputed, all equal\n";
  return 0;
}

int Run(int argc, char** argv) {
  const Args args = Read(argc, argv);
  if (args.Positional.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string& command = args.Positional[0];
  if (command == "list") {
    for (const auto& item : GetLogsApi::GetLogsController(Settings(args, true)).GetListLogs())
      std::cout << item.IdBattle.ToString() << (item.IsServer ? " server" : "") << (item.IsClient ? " local" : "") << "\n";
    return 0;
  }
  if (command == "download") {
    const auto settings = Settings(args, true);
    GetLogsApi::GetLogsController(settings).DownloadLog(Room(args));
    // The same folder and id form the path that recompute opens later.
    std::cout << (settings.LocalPathLogs / Room(args).ToString()).string() << "\n";
    return 0;
  }
  if (command == "parse") {
    const auto battle = ParseLogs::ParseLogController(Settings(args, false).LocalPathLogs).GetBattleDescription(Room(args));
    std::cout << "players added: " << battle.StartData.AddPlayers.size() << "\n";
    for (const auto& round : battle.Steps) {
      std::cout << "round " << round.NameRound.value_or("(players only)");
      // A round may lack the server's part, and then only the players' counts are printed.
      if (round.Server) std::cout << ": " << round.Server->Intents.size() << " intents, " << round.Server->PhaseEvents.size() << " events";
      for (const auto& [player, data] : round.PlayersLogs)
        std::cout << "; " << player.ToString() << " sent " << data.PlanningIntents.size() + data.GapIntents.size();
      std::cout << "\n";
    }
    return 0;
  }
  if (command == "diff") {
    if (args.Positional.size() < 3) throw std::invalid_argument("two files are needed");
    const auto diff = DiffApi::GetRawDiffFiles::GetRawDiff(Option(args, "--git", "/usr/bin/git"), args.Positional[1], args.Positional[2]);
    std::cout << diff.Output;
    // Status 1 for differing files follows the habit of diff itself, so scripts can test it.
    return diff.Differ ? 1 : 0;
  }
  if (command == "recompute") {
    const fs::path room = Settings(args, false).LocalPathLogs / Room(args).ToString();
    if (!fs::is_directory(room)) throw std::invalid_argument("no downloaded room " + room.string());
    return Recompute(room, args.Positional.size() > 2 ? args.Positional[2] : std::string());
  }
  std::cerr << "unknown command " << command << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "torvane-logs: " << e.what() << "\n";
    return 2;
  }
}
