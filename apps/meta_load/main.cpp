// torvane-meta-load: many meta clients at once against a meta server, each registering, passing
// the first journey level, and then calling in a loop (profile download, clock, name change, and
// the raid lands: saving a base, reading the lands, collecting, searching by rank; some clients
// the journey leaderboard instead) for a while, beside connections that stay idle or send their
// header a line a second; prints the count, the errors and the latency percentiles of the loop,
// overall and per call. Starts its own server on a fresh data folder with --server PATH, or
// uses --url (several: the clients are spread over them, as behind a load balancer).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_client/LoginMechanic.h"
#include "meta_client/MetaTransport.h"
#include "meta_wire/Endpoints.h"

using namespace Torvane;
namespace W = Api::Wire;
using Utils::Serializable::JsonSerialization;

namespace {

const char* kHelp =
    "usage: torvane-meta-load (--server PATH | --url URL) [options]\n"
    "  --server PATH   start this meta server on a fresh data folder (stopped at the end)\n"
    "  --url URL       use a running server (http:// to loopback, or https://); given again,\n"
    "                  the clients take the servers in turn\n"
    "  --cert FILE     the server's certificate, trusted instead of the system's; with --server\n"
    "                  and --key the started server serves HTTPS with it\n"
    "  --key FILE      the certificate's key, for the started server\n"
    "  --clients N     concurrent clients (100)\n"
    "  --leaderboard N of them, how many call the journey leaderboard in their loop (0)\n"
    "  --idle N        connections held open without a request (0)\n"
    "  --slow N        connections sending a request header a line a second (0)\n"
    "  --seconds S     how long each client calls (60)\n"
    "  --think-ms T    a client's pause after each answer, as a player's between taps (0); the\n"
    "                  leaderboard clients never pause\n"
    "  --max-p99-ms M  exit 1 when the 99th percentile of the loop, or of any one call in it,\n"
    "                  is above M milliseconds\n"
    "  --timeout-s T   a call's read time-out (15)\n";

// Connections that hold the server's sockets without asking anything (idle), or that send a
// request header one line a second and never finish it (slow); each is opened again when the
// server closes it, until the end of the run.
class Squatters {
 public:
  Squatters(int port, bool tls, int idle, int slow) : port_(port), tls_(tls) {
    if (tls_) ctx_ = SSL_CTX_new(TLS_client_method());
    if (idle > 0) threads_.emplace_back([this, idle] { Hold(idle, false); });
    for (int i = 0; i < slow; ++i) threads_.emplace_back([this] { Hold(1, true); });
  }
  ~Squatters() {
    stop_ = true;
    for (auto& t : threads_) t.join();
    if (ctx_) SSL_CTX_free(ctx_);
  }
  long Reopened() const { return reopened_; }

