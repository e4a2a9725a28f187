/*
 * Puts an HTTP or HTTPS listener in front of MetaService and turns each accepted POST into one
 * Handle call. The constructor picks the kind of server and installs the limits, handlers and
 * routes; Bind then opens the port, Listen serves and Stop ends it. Maintenance mode is answered
 * here with 503, before the service is reached. Exceptions the service lets through end in the
 * exception handler, which logs the cause and sends a fixed 500 body.
 */
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include "meta_server/MetaHttpServer.h"

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

namespace Torvane::MetaServer {

namespace {
bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

// The HTTP library listens with a queue of 5 pending connections, so that a burst of clients
// (each call is a new connection) waits for the kernel's one-second retry. Listening again on
// the same socket only enlarges its queue; the socket is found as this process's listening
// socket on the bound port.
void EnlargeListenQueue(int port) {
  // Descriptors 0 to 2 are the standard streams. For a number that is not open or not a socket
  // getsockopt fails, and the loop moves on.
  for (int fd = 3; fd < 4096; ++fd) {
    int listening = 0;
    socklen_t size = sizeof listening;
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
    // The port is stored in network byte order, hence ntohs; -1, for other address families,
    // matches no bound port.
    int bound = address.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port)
                : address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                                                : -1;
    if (bound == port) listen(fd, 1024);
  }
}

// One to 20 decimal digits, enough for the largest unsigned 64-bit number. The id is echoed in a
// response header, so one with any other character is left out of the reply.
bool ValidRequestId(const std::string& id) {
  if (id.empty() || id.size() > 20) return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

struct MetaHttpServer::Impl {
  MetaService& service;
  HttpServerOptions options;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
};

MetaHttpServer::MetaHttpServer(MetaService& service, HttpServerOptions options)
    : impl_(std::make_unique<Impl>(Impl{service, std::move(options), nullptr, 0})) {
  auto& o = impl_->options;
  // An empty std::function throws when called, and the handlers below call Log without testing it.
  if (!o.Log) o.Log = [](const std::string&) {};
  // TLS needs both files; with just one of them the server falls under the plain HTTP rule below.
  if (o.CertFile && o.KeyFile) {
    auto ssl = std::make_unique<httplib::SSLServer>(o.CertFile->c_str(), o.KeyFile->c_str());
    if (!ssl->is_valid()) throw std::runtime_error("cannot read the certificate or its key");
    impl_->server = std::move(ssl);
  } else {
    if (!IsLoopback(o.Host)) throw std::runtime_error("plain HTTP is served on a loopback address only: give --cert and --key");
    impl_->server = std::make_unique<httplib::Server>();
  }
  auto& server = *impl_->server;
  std::size_t threads = o.Threads;
  // The library owns the pool it gets here and asks for it when listening starts, after the
  // constructor has returned, so the count is captured by value.
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server.set_payload_max_length(o.MaxBodyBytes);
  server.set_read_timeout(o.TimeoutSeconds, 0);
  server.set_write_timeout(o.TimeoutSeconds, 0);
  server.set_keep_alive_max_count(100);
  server.set_exception_handler([log = o.Log](const httplib::Request& request, httplib::Response& response, std::exception_ptr failure) {
    std::string what = "unknown";
    try {
      // Rethrowing is how the text is reached from an exception_ptr; what does not derive from
      // std::exception is logged as "unknown".
      if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    log("failure in " + request.path + ": " + what);
    response.status = 500;
    response.set_content("{\"Error\":true,\"Code\":1,\"Data\":\"server error\"}", "application/json");
  });
  // Compressed bodies are refused before they are read: their unpacked size is not bounded.
  server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (request.has_header("Content-Encoding") && request.get_header_value("Content-Encoding") != "identity") {
      response.status = 415;
      // The body stays unread, so the connection cannot carry a further request.
      response.set_header("Connection", "close");
      response.set_content("{\"Error\":true,\"Code\":7,\"Data\":\"compressed bodies are not served\"}", "application/json");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // The routes keep a pointer to Impl, which lives on the heap and owns the server, so it stays
  // valid as long as they do.
  Impl* impl = impl_.get();
  server.Get("/TorvaneApi/IsMaintenanceServer", [impl](const httplib::Request&, httplib::Response& response) {
    response.set_content(impl->options.Maintenance ? "true" : "false", "text/plain");
  });
  // The pattern has to match the whole path: /Login gives the call name Login, while a digit or a
  // second slash finds no route here.
  server.Post(R"(/([A-Za-z]{1,64}))", [impl](const httplib::Request& request, httplib::Response& response) {
    auto started = std::chrono::steady_clock::now();
    std::string path = request.matches[1];
    ServiceReply reply;
    if (impl->options.Maintenance) {
      reply = {503, "{\"Error\":true,\"Code\":9,\"Data\":\"maintenance\"}"};
    } else {
      reply = impl->service.Handle(path, request.get_header_value("Authorization"), request.body);
    }
    std::string id = request.get_header_value("X-Request-Id");
    if (ValidRequestId(id)) response.set_header("X-Request-Id", id);
    response.status = reply.Status;
    response.set_content(reply.Body, "application/json; charset=utf-8");
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    impl->options.Log(path + " " + std::to_string(reply.Status) + " " + std::to_string(micros) + "us");
  });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
MetaHttpServer::~MetaHttpServer() = default;

int MetaHttpServer::Bind() {
  auto& o = impl_->options;
  if (o.Port == 0) {
    impl_->port = impl_->server->bind_to_any_port(o.Host.c_str());
  } else {
    // bind_to_port answers a bool; mapping it to the port or -1 lets the one test below cover both
    // ways of binding.
    impl_->port = impl_->server->bind_to_port(o.Host.c_str(), o.Port) ? o.Port : -1;
  }
  if (impl_->port <= 0) throw std::runtime_error("cannot listen on " + o.Host + ":" + std::to_string(o.Port));
  EnlargeListenQueue(impl_->port);
  return impl_->port;
}

// Blocks the calling thread, and needs a successful Bind first.
void MetaHttpServer::Listen() { impl_->server->listen_after_bind(); }

void MetaHttpServer::Stop() { impl_->server->stop(); }

}  // namespace Torvane::MetaServer
