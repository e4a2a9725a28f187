/*
 * Turns a complete HTTP request into a reply: ServeHttpRequest answers the maintenance question
 * itself, takes the call name from the path of a POST and passes the rest to MetaService::Handle.
 * Whatever standard exception the service throws ends here as a 500 reply, so it does not reach
 * the worker that runs the call.
 */
#include "meta_server/MetaHttpCalls.h"

#include <chrono>
#include <exception>

#include "meta_server/MetaService.h"

namespace Torvane::MetaServer {

// The text goes into the JSON as it is, so it must hold no quotes, backslashes or control
// characters.
HttpReply HttpErrorReply(int status, int code, const std::string& text) {
  return HttpReply{status, "{\"Error\":true,\"Code\":" + std::to_string(code) + ",\"Data\":\"" + text + "\"}",
                   "application/json", true};
}

std::optional<std::string> HttpCallName(const std::string& path) {
  if (path.size() < 2 || path.size() > 65 || path[0] != '/') return std::nullopt;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const char c = path[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  }
  return path.substr(1);
}

HttpReply ServeHttpRequest(MetaService& service, const HttpServerOptions& options, const HttpHead& head,
                           const std::string& body) {
  const std::string path = head.Path.substr(0, head.Path.find('?'));
  if (head.Method == "GET" && path == "/TorvaneApi/IsMaintenanceServer")
    return HttpReply{200, options.Maintenance ? "true" : "false", "text/plain", false};
  // Any other method gives no call name and so ends in the 404 below.
  const std::optional<std::string> call = head.Method == "POST" ? HttpCallName(path) : std::nullopt;
  if (!call) return HttpReply{404, "", "text/plain", false};
  const std::string& name = *call;
  auto started = std::chrono::steady_clock::now();
  HttpReply reply;
  try {
    ServiceReply served = options.Maintenance ? ServiceReply{503, "{\"Error\":true,\"Code\":9,\"Data\":\"maintenance\"}"}
                                              : service.Handle(name, head.Get("authorization"), body);
    reply.Status = served.Status;
    reply.Body = std::move(served.Body);
  } catch (const std::exception& e) {
    // The cause goes to the log only; the client gets a fixed text.
    options.Log("failure in " + path + ": " + e.what());
    reply = HttpErrorReply(500, 1, "server error");
    // The request was read in full, so the connection can carry the next one, unlike after the
    // front's own errors.
    reply.Close = false;
  }
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
  options.Log(name + " " + std::to_string(reply.Status) + " " + std::to_string(micros) + "us");
  return reply;
}

}  // namespace Torvane::MetaServer
