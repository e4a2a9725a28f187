#pragma once
// The meta server a player's game runs for itself when no other is named: the project's own
// `torvane-meta-server`, beside the game's program, on loopback, with its store, certificate and
// keys (the certificate's, and those its stand-in store and ad provider sign with) in a folder of the
// game's data. The certificate is made at the first start (a self-signed P-256 certificate for
// 127.0.0.1 and localhost, its key readable by the owner only) and is the only one the game's
// client trusts for that server: the client pins it.
//
// A server this game starts lives as long as the game (it dies with the game's process, even
// when the game is killed). A second game on the same data folder finds the first one's server
// (the folder's "listening" file names its process and port) and uses it instead of starting
// another on the same store.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Torvane::Apps::Game {

class LocalMetaServer {
 public:
  // Starts the server program on `folder`, or finds the one already serving it; throws
  // std::runtime_error saying why when neither works (no program, it did not start).
  static std::unique_ptr<LocalMetaServer> StartOrReuse(const std::filesystem::path& program,
                                                       const std::filesystem::path& folder);
  // The program beside the running one ("torvane-meta-server" in the same folder).
  static std::filesystem::path ProgramBesideThisOne();
  // Makes the folder's certificate and key when either is missing; answers the certificate.
  static std::filesystem::path EnsureCertificate(const std::filesystem::path& folder);

  ~LocalMetaServer();
  LocalMetaServer(const LocalMetaServer&) = delete;
  LocalMetaServer& operator=(const LocalMetaServer&) = delete;

  // "https://127.0.0.1:PORT/".
  const std::string& Url() const { return url_; }
  int Port() const { return port_; }
  // The certificate the client pins.
  const std::filesystem::path& Certificate() const { return certificate_; }
  // Whether this object started the server (it then stops it) or found it running.
  bool Started() const { return pid_ > 0; }

 private:
  LocalMetaServer(std::string url, int port, std::filesystem::path certificate, pid_t pid, std::filesystem::path listening);

  std::string url_;
  int port_ = 0;
  std::filesystem::path certificate_;
  pid_t pid_ = -1;
  std::filesystem::path listening_;
};

}  // namespace Torvane::Apps::Game
