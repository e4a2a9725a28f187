#pragma once
// The HTTP front's side that reaches the service: a complete request's route (POST /<call> to
// the service, GET /TorvaneApi/IsMaintenanceServer to the maintenance switch), its reply and
// its log line. Apart from the connections (MetaHttpServer.cpp), so that the service's headers
// and the network library's are not compiled together.
#include <map>
#include <optional>
#include <string>

#include "meta_server/MetaHttpServer.h"

namespace Torvane::MetaServer {

class MetaService;

// A request line and its headers (names in lower case).
struct HttpHead {
  std::string Method, Path, Version;
  std::map<std::string, std::string> Headers;
  std::string Get(const std::string& name) const {
    auto found = Headers.find(name);
    return found == Headers.end() ? std::string() : found->second;
  }
};

struct HttpReply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json; charset=utf-8";
  bool Close = false;
};

// An error of the HTTP front in the service's error body; the connection closes after it.
HttpReply HttpErrorReply(int status, int code, const std::string& text);

// The call a path names: "/" and 1-64 ASCII letters; none for any other path.
std::optional<std::string> HttpCallName(const std::string& path);

// The reply to a complete request. Runs on a worker.
HttpReply ServeHttpRequest(MetaService& service, const HttpServerOptions& options, const HttpHead& head,
                           const std::string& body);

}  // namespace Torvane::MetaServer
