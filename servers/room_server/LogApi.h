#pragma once
// The developer log server's two requests, served over HTTPS beside the rooms:
//   GET /LogApi/GetListLogs                 the rooms whose battle logs are kept (JSON list)
//   GET /LogApi/DownloadRoomLog?idRoom=ID   one room's log folder as a zip
// Only with the access key of the server's key file, in "Authorization: Bearer <key>"; the key
// is compared in constant time, and a refusal is logged without the key that was sent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Torvane::RoomServer {

struct LogApiOptions {
  std::string Host = "127.0.0.1";
  std::uint16_t Port = 0;  // 0: any free port
  std::string CertFile, KeyFile;
  std::string ApiKey;
  // The folder of the rooms' battle logs (one folder per room id).
  std::string LogDir;
  std::function<void(const std::string&)> Log;
};

class LogApi {
 public:
  // Listens at once; throws std::runtime_error when it cannot.
  explicit LogApi(LogApiOptions options);
  ~LogApi();
  LogApi(const LogApi&) = delete;
  LogApi& operator=(const LogApi&) = delete;
  std::uint16_t Port() const;

  // Whether a request's Authorization header carries the key (constant time in the key).
  static bool KeyMatches(const std::string& header, const std::string& key);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Torvane::RoomServer
