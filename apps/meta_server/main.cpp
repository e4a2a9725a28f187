// torvane-meta-server: the project's meta server. One command and a data folder:
//   torvane-meta-server --data DIR [--port N] [--cert FILE --key FILE] ...
// Prints "listening on <port>" once it serves; stops on SIGINT or SIGTERM.
#include <pthread.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramArgs.h"
#include "ProgramResources.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_server/MetaHttpServer.h"
#include "meta_server/MetaService.h"
#include "meta_server/MetaStore.h"
#include "meta_server/Secrets.h"
#include "model/settings/SettingsLoader.h"

namespace fs = std::filesystem;
using namespace Torvane;

namespace {

// Goes to stdout for --help, and to stderr after an unknown option or a missing --data. The
// defaults and ranges in brackets are typed by hand, so they must be changed together with main:
// "(16, 1 to 1024)" for --threads repeats threads = 16 and the bounds passed to Number there.
const char* kHelp =
    "usage: torvane-meta-server --data DIR [options]\n"
    "  --data DIR            data folder; the store is DIR/meta.sqlite3 (made when missing)\n"
    "  --postgres CONNINFO   keep the store in this PostgreSQL database instead (libpq's\n"
    "                        connection text, e.g. \"host=db1 dbname=torvane user=meta\"; no\n"
    "                        password in it: libpq reads that from PGPASSFILE or ~/.pgpass);\n"
    "                        several servers may serve one database\n"
    "  --host ADDR           address to listen on (127.0.0.1); plain HTTP only on loopback\n"
    "  --port N              port (0: any free port; the chosen one is printed)\n"
    "  --cert FILE --key FILE  serve HTTPS with this certificate and key (PEM)\n"
    "  --store-key-file FILE key the stand-in store signs purchase receipts with (mode 0600,\n"
    "                        at least 32 bytes); without it purchases are refused\n"
    "  --store-prices FILE   the stand-in store's prices, \"<store product> <cents>\" a line\n"
    "                        (default: the game's resources/Store/Prices.txt)\n"
    "  --ads-key-file FILE   key the stand-in ad provider signs watched views with (mode 0600,\n"
    "                        at least 32 bytes); without it a random key of this run\n"
    "  --ad-countdown-s N    seconds an ad of the provider runs before it counts as watched (15)\n"
    "  --ad-views-per-day N  ads the provider gives an account a day; 0: none (30)\n"
    "  --settings DIR        folder with the game's settings files (MetaSettings.json ...)\n"
    "                        (default: the game's resources/ConfigFiles)\n"
    "  --room-ticket-key-file FILE  key room tickets are signed with, the room servers' ticket\n"
    "                        key file (mode 0600, at least 32 bytes); without it and a\n"
    "                        --room-server the lobby calls are refused\n"
    "  --room-server HOST:PORT  a room server rooms are sent to (repeat for several)\n"
    "  --room-ticket-s N     life of a room ticket in seconds (14400)\n"
    "  --room-wait-s N       seconds a lobby room takes players (120)\n"
    "  --room-silence-s N    a room its room server has not reported on for N seconds is gone (90)\n"
    "  --battle-log-dir DIR  the room servers' battle-log folder: the match log entries a PvP\n"
    "                        player's client sends are also written into its room's Players/ folder\n"
    "  --min-version V       lowest client version served (0.1)\n"
    "  --bad-words FILE      words refused in player names, one a line\n"
    "  --maintenance         answer the maintenance question with true and refuse calls\n"
    "  --threads N           requests served at once, the worker threads (16, 1 to 1024);\n"
    "                        connections waiting for their turn hold no worker\n"
    "  --max-per-address N   connections one address may hold open (256)\n"
    "  --header-timeout-s N  seconds a connection has for a request header, idle time\n"
    "                        between requests included (5)\n"
    "  --sessions-per-account N  signed-in tokens an account keeps; a new login revokes\n"
    "                        the oldest beyond these (8)\n"
    "  --quiet               no line per request\n"
    "  --clock-offset-file FILE  seconds added to the server clock, read from the file on\n"
    "                        every call (for tests of timers; a missing file adds none)\n"
    "  --grant-developer ID  give the account ID the developer role, then exit\n"
    "  --revoke-sessions ID  end every session of the account ID (its tokens are refused;\n"
    "                        the player logs in again), then exit\n"
    "  --print-event-counts  print each stored analytics event name, a tab and its count,\n"
    "                        then exit\n"
    "  --print-crash-reports print the stored crash reports, one a line, then exit\n"
    "  --print-match-logs ID print the stored match log of the account ID, one entry a line\n"
    "                        (turn, phase, kind, data), then exit\n"
    "  --help                this text\n";

// Reads the whole file in one piece. Binary mode keeps line ends as they are, so callers that
// split the text into lines can meet a trailing '\r'. An empty file gives an empty string; one
// that cannot be opened throws, which main's catch turns into a message and exit code 1.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A whole number within [low, high], or a message and exit code 2.
std::int64_t Number(const std::string& option, const std::string& text, std::int64_t low, std::int64_t high) {
  try {
    // The option loop in main runs outside its try block, so an invalid_argument that left this
    // function would end the program through std::terminate. It becomes an ordinary exit here,
    // before the store is opened.
    return Apps::WholeOption(option, text, low, high);
  } catch (const std::invalid_argument& e) {
    std::cerr << "torvane-meta-server: " << e.what() << "\n";
    std::exit(2);
  }
}

}  // namespace

