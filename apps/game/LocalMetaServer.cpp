#include "game/LocalMetaServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Torvane::Apps::Game {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kCertificate = "meta-cert.pem";
constexpr const char* kKey = "meta-key.pem";
constexpr const char* kListening = "listening";
constexpr const char* kLog = "server.log";
// The key the server's stand-in store signs its receipts with (the server's alone).
constexpr const char* kStoreKey = "store.key";
// The key its stand-in ad provider signs watched views with (kept, so that a view watched before
// a restart still pays).
constexpr const char* kAdsKey = "ads.key";
// The key the meta server signs room tickets with and the room server checks them with.
constexpr const char* kRoomTicketKey = "room-ticket.key";
constexpr const char* kRoomLog = "room-server.log";
// The room server's unsent reports to the meta server and its live rooms.
constexpr const char* kRoomState = "room-state";
// The room server's battle logs, a folder per room; the meta server writes the players' uploaded
// entries into the same rooms' folders.
constexpr const char* kBattleLogs = "battle-logs";
constexpr auto kStartBound = std::chrono::seconds(30);
constexpr int kCertificateDays = 3650;

// Closes a file descriptor at the end of a scope.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

// Writes `text` to `path` through a file of its own made with `mode`, renamed into place, so
// that a reader never sees half of it.
void WriteWhole(const fs::path& path, const std::string& text, mode_t mode) {
  const fs::path part = path.string() + ".part";
  {
    Fd out(::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (out.fd < 0) throw std::runtime_error("cannot write " + part.string());
    ::fchmod(out.fd, mode);
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(out.fd, text.data() + done, text.size() - done);
      if (n <= 0) throw std::runtime_error("cannot write " + part.string());
      done += static_cast<std::size_t>(n);
    }
    if (::fsync(out.fd) != 0) throw std::runtime_error("cannot write " + part.string());
  }
  fs::rename(part, path);
}

std::string Pem(const std::function<int(BIO*)>& write) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  if (!bio || write(bio.get()) != 1) throw std::runtime_error("cannot encode the server's certificate");
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

bool CertificateStillValid(const fs::path& path) {
  std::unique_ptr<FILE, decltype(&std::fclose)> in(std::fopen(path.c_str(), "r"), &std::fclose);
  if (!in) return false;
  std::unique_ptr<X509, decltype(&X509_free)> cert(PEM_read_X509(in.get(), nullptr, nullptr, nullptr), &X509_free);
  // Valid for a day more at least, so that it does not expire while the game runs.
  const time_t tomorrow = std::time(nullptr) + 86400;
  return cert && X509_cmp_time(X509_get0_notAfter(cert.get()), const_cast<time_t*>(&tomorrow)) > 0;
}

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value),
                                                                      &X509_EXTENSION_free);
  if (!ext || X509_add_ext(cert, ext.get(), -1) != 1) throw std::runtime_error("cannot make the server's certificate");
}

