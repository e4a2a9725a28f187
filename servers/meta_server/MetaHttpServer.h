#pragma once
// The meta server's HTTP front: POST /<call> to the service, GET
// /TorvaneApi/IsMaintenanceServer for the maintenance switch. TLS from a certificate and key
// file; plain HTTP only on a loopback address. Bodies are bounded, every exchange has
// time-outs, and the log names the call, the status and the time, never a body or a header.
//
// Connections are served without a thread of their own: a few network threads do the
// handshakes, reads and writes, and a request whose header and body are complete goes to one
// of `Threads` workers. An idle or slow connection therefore holds no worker, only its socket,
// and it is closed once it spends longer than the header time-out on a request header (idle
// between requests included). Each address holds at most `MaxConnectionsPerAddress`
// connections, the whole server `MaxConnections`.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Torvane::MetaServer {

class MetaService;

struct HttpServerOptions {
  std::string Host = "127.0.0.1";
  int Port = 0;  // 0: any free port
  std::optional<std::string> CertFile;
  std::optional<std::string> KeyFile;
  bool Maintenance = false;
  // Requests served at once (the workers running the service).
  std::size_t Threads = 16;
  std::size_t MaxBodyBytes = 256 * 1024;
  // Reading a body and writing a reply, each.
  int TimeoutSeconds = 10;
  // From a connection's start (its TLS handshake included) or its previous reply to a complete
  // request header.
  int HeaderTimeoutSeconds = 5;
  std::size_t MaxConnectionsPerAddress = 256;
  std::size_t MaxConnections = 8192;
  std::function<void(const std::string&)> Log;
};

class MetaHttpServer {
 public:
  MetaHttpServer(MetaService& service, HttpServerOptions options);
  ~MetaHttpServer();
  // Binds and answers the port; throws std::runtime_error when it cannot (a port in use
  // included: the socket is never shared with another process).
  int Bind();
  // Serves until Stop.
  void Listen();
  // Any thread (not a signal handler).
  void Stop();

  struct Impl;  // the connections reach it; defined in the source

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace Torvane::MetaServer