 private:
  struct Held {
    int fd = -1;
    SSL* ssl = nullptr;
  };
  Held Open() {
    Held h;
    h.fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(h.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return Close(h), h;
    if (tls_) {
      h.ssl = SSL_new(ctx_);
      SSL_set_fd(h.ssl, h.fd);
      if (SSL_connect(h.ssl) != 1) Close(h);
    }
    // From here on nothing waits: what the server sends unasked (its TLS session tickets) is
    // read as it comes.
    if (h.fd >= 0) fcntl(h.fd, F_SETFL, fcntl(h.fd, F_GETFL) | O_NONBLOCK);
    return h;
  }
  static void Close(Held& h) {
    if (h.ssl) SSL_free(h.ssl);
    if (h.fd >= 0) close(h.fd);
    h = Held{};
  }
  static bool Send(Held& h, const std::string& text) {
    if (h.ssl) return SSL_write(h.ssl, text.data(), static_cast<int>(text.size())) > 0;
    return send(h.fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }
  // True when the server closed the connection (or answered something).
  static bool Closed(const Held& h) {
    if (h.fd < 0) return true;
    pollfd p{h.fd, POLLIN, 0};
    if (poll(&p, 1, 0) == 0) return false;
    char buffer[512];
    if (!h.ssl) return true;
    // TLS records the server sends after the handshake are no answer.
    const int n = SSL_read(h.ssl, buffer, sizeof buffer);
    if (n > 0) return true;  // application data: an answer
    const int error = SSL_get_error(h.ssl, n);
    return error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
  }
  void Hold(int count, bool slow) {
    std::vector<Held> held(static_cast<std::size_t>(count));
    for (auto& h : held) h = Open();
    int line = 0;
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(slow ? 1000 : 100));
      for (auto& h : held) {
        if (slow && h.fd >= 0 && !Send(h, line == 0 ? "POST /Login HTTP/1.1\r\n" : "X-Slow: " + std::to_string(line) + "\r\n"))
          Close(h);
        if (Closed(h)) {
          Close(h);
          h = Open();
          ++reopened_;
          line = 0;
        }
      }
      ++line;
    }
    for (auto& h : held) Close(h);
  }
  int port_;
  bool tls_;
  SSL_CTX* ctx_ = nullptr;
  std::atomic<bool> stop_{false};
  std::atomic<long> reopened_{0};
  std::vector<std::thread> threads_;
};

struct ServerChild {
  pid_t pid = -1;
  std::filesystem::path data;
  int Start(const std::string& path, const std::optional<std::string>& cert, const std::optional<std::string>& key) {
    data = std::filesystem::temp_directory_path() / ("torvane-meta-load-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    int out[2];
    if (pipe(out) != 0) return -1;
    pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // the server ends with this program, however it ends
      dup2(out[1], 1);
      close(out[0]);
      // The squatting connections and the clients all come from loopback.
      std::vector<std::string> args{path, "--data", data.string(), "--port", "0", "--quiet", "--max-per-address", "4096"};
      if (cert && key) args.insert(args.end(), {"--cert", *cert, "--key", *key});
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[128] = {0};
    int port = -1;
    if (fgets(line, sizeof line, in)) std::sscanf(line, "listening on %d", &port);
    fclose(in);
    return port;
  }
  ~ServerChild() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
      std::filesystem::remove_all(data);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  // A connection the server closed answers a write with an error, not a signal.
  signal(SIGPIPE, SIG_IGN);
  std::string server;
  std::vector<std::string> urls;
  std::optional<std::string> key;
  int clients = 100, leaderboard = 0, idle = 0, slow = 0;
  double seconds = 60;
  double maxP99 = 0;
  int thinkMs = 0;
  Api::HttpOptions http;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << kHelp;
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--help") {
      std::cout << kHelp;
      return 0;
    } else if (a == "--server") server = next();
    else if (a == "--url") urls.push_back(next());
    else if (a == "--cert") http.CaFile = next();
    else if (a == "--key") key = next();
    else if (a == "--clients") clients = std::stoi(next());
    else if (a == "--leaderboard") leaderboard = std::stoi(next());
    else if (a == "--idle") idle = std::stoi(next());
    else if (a == "--slow") slow = std::stoi(next());
    else if (a == "--seconds") seconds = std::stod(next());
    else if (a == "--think-ms") thinkMs = std::stoi(next());
    else if (a == "--max-p99-ms") maxP99 = std::stod(next());
    else if (a == "--timeout-s") http.ReadTimeout = std::chrono::milliseconds(static_cast<long>(std::stod(next()) * 1000));
    else {
      std::cerr << kHelp;
      return 2;
    }
  }
  ServerChild child;
  int port = 0;
  if (!server.empty()) {
    port = child.Start(server, http.CaFile, key);
    if (port <= 0) {
      std::cerr << "the meta server did not start\n";
      return 1;
    }
    urls = {std::string(http.CaFile && key ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + "/"};
  }
  if (urls.empty()) {
    std::cerr << kHelp;
    return 2;
  }
  std::optional<Squatters> squatters;
  if (idle > 0 || slow > 0) {
    Api::MetaBaseUrl base = Api::MetaBaseUrl::Parse(urls.front());
    squatters.emplace(base.Port, base.Tls, idle, slow);
  }
  // A base of one city to save on a land: the same request text for every client.
  std::string saveLand;
  {
    auto request = Common::IO::Serialize::MakeRecord<W::SaveRaidLandDataRequest>();
    request->Position = W::PlayerRaidLandPositionEnum::Bottom;
    request->Data = Common::IO::Serialize::MakeRecord<W::RaidLandCoreData>();
    request->Data->Map = Common::IO::Serialize::MakeRecord<CommonsEntity::Lands::MapLandData>();
    request->Data->Cities.push_back(Common::IO::Serialize::MakeRecord<CommonsEntity::Lands::CityLandData>());
    saveLand = JsonSerialization::Serialization(*request);
  }
  const std::vector<std::pair<std::string, std::string>> calls{
      {"SyncPlayerMeta", "{\"Id\":0}"},
      {"GetServerTimer", "{\"Id\":0}"},
      {"ChangePlayerName", ""},
      {"SaveLand", saveLand},
      {"SyncLandsData", "{\"Id\":0}"},
      {"CollectLandProfit", "{\"Id\":0,\"Position\":5}"},
      {"FindLandsByRank", "{\"Id\":0,\"TargetRank\":1}"}};
  auto journey = [](auto request) {
    request->ChapterId = "Chapter1";
    request->LevelId = "Chapter1Level1";
    return request;
  };
  const std::string startLevel = JsonSerialization::Serialization(*journey(std::make_shared<W::PlayerStartJourneyRequest>()));
  const std::string board = JsonSerialization::Serialization(*journey(std::make_shared<W::JourneyLeaderboardRequest>()));
  std::mutex mutex;
  std::vector<double> latencies, setupLatencies;
  std::map<std::string, std::vector<double>> perCall;
  std::atomic<long> errors{0};
  std::atomic<long> registered{0};
  // The loop starts once every client has its set-up done (or failed), for the same time.
  std::mutex gateMutex;
  std::condition_variable gate;
  int arrived = 0;
  std::chrono::steady_clock::time_point deadline{};
  auto start = [&]() {
    std::unique_lock lock(gateMutex);
    if (++arrived == clients) {
      deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(seconds));
      gate.notify_all();
    }
    gate.wait(lock, [&] { return arrived == clients; });
    return deadline;
  };
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&, c] {
      Api::HttpMetaTransport transport(urls[static_cast<std::size_t>(c) % urls.size()], http);
      std::vector<double> mine, setup;
      std::map<std::string, std::vector<double>> minePerCall;
      long id = 0;
      bool measuring = false;  // registration and the first level are set-up, not the loop
      auto post = [&](const std::string& path, const std::string& body, const std::string& token) -> std::string {
        auto started = std::chrono::steady_clock::now();
        try {
          auto answer = transport.Post(path, body, token, std::to_string(++id));
          const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
          if (measuring) {
            mine.push_back(ms);
            minePerCall[path].push_back(ms);
          } else {
            setup.push_back(ms);
          }
          if (answer.Status != 200 || answer.Body.find("\"Error\":true") != std::string::npos) {
            ++errors;
            return {};
          }
          return answer.Body;
        } catch (const std::exception&) {
          ++errors;
          return {};
        }
      };
      // Set-up: an account and a result on the first level for the leaderboard to rank.
      auto setUp = [&]() -> std::string {
        W::RegisterUserRequest request;
        request.ClientData = Api::LoginMechanic::GetClientData("1.0");
        std::string body = post("RegisterUser", JsonSerialization::Serialization(request), "");
        if (body.empty()) return {};
        std::string token;
        try {
          token = JsonSerialization::Deserialization<W::RegisterUserResponse>(body)->Token;
        } catch (const std::exception&) {
          ++errors;
          return {};
        }
        ++registered;
        post("PlayerStartJourney", startLevel, token);
        auto end = journey(std::make_shared<W::PlayerEndJourneyRequest>());
        end->Win = true;
        end->Score = 100 + (c * 37) % 1000;
        post("PlayerEndJourney", JsonSerialization::Serialization(*end), token);
        return token;
      };
      const std::string token = setUp();
      const auto deadline = start();
      if (token.empty()) return;
      measuring = true;
      // Pausing clients start spread over one pause, not all at once.
      if (thinkMs > 0 && c >= leaderboard) std::this_thread::sleep_for(std::chrono::milliseconds(thinkMs * c / clients));
      for (std::size_t n = 0; std::chrono::steady_clock::now() < deadline; ++n) {
        const auto& [path, callBody] = calls[(n + static_cast<std::size_t>(c)) % calls.size()];
        if (c < leaderboard) {
          post("GetFullJourneyLeaderboard", board, token);
          continue;
        }
        if (path == "ChangePlayerName")
          post(path, "{\"Id\":0,\"NewPlayerName\":\"P" + std::to_string(c % 1000) + "\"}", token);
        else
          post(path, callBody, token);
        if (thinkMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(thinkMs));
      }
      std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
      setupLatencies.insert(setupLatencies.end(), setup.begin(), setup.end());
      for (auto& [path, values] : minePerCall) perCall[path].insert(perCall[path].end(), values.begin(), values.end());
    });
  }
  for (auto& t : threads) t.join();
  std::sort(latencies.begin(), latencies.end());
  auto quantile = [](const std::vector<double>& sorted, double q) {
    return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
  };
  auto at = [&](double q) { return quantile(latencies, q); };
  double worstCallP99 = 0;
  for (auto& [path, values] : perCall) {
    std::sort(values.begin(), values.end());
    worstCallP99 = std::max(worstCallP99, quantile(values, 0.99));
    std::printf("  %-26s requests %zu p50 %.2f ms p99 %.2f ms\n", path.c_str(), values.size(), quantile(values, 0.5),
                quantile(values, 0.99));
  }
  std::sort(setupLatencies.begin(), setupLatencies.end());
  std::printf("  set-up (register, level)   requests %zu p50 %.2f ms p99 %.2f ms\n", setupLatencies.size(),
              quantile(setupLatencies, 0.5), quantile(setupLatencies, 0.99));
  if (squatters) std::printf("  idle %d slow %d connections, opened again %ld times\n", idle, slow, squatters->Reopened());
  std::printf("clients %d registered %ld seconds %.0f requests %zu errors %ld rps %.0f p50 %.2f ms p99 %.2f ms max %.2f ms\n",
              clients, registered.load(), seconds, latencies.size(), errors.load(), latencies.size() / seconds, at(0.5),
              at(0.99), at(1.0));
  if (errors > 0 || registered != clients) return 1;
  if (maxP99 > 0 && (at(0.99) > maxP99 || worstCallP99 > maxP99)) {
    std::printf("p99 above %.0f ms\n", maxP99);
    return 1;
  }
  return 0;
}