void MakeCertificate(const fs::path& certificate, const fs::path& key) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
  if (!pkey || !cert) throw std::runtime_error("cannot make the server's key");
  unsigned char serial[16];
  if (RAND_bytes(serial, sizeof serial) != 1) throw std::runtime_error("no random bytes for the server's certificate");
  serial[0] &= 0x7f;  // a positive serial number
  std::unique_ptr<BIGNUM, decltype(&BN_free)> bn(BN_bin2bn(serial, sizeof serial, nullptr), &BN_free);
  if (!bn || BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(cert.get())) == nullptr ||
      X509_set_version(cert.get(), 2) != 1 || X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) == nullptr ||
      X509_time_adj_ex(X509_getm_notAfter(cert.get()), kCertificateDays, 0, nullptr) == nullptr ||
      X509_set_pubkey(cert.get(), pkey.get()) != 1) {
    throw std::runtime_error("cannot make the server's certificate");
  }
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert.get(), NID_subject_key_identifier, "hash");
  AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  if (X509_sign(cert.get(), pkey.get(), EVP_sha256()) == 0) throw std::runtime_error("cannot sign the server's certificate");
  // The key first: a certificate on disk always has its key beside it.
  WriteWhole(key, Pem([&](BIO* b) { return PEM_write_bio_PrivateKey(b, pkey.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
             0600);
  WriteWhole(certificate, Pem([&](BIO* b) { return PEM_write_bio_X509(b, cert.get()); }), 0644);
}


bool Alive(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// The running program's file name of a process ("" when it cannot be read).
std::string ProgramName(pid_t pid) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
  if (ec) return {};
  std::string name = exe.filename().string();
  const std::string deleted = " (deleted)";
  if (name.size() > deleted.size() && name.ends_with(deleted)) name.resize(name.size() - deleted.size());
  return name;
}

bool Answers(int port) {
  Fd s(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (s.fd < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return ::connect(s.fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
}

// The first "listening on N" line the log gained after `from`, or 0 before it came.
int ListeningPort(const fs::path& log, std::uintmax_t from) {
  std::ifstream in(log);
  in.seekg(static_cast<std::streamoff>(from));
  std::string line;
  int port = 0;
  while (std::getline(in, line)) {
    if (std::sscanf(line.c_str(), "listening on %d", &port) == 1 && port > 0) return port;
  }
  return 0;
}

// The last lines of the server's log, for the reason of a failed start.
std::string LogTail(const fs::path& log, std::uintmax_t from) {
  std::ifstream in(log);
  in.seekg(static_cast<std::streamoff>(from));
  std::ostringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  if (text.size() > 400) text = "..." + text.substr(text.size() - 400);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// A port free on loopback now (the room server is told it before it starts; the meta server
// must name it when it starts).
int FreeLoopbackPort() {
  Fd s(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  if (s.fd < 0 || ::bind(s.fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::getsockname(s.fd, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
    throw std::runtime_error("no free port for the room server");
  }
  return ntohs(a.sin_port);
}

// A server program this game started, and the port it said it listens on.
struct Child {
  pid_t pid = -1;
  int port = 0;
};

// Stops a child of this process: SIGTERM, then SIGKILL after 10 seconds.
void Stop(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Starts `args` with its output appended to `log` and waits (until `until`) for the "listening
// on N" line it prints; throws saying why it did not start (`what` names it).
Child Spawn(std::vector<std::string> args, const fs::path& log, const std::string& what, Clock::time_point until) {
  Fd out(::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
  if (out.fd < 0) throw std::runtime_error("cannot write " + log.string());
  std::error_code ec;
  const std::uintmax_t from = fs::file_size(log, ec);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("cannot start the " + what);
  if (pid == 0) {
    // The server goes with the game, however the game ends.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
    ::dup2(out.fd, 1);
    ::dup2(out.fd, 2);
    const int null = ::open("/dev/null", O_RDONLY);
    if (null >= 0) ::dup2(null, 0);
    ::setpgid(0, 0);  // not stopped with the game's terminal group by a Ctrl-C it handles itself
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int port = 0;
  while ((port = ListeningPort(log, from)) == 0) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) throw std::runtime_error("the " + what + " did not start: " + LogTail(log, from));
    if (Clock::now() > until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      throw std::runtime_error("the " + what + " did not start in time");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return Child{pid, port};
}

}  // namespace

void LocalMetaServer::EnsureKey(const fs::path& path) {
  if (fs::exists(path)) return;
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for " + path.string());
  std::string hex;
  static const char digits[] = "0123456789abcdef";
  for (const unsigned char b : bytes) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  WriteWhole(path, hex + "\n", 0600);
}

fs::path LocalMetaServer::ProgramBesideThisOne(const std::string& name) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return (ec ? fs::path() : self.parent_path()) / name;
}

fs::path LocalMetaServer::EnsureCertificate(const fs::path& folder) {
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
  const fs::path certificate = folder / kCertificate;
  const fs::path key = folder / kKey;
  if (!fs::exists(key) || !CertificateStillValid(certificate)) MakeCertificate(certificate, key);
  return certificate;
}

std::unique_ptr<LocalMetaServer> LocalMetaServer::StartOrReuse(const fs::path& program, const fs::path& folder,
                                                               const fs::path& roomProgram) {
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
  // One game at a time finds or starts the folder's server.
  Fd lock(::open((folder / "start.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (lock.fd < 0) throw std::runtime_error("cannot open " + (folder / "start.lock").string());
  const auto until = Clock::now() + kStartBound;
  while (::flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
    if (Clock::now() > until) throw std::runtime_error("another game holds the meta server's folder " + folder.string());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }

  const fs::path listening = folder / kListening;
  {
    std::ifstream in(listening);
    long pid = 0, roomPid = -1;
    int port = 0, roomPort = 0;
    if (in >> pid >> port && Alive(static_cast<pid_t>(pid)) &&
        ProgramName(static_cast<pid_t>(pid)) == program.filename().string() && Answers(port)) {
      auto server = std::unique_ptr<LocalMetaServer>(new LocalMetaServer("https://127.0.0.1:" + std::to_string(port) + "/",
                                                                         port, folder / kCertificate, -1, listening));
      // The room server that first game started with it (none from a game without one).
      if (in >> roomPid >> roomPort && Alive(static_cast<pid_t>(roomPid)) &&
          ProgramName(static_cast<pid_t>(roomPid)) == roomProgram.filename().string() && Answers(roomPort)) {
        server->roomPort_ = roomPort;
      }
      return server;
    }
  }

  if (::access(program.c_str(), X_OK) != 0) throw std::runtime_error("no meta server program at " + program.string());
  const fs::path certificate = EnsureCertificate(folder);
  EnsureKey(folder / kStoreKey);
  EnsureKey(folder / kAdsKey);
  std::vector<std::string> args{program.string(), "--data", folder.string(), "--host", "127.0.0.1", "--port", "0",
                                "--cert", certificate.string(), "--key", (folder / kKey).string(), "--quiet",
                                "--store-key-file", (folder / kStoreKey).string(), "--ads-key-file", (folder / kAdsKey).string()};
  // The room server beside it, when there is one: the two share the folder's ticket key (the
  // meta server signs the tickets the room server admits with), and the room server's port is
  // chosen first, since each is told the other's address.
  const bool withRooms = !roomProgram.empty() && ::access(roomProgram.c_str(), X_OK) == 0;
  int roomPort = 0;
  if (withRooms) {
    EnsureKey(folder / kRoomTicketKey);
    roomPort = FreeLoopbackPort();
    fs::create_directories(folder / kBattleLogs);
    args.insert(args.end(), {"--room-ticket-key-file", (folder / kRoomTicketKey).string(), "--room-server",
                             "127.0.0.1:" + std::to_string(roomPort), "--battle-log-dir", (folder / kBattleLogs).string()});
  }
  Child meta = Spawn(args, folder / kLog, "meta server", until + kStartBound);
  Child room;
  if (withRooms) {
    const std::string metaUrl = "https://127.0.0.1:" + std::to_string(meta.port) + "/";
    try {
      room = Spawn({roomProgram.string(), "--cert", certificate.string(), "--key", (folder / kKey).string(),
                    "--ticket-key-file", (folder / kRoomTicketKey).string(), "--host", "127.0.0.1", "--port",
                    std::to_string(roomPort), "--meta-url", metaUrl, "--meta-ca", certificate.string(), "--state-dir",
                    (folder / kRoomState).string(), "--battle-log-dir", (folder / kBattleLogs).string(), "--quiet"},
                   folder / kRoomLog, "room server", Clock::now() + kStartBound);
    } catch (const std::exception&) {
      Stop(meta.pid);
      throw;
    }
  }
  WriteWhole(listening, std::to_string(meta.pid) + " " + std::to_string(meta.port) + " " + std::to_string(room.pid) + " " +
                            std::to_string(room.port) + "\n",
             0600);
  auto server = std::unique_ptr<LocalMetaServer>(
      new LocalMetaServer("https://127.0.0.1:" + std::to_string(meta.port) + "/", meta.port, certificate, meta.pid, listening));
  server->roomPid_ = room.pid;
  server->roomPort_ = room.port;
  return server;
}

LocalMetaServer::LocalMetaServer(std::string url, int port, fs::path certificate, pid_t pid, fs::path listening)
    : url_(std::move(url)), port_(port), certificate_(std::move(certificate)), pid_(pid), listening_(std::move(listening)) {}

LocalMetaServer::~LocalMetaServer() {
  if (pid_ <= 0) return;
  // The room server first: its last reports still find the meta server.
  Stop(roomPid_);
  Stop(pid_);
  // The file names this server only: a later game's own server is left alone.
  std::ifstream in(listening_);
  long named = 0;
  if (in >> named && named == pid_) {
    in.close();
    std::error_code ec;
    fs::remove(listening_, ec);
  }
}

}  // namespace Torvane::Apps::Game
