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
//
// Given the room server's program too, it runs that beside the meta server: the two share a
// ticket key of the folder (random, made at the first start, readable by the owner only), the
// meta server sends its PvP rooms there and hands its address out with each room, and the room
// server reports the rooms' states and results back. It serves with the same certificate.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Torvane::Apps::Game {

class LocalMetaServer {
 public:
  // Starts the server program on `folder`, or finds the one already serving it; throws
  // std::runtime_error saying why when neither works (no program, it did not start).
  // `roomProgram` (may be empty or missing: no room server) is started beside it, or found.
  static std::unique_ptr<LocalMetaServer> StartOrReuse(const std::filesystem::path& program,
                                                       const std::filesystem::path& folder,
                                                       const std::filesystem::path& roomProgram = {});
  // The program of that name beside the running one (in the same folder).
  static std::filesystem::path ProgramBesideThisOne(const std::string& name = "torvane-meta-server");
  // Makes the folder's certificate and key when either is missing; answers the certificate.
  static std::filesystem::path EnsureCertificate(const std::filesystem::path& folder);
  // A key file of 32 random bytes as 64 hexadecimal digits, readable by the owner only; made
  // when missing, kept afterwards (receipts signed with it stay good).
  static void EnsureKey(const std::filesystem::path& path);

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
  // The room server's "127.0.0.1:PORT"; empty when none runs beside it.
  std::string RoomServer() const { return roomPort_ > 0 ? "127.0.0.1:" + std::to_string(roomPort_) : std::string(); }

 private:
  LocalMetaServer(std::string url, int port, std::filesystem::path certificate, pid_t pid, std::filesystem::path listening);

  std::string url_;
  int port_ = 0;
  std::filesystem::path certificate_;
  pid_t pid_ = -1;
  std::filesystem::path listening_;
  // The room server this object started (-1: none, or found running) and its port (0: none).
  pid_t roomPid_ = -1;
  int roomPort_ = 0;
};

}  // namespace Torvane::Apps::Game
