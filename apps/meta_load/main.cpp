// torvane-meta-load: many meta clients at once against a meta server, each registering and then
// calling in a loop (profile download, clock, name change, and the raid lands: saving a base,
// reading the lands, collecting, searching by rank) for a while; prints the count, the errors
// and the latency percentiles, overall and per call. Starts its own server on a fresh data folder with
// --server PATH, or uses --url.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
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
    "usage: torvane-meta-load (--server PATH | --url URL) [--clients N] [--seconds S] [--max-p99-ms M]\n"
    "  --server PATH   start this meta server on a fresh data folder (stopped at the end)\n"
    "  --url URL       use a running server (http:// to loopback, or https://)\n"
    "  --clients N     concurrent clients (100)\n"
    "  --seconds S     how long each client calls (60)\n"
    "  --max-p99-ms M  exit 1 when the 99th percentile is above M milliseconds\n"
    "  --timeout-s T   a call's read time-out (15)\n";

struct ServerChild {
  pid_t pid = -1;
  std::filesystem::path data;
  int Start(const std::string& path) {
    data = std::filesystem::temp_directory_path() / ("torvane-meta-load-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    int out[2];
    if (pipe(out) != 0) return -1;
    pid = fork();
    if (pid == 0) {
      dup2(out[1], 1);
      close(out[0]);
      execl(path.c_str(), path.c_str(), "--data", data.c_str(), "--port", "0", "--quiet", "--threads", "32",
            static_cast<char*>(nullptr));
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
  std::string server, url;
  int clients = 100;
  double seconds = 60;
  double maxP99 = 0;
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
    else if (a == "--url") url = next();
    else if (a == "--clients") clients = std::stoi(next());
    else if (a == "--seconds") seconds = std::stod(next());
    else if (a == "--max-p99-ms") maxP99 = std::stod(next());
    else if (a == "--timeout-s") http.ReadTimeout = std::chrono::milliseconds(static_cast<long>(std::stod(next()) * 1000));
    else {
      std::cerr << kHelp;
      return 2;
    }
  }
  ServerChild child;
  if (!server.empty()) {
    int port = child.Start(server);
    if (port <= 0) {
      std::cerr << "the meta server did not start\n";
      return 1;
    }
    url = "http://127.0.0.1:" + std::to_string(port) + "/";
  }
  if (url.empty()) {
    std::cerr << kHelp;
    return 2;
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
  std::mutex mutex;
  std::vector<double> latencies;
  std::map<std::string, std::vector<double>> perCall;
  std::atomic<long> errors{0};
  std::atomic<long> registered{0};
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&, c] {
      Api::HttpMetaTransport transport(url, http);
      std::vector<double> mine;
      std::map<std::string, std::vector<double>> minePerCall;
      long id = 0;
      auto post = [&](const std::string& path, const std::string& body, const std::string& token) -> std::string {
        auto started = std::chrono::steady_clock::now();
        try {
          auto answer = transport.Post(path, body, token, std::to_string(++id));
          const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
          mine.push_back(ms);
          minePerCall[path].push_back(ms);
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
      W::RegisterUserRequest request;
      request.ClientData = Api::LoginMechanic::GetClientData("1.0");
      std::string body = post("RegisterUser", JsonSerialization::Serialization(request), "");
      if (body.empty()) return;
      std::string token;
      try {
        token = JsonSerialization::Deserialization<W::RegisterUserResponse>(body)->Token;
      } catch (const std::exception&) {
        ++errors;
        return;
      }
      ++registered;
      for (std::size_t n = 0; std::chrono::steady_clock::now() < deadline; ++n) {
        const auto& [path, callBody] = calls[n % calls.size()];
        if (path == "ChangePlayerName")
          post(path, "{\"Id\":0,\"NewPlayerName\":\"P" + std::to_string(c % 1000) + "\"}", token);
        else
          post(path, callBody, token);
      }
      std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
      for (auto& [path, values] : minePerCall) perCall[path].insert(perCall[path].end(), values.begin(), values.end());
    });
  }
  for (auto& t : threads) t.join();
  std::sort(latencies.begin(), latencies.end());
  auto quantile = [](const std::vector<double>& sorted, double q) {
    return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
  };
  auto at = [&](double q) { return quantile(latencies, q); };
  for (auto& [path, values] : perCall) {
    std::sort(values.begin(), values.end());
    std::printf("  %-18s requests %zu p50 %.2f ms p99 %.2f ms\n", path.c_str(), values.size(), quantile(values, 0.5),
                quantile(values, 0.99));
  }
  std::printf("clients %d registered %ld seconds %.0f requests %zu errors %ld rps %.0f p50 %.2f ms p99 %.2f ms max %.2f ms\n",
              clients, registered.load(), seconds, latencies.size(), errors.load(), latencies.size() / seconds, at(0.5),
              at(0.99), at(1.0));
  if (errors > 0 || registered != clients) return 1;
  if (maxP99 > 0 && at(0.99) > maxP99) return 1;
  return 0;
}
