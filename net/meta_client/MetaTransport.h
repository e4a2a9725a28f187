#pragma once
// The HTTP exchange of one meta call, and the maintenance question of the web host. Only the
// HTTP transport knows the HTTP library; the client above it sees a reply or a failure.
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace Torvane::Api {

struct HttpAnswer {
  int Status = 0;
  std::string Body;
  // The request id the server echoed (header X-Request-Id); empty when it echoed none.
  std::string RequestId;
};

// A failed exchange. Connection: unreachable, refused, broken, or no valid HTTP answer;
// Timeout: the server took longer than the time-out; Other: anything else (a body too large,
// a cancelled exchange).
class HttpExchangeError : public std::runtime_error {
 public:
  enum class Kind { Connection, Timeout, Other };
  HttpExchangeError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind GetKind() const { return kind_; }

 private:
  Kind kind_;
};

class IMetaTransport {
 public:
  virtual ~IMetaTransport() = default;
  // POSTs `body` (JSON) to base + path with the bearer token when it is not empty and the
  // header X-Request-Id; throws HttpExchangeError.
  virtual HttpAnswer Post(const std::string& path, const std::string& body, const std::string& token,
                          const std::string& requestId) = 0;
};

struct HttpOptions {
  std::chrono::milliseconds ConnectTimeout{5000};
  std::chrono::milliseconds ReadTimeout{15000};
  std::chrono::milliseconds WriteTimeout{15000};
  // Certificates to trust instead of the system's (a self-signed server for local use).
  std::optional<std::string> CaFile;
  // The largest reply body read; a longer one fails the exchange.
  std::size_t MaxBodyBytes = 8u << 20;
};

// The base address: "https://host[:port]/[path/]" with certificate and host-name checks, or
// "http://" to a loopback host only (127.0.0.1, ::1, localhost). Throws std::invalid_argument
// for any other form (no user information, ending in "/").
struct MetaBaseUrl {
  bool Tls = true;
  std::string Host;
  int Port = 443;
  std::string PathPrefix;  // "/" or "/api/"
  static MetaBaseUrl Parse(const std::string& url);
};

// One new HTTP client per call, released when the exchange ends.
class HttpMetaTransport : public IMetaTransport {
 public:
  HttpMetaTransport(const std::string& baseUrl, HttpOptions options = {});
  HttpAnswer Post(const std::string& path, const std::string& body, const std::string& token,
                  const std::string& requestId) override;

 private:
  MetaBaseUrl base_;
  HttpOptions options_;
};

// GET <webBaseUrl>TorvaneApi/IsMaintenanceServer (same address rules): the body read as a
// boolean (letter case and surrounding blanks ignored); any other body, a refused status or a
// failed exchange answers true.
bool IsMaintenanceServer(const std::string& webBaseUrl, HttpOptions options = {});
// The body rule alone: "true"/"false" in any case, blanks around ignored; nullopt otherwise.
std::optional<bool> ParseBooleanBody(const std::string& body);

}  // namespace Torvane::Api
