// The game's own meta server: started on a folder with a certificate made at the first start,
// reached only through that pinned certificate, found again by a second game on the same
// folder, and gone with the game that started it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/LocalMetaServer.h"
#include "meta_client/MetaTransport.h"

namespace Torvane::Apps::Game {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
  fs::path path;
  TempFolder() : path(fs::temp_directory_path() / ("torvane-local-meta-" + std::to_string(::getpid()) + "-" + std::to_string(next++))) {
    fs::remove_all(path);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  static inline int next = 0;
};

// The HTTP status of a call over TLS (any status: the exchange itself is under test); throws
// Api::HttpExchangeError when the exchange fails (a refused certificate, no server).
int CallStatus(const std::string& url, const std::optional<std::string>& certificate) {
  Api::HttpOptions http;
  http.CaFile = certificate;
  http.ConnectTimeout = std::chrono::milliseconds(3000);
  Api::HttpMetaTransport transport(url, http);
  return transport.Post("GetServerTimer", "{}", "", "local-1").Status;
}

TEST(LocalMetaServer, StartsWithItsOwnCertificateAndIsReachedOnlyThroughIt) {
  TempFolder a;
  auto server = LocalMetaServer::StartOrReuse(TORVANE_META_SERVER_PATH, a.path);
  ASSERT_TRUE(server->Started());
  EXPECT_EQ(server->Url(), "https://127.0.0.1:" + std::to_string(server->Port()) + "/");
  struct stat key {};
  ASSERT_EQ(::stat((a.path / "meta-key.pem").c_str(), &key), 0);
  EXPECT_EQ(key.st_mode & 0777, 0600u) << "the server's key is the owner's alone";
  for (const char* name : {"store.key", "ads.key"}) {
    struct stat signing {};
    ASSERT_EQ(::stat((a.path / name).c_str(), &signing), 0) << name;
    EXPECT_EQ(signing.st_mode & 0777, 0600u) << name << " is the server's alone";
  }
  EXPECT_GT(CallStatus(server->Url(), server->Certificate().string()), 0);

  // Without the pinned certificate (the system's trust), and pinned to another folder's
  // certificate, the client refuses the server.
  EXPECT_THROW(CallStatus(server->Url(), std::nullopt), Api::HttpExchangeError);
  TempFolder b;
  const fs::path other = LocalMetaServer::EnsureCertificate(b.path);
  EXPECT_THROW(CallStatus(server->Url(), other.string()), Api::HttpExchangeError);
}

TEST(LocalMetaServer, ASecondGameFindsTheRunningServerAndTheFirstTakesItAlong) {
  TempFolder a;
  auto first = LocalMetaServer::StartOrReuse(TORVANE_META_SERVER_PATH, a.path);
  const std::string certificate = [&] {
    std::ifstream in(first->Certificate());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  {
    auto second = LocalMetaServer::StartOrReuse(TORVANE_META_SERVER_PATH, a.path);
    EXPECT_FALSE(second->Started());
    EXPECT_EQ(second->Port(), first->Port());
  }
  // The second game's end leaves the server to the first.
  EXPECT_GT(CallStatus(first->Url(), first->Certificate().string()), 0);
  const std::string url = first->Url();
  first.reset();
  EXPECT_FALSE(fs::exists(a.path / "listening"));
  EXPECT_THROW(CallStatus(url, (a.path / "meta-cert.pem").string()), Api::HttpExchangeError);

  // The next start keeps the folder's certificate (and so the accounts' trust in it).
  auto again = LocalMetaServer::StartOrReuse(TORVANE_META_SERVER_PATH, a.path);
  EXPECT_TRUE(again->Started());
  std::ifstream in(again->Certificate());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), certificate);
}

TEST(LocalMetaServer, AStaleListeningFileIsNotTrusted) {
  TempFolder a;
  fs::create_directories(a.path);
  // A process that is alive but is no meta server (this test), on a port nobody serves.
  std::ofstream(a.path / "listening") << ::getpid() << " 1\n";
  auto server = LocalMetaServer::StartOrReuse(TORVANE_META_SERVER_PATH, a.path);
  EXPECT_TRUE(server->Started());
  EXPECT_NE(server->Port(), 1);
}

TEST(LocalMetaServer, SaysWhyItCannotStart) {
  TempFolder a;
  try {
    LocalMetaServer::StartOrReuse(a.path / "no-such-program", a.path);
    FAIL() << "a missing program started";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no meta server program"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace Torvane::Apps::Game