// Runs in stages: read the options, open the store, carry out an administrative command and exit
// if one was asked for, otherwise fill the service options, build the service and the HTTP server
// on it, and serve until stopped. Exit code 2 means bad usage, 1 a failure after the options were
// read, 0 a normal end.
int main(int argc, char** argv) {
  std::string data, host = "127.0.0.1", settingsDir, grant, revoke, storeKeyFile, storePricesFile, badWordsFile, clockOffsetFile, roomKeyFile;
  std::vector<std::string> roomServers;
  std::string adsKeyFile;
  std::int64_t adCountdownSeconds = 15, adViewsPerDay = 30;
  std::int64_t roomTicketSeconds = 4 * 3600, roomWaitSeconds = 120, roomSilenceSeconds = 90;
  // Optional rather than empty strings, so that the pair check after the loop can tell an option
  // that was given from one that was not.
  std::optional<std::string> cert, key;
  std::string minVersion = "0.1";
  int port = 0;
  std::size_t threads = 16, perAddress = 256, sessionsPerAccount = 8;
  int headerTimeout = 5;
  bool maintenance = false, quiet = false, printEventCounts = false, printCrashReports = false;
  std::string printMatchLogs, postgres, battleLogDir;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the value that follows the option and moves i onto it, so the loop's own ++i goes on
    // behind it: with "--port 8080" at positions 1 and 2, i becomes 2 here and 3 for the next
    // round. The value is taken as it stands, even when it starts with dashes.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "missing value after " << a << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::cout << kHelp;
      return 0;
    } else if (a == "--data") data = next();
    else if (a == "--postgres") postgres = next();
    else if (a == "--host") host = next();
    else if (a == "--port") port = static_cast<int>(Number(a, next(), 0, 65535));
    else if (a == "--cert") cert = next();
    else if (a == "--key") key = next();
    else if (a == "--store-key-file") storeKeyFile = next();
    else if (a == "--store-prices") storePricesFile = next();
    else if (a == "--ads-key-file") adsKeyFile = next();
    else if (a == "--ad-countdown-s") adCountdownSeconds = Number(a, next(), 0, 3600);
    else if (a == "--ad-views-per-day") adViewsPerDay = Number(a, next(), 0, 100000);
    else if (a == "--settings") settingsDir = next();
    else if (a == "--room-ticket-key-file") roomKeyFile = next();
    else if (a == "--room-server") roomServers.push_back(next());
    else if (a == "--room-ticket-s") roomTicketSeconds = Number(a, next(), 1, 7 * 86400);
    else if (a == "--room-wait-s") roomWaitSeconds = Number(a, next(), 1, 86400);
    else if (a == "--room-silence-s") roomSilenceSeconds = Number(a, next(), 1, 7 * 86400);
    else if (a == "--battle-log-dir") battleLogDir = next();
    else if (a == "--min-version") minVersion = next();
    else if (a == "--bad-words") badWordsFile = next();
    else if (a == "--maintenance") maintenance = true;
    else if (a == "--threads") threads = static_cast<std::size_t>(Number(a, next(), 1, 1024));
    else if (a == "--max-per-address") perAddress = static_cast<std::size_t>(Number(a, next(), 1, 100000));
    else if (a == "--header-timeout-s") headerTimeout = static_cast<int>(Number(a, next(), 1, 600));
    else if (a == "--sessions-per-account") sessionsPerAccount = static_cast<std::size_t>(Number(a, next(), 1, 1000));
    else if (a == "--quiet") quiet = true;
    else if (a == "--clock-offset-file") clockOffsetFile = next();
    else if (a == "--grant-developer") grant = next();
    else if (a == "--revoke-sessions") revoke = next();
    else if (a == "--print-event-counts") printEventCounts = true;
    else if (a == "--print-crash-reports") printCrashReports = true;
    else if (a == "--print-match-logs") printMatchLogs = next();
    else {
      std::cerr << "unknown option " << a << "\n" << kHelp;
      return 2;
    }
  }
  // Needed with --postgres as well: the folder is created below in either case, though the SQLite
  // path is built from it only when no PostgreSQL connection was given.
  if (data.empty()) {
    std::cerr << "--data is required\n" << kHelp;
    return 2;
  }
  // True when just one of the two was given, so a lone --cert exits with 2. Both missing is
  // allowed and means plain HTTP.
  if (cert.has_value() != key.has_value()) {
    std::cerr << "--cert and --key go together\n";
    return 2;
  }
  try {
    if (!fs::exists(data)) {
      // Only a folder made here gets mode 0700, for the owner alone; one that exists already keeps
      // the permissions it has. Missing parent folders are created too, but the mode is set on the
      // last folder only.
      fs::create_directories(data);
      fs::permissions(data, fs::perms::owner_all, fs::perm_options::replace);
    }
    // Each worker thread may hold one database connection at a time.
    auto store = postgres.empty() ? MetaServer::OpenSqliteStore((fs::path(data) / "meta.sqlite3").string())
                                  : MetaServer::OpenPostgresStore(postgres, threads);
    // The administrative commands come before the settings are loaded, so they work without the
    // game's resource files. Each one returns, so a start carries out one of them at most, in the
    // order tested here: with both --grant-developer and --revoke-sessions only the role is given.
    if (!grant.empty()) {
      store->SetRole(grant, MetaServer::AccountRole::Developer);
      std::cout << "developer role given to " << grant << "\n";
      return 0;
    }
    if (!revoke.empty()) {
      // Asked first so that a mistyped ID ends with an error and exit code 1 instead of the line
      // that says the sessions were revoked.
      if (!store->FindAccount(revoke)) throw std::runtime_error("no account " + revoke);
      store->RevokeSessions(revoke);
      std::cout << "every session of " << revoke << " revoked\n";
      return 0;
    }
    if (printEventCounts) {
      for (const auto& [name, count] : store->AnalyticsEventCounts()) std::cout << name << "\t" << count << "\n";
      return 0;
    }
    if (printCrashReports) {
      for (const auto& report : store->CrashReports()) std::cout << report << "\n";
      return 0;
    }
    if (!printMatchLogs.empty()) {
      for (const auto& e : store->MatchLogs(printMatchLogs))
        std::cout << e.Turn << " " << e.Phase << " " << e.Kind << " " << e.Data << "\n";
      return 0;
    }
    MetaServer::ServiceOptions options;
    fs::path settings = settingsDir.empty() ? Apps::ProgramResources(argv[0]) / "ConfigFiles" : fs::path(settingsDir);
    // Every part of the game's settings; the server reads the meta, units, buildings and
    // container-reward parts.
    auto game = CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder(settings);
    options.MetaSettings = game->MetaSettings;
    options.UnitsSettings = game->UnitSettings;
    options.BuildingsSettings = game->MetaBuildings;
    options.GameState = game->GetDefaultGameSettings();
    options.ShopSettings = game->ShopSettings;
    options.JourneySettings = game->JourneySettings;
    options.AdsSettings = game->AdsRewardsSettings;
    if (!clockOffsetFile.empty()) {
      // Opens the file anew on every call, so a test can shift the clock while the server runs.
      // There are ten million ticks in a second: a file holding 3600 adds 36,000,000,000 ticks,
      // one hour.
      options.NowTicks = [clockOffsetFile] {
        std::int64_t seconds = 0;
        std::ifstream in(clockOffsetFile);
        if (in) in >> seconds;
        // A missing file, text that is no number, a negative offset or one above 100 years of 365
        // days counts as no offset. The upper bound, 3,153,600,000 seconds, also keeps the product
        // with ten million near 3.2e16, far inside 64 bits.
        if (!in || seconds < 0 || seconds > 100LL * 365 * 86400) seconds = 0;
        return Common::DateTime::UtcNow().Ticks() + seconds * 10000000LL;
      };
    }
    if (!storeKeyFile.empty()) options.StoreKey = MetaServer::Secrets::LoadKeyFile(storeKeyFile);
    if (!adsKeyFile.empty()) options.AdsKey = MetaServer::Secrets::LoadKeyFile(adsKeyFile);
    // Both casts lose nothing, because Number held the values to at most 3600 and 100000.
    options.AdCountdownSeconds = static_cast<std::int32_t>(adCountdownSeconds);
    options.AdViewsPerDay = static_cast<std::int32_t>(adViewsPerDay);
    if (!roomKeyFile.empty()) options.RoomTicketKey = MetaServer::Secrets::LoadKeyFile(roomKeyFile);
    options.RoomServers = roomServers;
    options.SessionsPerAccount = sessionsPerAccount;
    options.RoomTicketSeconds = roomTicketSeconds;
    options.RoomWaitSeconds = roomWaitSeconds;
    options.RoomSilenceSeconds = roomSilenceSeconds;
    if (!battleLogDir.empty()) options.BattleLogDir = fs::path(battleLogDir);
    // The map presets the lobby offers: presets of the map settings that the clients' rooms can
    // name ("Default" has no text of its own there).
    options.MapPresetsList = {"Varied", "Continents"};
    // The stand-in store's price list; its products are the shop settings' store products.
    const fs::path prices = storePricesFile.empty() ? Apps::ProgramResources(argv[0]) / "Store" / "Prices.txt" : fs::path(storePricesFile);
    // The default price list may be missing, and StorePrices then gets no entries here. A file
    // named with --store-prices skips the exists test, so when it is missing ReadText throws and
    // the start fails.
    if (!storePricesFile.empty() || fs::exists(prices)) {
      std::istringstream lines(ReadText(prices));
      for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string product;
        std::int64_t cents = 0;
        // Skips empty lines, lines whose first character is '#', and lines of blanks only, from
        // which no product can be read. The '\r' of a Windows line end is white space to the
        // stream, so it does not become part of a product name.
        if (line.empty() || line[0] == '#' || !(fields >> product)) continue;
        // A product without a usable price stops the start rather than being left out. "gems 499"
        // stores 499 cents; "gems" alone, "gems 0" and "gems 100000001" throw. A product listed
        // twice keeps the price of its last line.
        if (!(fields >> cents) || cents <= 0 || cents > 100000000) throw std::runtime_error("bad price line: " + line);
        options.StorePrices[product] = cents;
      }
    }
    options.MinimalSupportVersion = minVersion;
    if (!badWordsFile.empty()) {
      std::istringstream lines(ReadText(badWordsFile));
      // ReadText keeps '\r', so it is cut from the end of each line; a file with Windows line ends
      // would otherwise yield words such as "abc\r". Lines left empty by that add no word.
      for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) options.BadWords.push_back(line);
      }
    }
    // Locals are destroyed in reverse order, so the server goes first, then the service it was
    // built on, then the store below both; keep this order of declarations.
    MetaServer::MetaService service(*store, options);
    MetaServer::HttpServerOptions http;
    http.Host = host;
    http.Port = port;
    http.CertFile = cert;
    http.KeyFile = key;
    http.Maintenance = maintenance;
    http.Threads = threads;
    http.MaxConnectionsPerAddress = perAddress;
    http.HeaderTimeoutSeconds = headerTimeout;
    // Static, so the log function can use it without capturing it; the lock keeps lines logged by
    // different threads from mixing.
    static std::mutex logMutex;
    http.Log = [quiet](const std::string& line) {
      if (quiet) return;
      std::lock_guard lock(logMutex);
      std::cerr << line << "\n";
    };
    // SIGINT and SIGTERM wait for one thread that stops the server; no other thread takes them.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    // A new thread inherits the signal mask of the one that starts it, so the block has to be in
    // place before the server and the stopper exist. A signal that comes before the stopper waits
    // stays pending and is then taken by sigwait instead of being lost.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    MetaServer::MetaHttpServer server(service, http);
    int bound = server.Bind();
    std::thread stopper([&] {
      int signal = 0;
      sigwait(&stopping, &signal);
      server.Stop();
    });
    // Printed after Bind, which returns the port to show when --port was 0, and flushed by endl,
    // so that a program reading this output through a pipe learns the port at once.
    std::cout << "listening on " << bound << (cert ? " (https)" : " (http)") << std::endl;
    server.Listen();
    if (stopper.joinable()) {
      // If Listen returns without a signal having come, the stopper still sits in sigwait and join
      // would wait for ever; the SIGTERM sent to that thread wakes it. The join is needed because
      // the thread uses the server and the signal set by reference.
      pthread_kill(stopper.native_handle(), SIGTERM);
      stopper.join();
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "torvane-meta-server: " << e.what() << "\n";
    return 1;
  }
}
