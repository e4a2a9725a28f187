#pragma once
// The meta server's HTTP front: POST /<call> to the service, GET
// /TorvaneApi/IsMaintenanceServer for the maintenance switch. TLS from a certificate and key
// file; plain HTTP only on a loopback address. Bodies are bounded, every exchange has
// time-outs, and the log names the call, the status and the time, never a body or a header.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "meta_server/MetaService.h"

namespace Torvane::MetaServer {

struct HttpServerOptions {
  std::string Host = "127.0.0.1";
  int Port = 0;  // 0: any free port
  std::optional<std::string> CertFile;
  std::optional<std::string> KeyFile;
  bool Maintenance = false;
  std::size_t Threads = 16;
  std::size_t MaxBodyBytes = 256 * 1024;
  int TimeoutSeconds = 10;
  std::function<void(const std::string&)> Log;
};

class MetaHttpServer {
 public:
  MetaHttpServer(MetaService& service, HttpServerOptions options);
  ~MetaHttpServer();
  // Binds and answers the port; throws std::runtime_error when it cannot.
  int Bind();
  // Serves until Stop.
  void Listen();
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Torvane::MetaServer
