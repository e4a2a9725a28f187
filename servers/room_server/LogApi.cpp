/*
 * Serves the battle logs over HTTPS: one route lists the rooms that have a log folder, the other
 * sends one room's folder as a zip. Both routes pass the same bearer key check before they touch
 * the disk. The constructor checks the options, registers the routes, binds the port and then
 * starts a listening thread, which the destructor stops and joins. The handlers only read the
 * options, which stay unchanged after construction.
 */
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include "room_server/LogApi.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "battle_log/BattleLogItem.h"
#include "battle_log/BattleLogWriter.h"
#include "battle_log/LogArchive.h"
#include "data_keepers/serialize/JsonSerialization.h"

namespace Torvane::RoomServer {

namespace fs = std::filesystem;

class LogApi::Impl {
 public:
  explicit Impl(LogApiOptions options) : options_(std::move(options)), server_(options_.CertFile.c_str(), options_.KeyFile.c_str()) {
    if (options_.ApiKey.size() < 32) throw std::invalid_argument("the log access key must have at least 32 bytes");
    if (!server_.is_valid()) throw std::runtime_error("the log server's certificate or key cannot be read");
    server_.set_read_timeout(10, 0);
    server_.set_write_timeout(60, 0);
    server_.set_payload_max_length(4096);
    server_.Get("/LogApi/GetListLogs", [this](const httplib::Request& req, httplib::Response& res) {
      if (!Admitted(req, res)) return;
      List(res);
    });
    server_.Get("/LogApi/DownloadRoomLog", [this](const httplib::Request& req, httplib::Response& res) {
      if (!Admitted(req, res)) return;
      Download(req, res);
    });
    // Port 0 lets the system pick a free port, which Port() then reports; a fixed port is kept if
    // the bind succeeds and becomes -1 if not.
    port_ = options_.Port == 0 ? server_.bind_to_any_port(options_.Host) : (server_.bind_to_port(options_.Host, options_.Port) ? options_.Port : -1);
    if (port_ <= 0) throw std::runtime_error("the log server cannot listen on " + options_.Host + ":" + std::to_string(options_.Port));
    // Started last, so a throw above leaves no running thread behind, and the routes are in place
    // before the first request.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }

  // The thread uses this object, so it must have ended before the members go; stop() makes the
  // listen call return and the join waits for that.
  ~Impl() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  std::uint16_t Port() const { return static_cast<std::uint16_t>(port_); }

 private:
  // Handlers run on httplib's worker threads, so the callback can be entered by several requests
  // at once.
  void Log(const std::string& line) const {
    if (options_.Log) options_.Log(line);
  }

  // On false the 401 reply is already filled in, and the handler must return without adding to it.
  bool Admitted(const httplib::Request& req, httplib::Response& res) const {
    const bool has = req.has_header("Authorization");
    if (has && KeyMatches(req.get_header_value("Authorization"), options_.ApiKey)) return true;
    // The address and the reason only: the key a caller sent is never written down.
    Log("log api: refused " + req.path + " from " + req.remote_addr + ": " + (has ? "wrong key" : "no key"));
    res.status = 401;
    res.set_content("refused", "text/plain");
    return false;
  }

  void List(httplib::Response& res) const {
    std::vector<std::shared_ptr<CommonsEditor::GameLogApi::BattleLogItem>> items;
    std::error_code ec;
    if (fs::is_directory(options_.LogDir, ec)) {
      for (const auto& e : fs::directory_iterator(options_.LogDir, ec)) {
        if (!e.is_directory()) continue;
        const auto id = Common::Guid::TryParse(e.path().filename().string());
        // Only a folder spelled exactly as ToString() writes the id is listed, because Download
        // builds its path from that text.
        if (!id || id->ToString() != e.path().filename().string()) continue;
        auto item = std::make_shared<CommonsEditor::GameLogApi::BattleLogItem>();
        item->IdRoom = *id;
        items.push_back(std::move(item));
      }
    }
    // Directory iteration has no fixed order; sorting by the id's text keeps the list stable
    // between calls.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->IdRoom.ToString() < b->IdRoom.ToString(); });
    res.set_content(Utils::Serializable::JsonSerialization::Serialization(items), "application/json");
  }

  void Download(const httplib::Request& req, httplib::Response& res) const {
    // The folder is named by the parsed id's own text, never by the request's.
    const auto id = Common::Guid::TryParse(req.get_param_value("idRoom"));
    // An id that does not parse leaves the path empty, and the check below tests the id first, so
    // it ends in the 404.
    const fs::path folder = id ? fs::path(options_.LogDir) / id->ToString() : fs::path();
    std::error_code ec;
    if (!id || !fs::is_directory(folder, ec)) {
      res.status = 404;
      res.set_content("no such room", "text/plain");
      return;
    }
    try {
      // The flush must come before the folder is packed, or the zip could miss lines still held by
      // the writers.
      GameLogServerApi::BattleLogWriter::FlushAll();
      res.set_content(GameLogServerApi::ZipFolder(folder), "application/zip");
    } catch (const std::exception& e) {
      Log("log api: the log of room " + id->ToString() + " could not be packed: " + e.what());
      res.status = 500;
      res.set_content("the log could not be packed", "text/plain");
    }
  }

  // Declared before the server, whose initializer reads the certificate and key paths from here.
  LogApiOptions options_;
  httplib::SSLServer server_;
  int port_ = -1;
  std::thread thread_;
};

bool LogApi::KeyMatches(const std::string& header, const std::string& key) {
  static const std::string kBearer = "Bearer ";
  // A header shorter than the prefix fails here too, so the substr below never starts past the
  // end.
  if (header.compare(0, kBearer.size(), kBearer) != 0) return false;
  // Digests of both, compared in constant time: neither the key's bytes nor its length show in
  // the time the comparison takes.
  unsigned char sent[SHA256_DIGEST_LENGTH], kept[SHA256_DIGEST_LENGTH];
  const std::string given = header.substr(kBearer.size());
  SHA256(reinterpret_cast<const unsigned char*>(given.data()), given.size(), sent);
  SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), kept);
  return CRYPTO_memcmp(sent, kept, sizeof sent) == 0;
}

LogApi::LogApi(LogApiOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
LogApi::~LogApi() = default;
std::uint16_t LogApi::Port() const { return impl_->Port(); }

}  // namespace Torvane::RoomServer
