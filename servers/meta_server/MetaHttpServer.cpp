/*
 * Serves HTTP or HTTPS with asio: a few network threads move bytes, and a separate worker pool
 * runs the service calls. Accept admits a socket within the connection bounds and hands it to a
 * Connection, which loops through ReadHead, OnHead, Dispatch and Respond until an error, a timeout
 * or the end of keep-alive closes it. Each pending operation holds a shared pointer to its
 * Connection, so the object lives as long as something is under way, and its destructor gives its
 * place back. The owner calls Bind, then Listen, which blocks until Stop.
 */
#include "meta_server/MetaHttpServer.h"

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "meta_server/MetaHttpCalls.h"

namespace Torvane::MetaServer {

namespace {

using tcp = asio::ip::tcp;
constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
constexpr int kMaxRequestsPerConnection = 100;
constexpr std::size_t kNetworkThreads = 4;

bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

// The id is sent back in a reply header; allowing digits only keeps the client's text from adding
// header lines.
bool ValidRequestId(const std::string& id) {
  if (id.empty() || id.size() > 20) return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 503: return "Service Unavailable";
    // A status missing from the list is still sent with its own number, but with this phrase, so a
    // new status needs its own case.
    default: return "Internal Server Error";
  }
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trim(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  std::size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// Expects the text up to and including the blank line. The path is what stands between the first
// and the last space: "GET /x HTTP/1.1" has them at 3 and 6, which gives "/x". A line with fewer
// than two spaces is refused.
bool ParseHead(const std::string& text, HttpHead& head) {
  std::size_t lineEnd = text.find("\r\n");
  if (lineEnd == std::string::npos) return false;
  const std::string line = text.substr(0, lineEnd);
  std::size_t a = line.find(' '), b = line.rfind(' ');
  if (a == std::string::npos || b == a) return false;
  head.Method = line.substr(0, a);
  head.Path = line.substr(a + 1, b - a - 1);
  head.Version = line.substr(b + 1);
  if (head.Version != "HTTP/1.1" && head.Version != "HTTP/1.0") return false;
  std::size_t at = lineEnd + 2;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos || end == at) break;
    std::string field = text.substr(at, end - at);
    std::size_t colon = field.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    // Names are lowered here because HttpHead::Get compares them exactly.
    head.Headers[Lower(field.substr(0, colon))] = Trim(field.substr(colon + 1));
    at = end + 2;
  }
  return true;
}

}  // namespace

struct MetaHttpServer::Impl {
  MetaService& service;
  HttpServerOptions options;
  // Guards perAddress and open. All three are declared before io and so outlive it: destroying io
  // drops its pending handlers, and with them connections whose destructors call Release.
  std::mutex mutex;
  std::map<asio::ip::address, std::size_t> perAddress;
  std::size_t open = 0;
  asio::io_context io;
  // Empty means plain HTTP; Accept picks the stream type by it.
  std::optional<asio::ssl::context> tls;
  tcp::acceptor acceptor{io};
  asio::thread_pool workers;
  std::vector<std::thread> network;
  int port = 0;

  // The pool is sized from the member, since the parameter has been moved from by then; options
  // must therefore stay declared before workers.
  Impl(MetaService& s, HttpServerOptions o) : service(s), options(std::move(o)), workers(options.Threads) {}

  // Admits a new connection of `address`, or refuses it past the bounds.
  bool Admit(const asio::ip::address& address) {
    std::lock_guard lock(mutex);
    std::size_t& count = perAddress[address];
    if (count >= options.MaxConnectionsPerAddress || open >= options.MaxConnections) {
      // The lookup above may just have made this entry; without the erase, refused addresses would
      // pile up in the map.
      if (count == 0) perAddress.erase(address);
      return false;
    }
    ++count;
    ++open;
    return true;
  }
  // Undoes one successful Admit; the entry goes with the address's last connection.
  void Release(const asio::ip::address& address) {
    std::lock_guard lock(mutex);
    auto found = perAddress.find(address);
    if (found != perAddress.end() && --found->second == 0) perAddress.erase(found);
    --open;
  }

  void Accept();
};

namespace {

template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  template <class... Args>
  Connection(MetaHttpServer::Impl& impl, asio::ip::address address, Args&&... args)
      : impl_(impl), address_(address), stream_(std::forward<Args>(args)...), timer_(stream_.get_executor()),
        buffer_(kMaxHeaderBytes) {}
  // The only call of Release, so each admitted connection gives back exactly one place, however it
  // ends.
  ~Connection() { impl_.Release(address_); }

  void Start() {
    // This one time limit covers the TLS handshake and the first request head together.
    Arm(impl_.options.HeaderTimeoutSeconds);
    if constexpr (std::is_same_v<Stream, tcp::socket>) {
      ReadHead();
    } else {
      stream_.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](const asio::error_code& ec) {
        if (ec) return self->Close();
        self->ReadHead();
      });
    }
  }

 private:
  // Closes the connection when `seconds` pass before the next Arm or Disarm.
  void Arm(int seconds) {
    timer_.expires_after(std::chrono::seconds(seconds));
    // The timer holds only a weak pointer, so waiting does not keep a finished connection alive.
    // Arming again cancels the earlier wait, which then arrives with an error and is ignored.
    timer_.async_wait([weak = this->weak_from_this()](const asio::error_code& ec) {
      if (ec) return;
      if (auto self = weak.lock()) self->Close();
    });
  }
  void Disarm() { timer_.cancel(); }

  // May run more than once, so errors of a socket already closed are ignored. Closing makes a
  // pending read or write complete with an error, which lets go of its shared pointer.
  void Close() {
    asio::error_code ignored;
    stream_.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.lowest_layer().close(ignored);
    timer_.cancel();
  }

  void ReadHead() {
    asio::async_read_until(stream_, buffer_, "\r\n\r\n",
                           [self = this->shared_from_this()](const asio::error_code& ec, std::size_t size) {
                             if (ec) return self->Close();  // closed, timed out, or a header past the bound
                             self->OnHead(size);
                           });
  }

  void OnHead(std::size_t size) {
    // The read may have fetched more than the head. Only the first size bytes are taken; the rest,
    // the start of a body or the next request, stays in buffer_.
    std::string text(asio::buffers_begin(buffer_.data()), asio::buffers_begin(buffer_.data()) + static_cast<std::ptrdiff_t>(size));
    buffer_.consume(size);
    head_ = HttpHead{};
    if (!ParseHead(text, head_)) return Respond(HttpErrorReply(400, 7, "unreadable request"));
    // The 100th request counted here gets its reply and then the connection closes, since 100 <
    // 100 is false. HTTP/1.0 closes after each reply.
    keepAlive_ = head_.Version == "HTTP/1.1" && Lower(head_.Get("connection")) != "close" &&
                 ++served_ < kMaxRequestsPerConnection;
    // Compressed bodies are refused before they are read: their unpacked size is not bounded.
    const std::string encoding = head_.Get("content-encoding");
    if (!encoding.empty() && Lower(encoding) != "identity")
      return Respond(HttpErrorReply(415, 7, "compressed bodies are not served"));
    if (!head_.Get("transfer-encoding").empty()) return Respond(HttpErrorReply(411, 7, "a body needs its length"));
    std::size_t length = 0;
    const std::string lengthText = head_.Get("content-length");
    if (!lengthText.empty()) {
      // Twelve digits at most keep stoull from overflowing, and the digit test keeps it from
      // throwing.
      if (lengthText.size() > 12 || lengthText.find_first_not_of("0123456789") != std::string::npos)
        return Respond(HttpErrorReply(400, 7, "unreadable length"));
      length = static_cast<std::size_t>(std::stoull(lengthText));
    }
    // Tested before body_ is sized, so a request cannot make the server reserve more than the
    // bound.
    if (length > impl_.options.MaxBodyBytes) return Respond(HttpErrorReply(413, 7, "request too large"));
    body_.assign(length, '\0');
    // With a length of 500 and 200 bytes buffered, 200 are copied and 300 are read from the
    // stream; with 800 buffered, 500 are copied and 300 stay for the next request.
    const std::size_t buffered = std::min(length, buffer_.size());
    asio::buffer_copy(asio::buffer(body_.data(), buffered), buffer_.data());
    buffer_.consume(buffered);
    if (buffered == length) return Dispatch();
    Arm(impl_.options.TimeoutSeconds);
    asio::async_read(stream_, asio::buffer(body_.data() + buffered, length - buffered),
                     [self = this->shared_from_this()](const asio::error_code& ec, std::size_t) {
                       if (ec) return self->Close();
                       self->Dispatch();
                     });
  }

  // The request is complete: a worker serves it, the reply comes back to this connection.
  void Dispatch() {
    // No time limit runs while the service works, so a slow call is not cut off.
    Disarm();
    asio::post(impl_.workers, [self = this->shared_from_this()] {
      HttpReply reply = ServeHttpRequest(self->impl_.service, self->impl_.options, self->head_, self->body_);
      // The reply goes back through the stream's executor, because the socket and the timer belong
      // to the network side. Until then no read is pending, so the worker has head_ and body_ to
      // itself.
      asio::post(self->stream_.get_executor(), [self, reply = std::move(reply)]() mutable { self->Respond(std::move(reply)); });
    });
  }

  void Respond(HttpReply reply) {
    // Errors found in OnHead may leave an unread body on the connection, which would be taken for
    // the next request head; such replies ask for the close.
    if (reply.Close) keepAlive_ = false;
    out_ = "HTTP/1.1 " + std::to_string(reply.Status) + " " + Reason(reply.Status) + "\r\n";
    out_ += "Content-Type: " + reply.ContentType + "\r\n";
    out_ += "Content-Length: " + std::to_string(reply.Body.size()) + "\r\n";
    const std::string id = head_.Get("x-request-id");
    if (ValidRequestId(id)) out_ += "X-Request-Id: " + id + "\r\n";
    out_ += keepAlive_ ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    out_ += reply.Body;
    Arm(impl_.options.TimeoutSeconds);
    // The buffer refers to out_ without copying it, so out_ must stay unchanged until this write
    // completes.
    asio::async_write(stream_, asio::buffer(out_), [self = this->shared_from_this()](const asio::error_code& ec, std::size_t) {
      if (ec || !self->keepAlive_) return self->Close();
      self->Arm(self->impl_.options.HeaderTimeoutSeconds);
      self->ReadHead();
    });
  }

  MetaHttpServer::Impl& impl_;
  // Kept because Release needs it after the socket is closed, when the peer can no longer be
  // asked.
  asio::ip::address address_;
  // Must stay declared before timer_, which is built from this stream's executor.
  Stream stream_;
  asio::steady_timer timer_;
  // Its size limit makes a head beyond kMaxHeaderBytes fail the read. Bodies may be larger, since
  // their remainder is read straight into body_.
  asio::streambuf buffer_;
  HttpHead head_;
  std::string body_;
  std::string out_;
  bool keepAlive_ = false;
  int served_ = 0;
};

}  // namespace

void MetaHttpServer::Impl::Accept() {
  // Each socket gets its own strand, so the handlers of one connection do not overlap although
  // several threads run io.
  acceptor.async_accept(asio::make_strand(io), [this](const asio::error_code& ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
    if (!ec) {
      asio::error_code peerError;
      auto peer = socket.remote_endpoint(peerError);
      if (!peerError && Admit(peer.address())) {
        socket.set_option(tcp::no_delay(true), peerError);
        if (tls) {
          std::make_shared<Connection<asio::ssl::stream<tcp::socket>>>(*this, peer.address(), std::move(socket), *tls)->Start();
        } else {
          std::make_shared<Connection<tcp::socket>>(*this, peer.address(), std::move(socket))->Start();
        }
      }
      // A refused or vanished connection closes with the socket here.
    }
    // Asks for the next connection also after a refusal or a failed accept; without this the
    // server would stop accepting.
    Accept();
  });
}

MetaHttpServer::MetaHttpServer(MetaService& service, HttpServerOptions options) {
  // Tested before Impl is made, because Impl starts the worker pool. The log gets an empty
  // function for a similar reason: it is called without a test.
  if (options.Threads == 0) throw std::runtime_error("the server needs at least one worker thread");
  if (!options.Log) options.Log = [](const std::string&) {};
  impl_ = std::make_unique<Impl>(service, std::move(options));
  // The parameter has been moved from, so the options are read from impl_ from here on.
  auto& o = impl_->options;
  if (o.CertFile && o.KeyFile) {
    impl_->tls.emplace(asio::ssl::context::tls_server);
    auto& tls = *impl_->tls;
    // Leaves TLS 1.2 and later.
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 | asio::ssl::context::no_sslv3 |
                    asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    asio::error_code ec;
    tls.use_certificate_chain_file(*o.CertFile, ec);
    if (!ec) tls.use_private_key_file(*o.KeyFile, asio::ssl::context::pem, ec);
    if (ec) throw std::runtime_error("cannot read the certificate or its key");
  } else if (!IsLoopback(o.Host)) {
    throw std::runtime_error("plain HTTP is served on a loopback address only: give --cert and --key");
  }
}

MetaHttpServer::~MetaHttpServer() {
  Stop();
  for (auto& thread : impl_->network)
    if (thread.joinable()) thread.join();
  // Waits for calls already given to the workers; they use the service, which must therefore
  // outlive this object.
  impl_->workers.join();
}

int MetaHttpServer::Bind() {
  auto& o = impl_->options;
  asio::error_code ec;
  // Only numeric addresses are understood, as no name is looked up; "localhost" is mapped by hand
  // to the IPv4 loopback.
  const asio::ip::address address = asio::ip::make_address(o.Host == "localhost" ? "127.0.0.1" : o.Host, ec);
  if (ec) throw std::runtime_error("cannot listen on " + o.Host + ": not an address");
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(o.Port));
  auto& acceptor = impl_->acceptor;
  acceptor.open(endpoint.protocol(), ec);
  // Only past connections' waiting states are reused, never a port another socket listens on.
  if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(1024, ec);
  if (ec) throw std::runtime_error("cannot listen on " + o.Host + ":" + std::to_string(o.Port) + ": " + ec.message());
  // Asked from the socket, because with port 0 the system picks a free one.
  impl_->port = acceptor.local_endpoint().port();
  return impl_->port;
}

// Needs a successful Bind first. The calling thread is one of the four that run io, so the loop
// starts only three more.
void MetaHttpServer::Listen() {
  asio::post(impl_->acceptor.get_executor(), [impl = impl_.get()] { impl->Accept(); });
  // Keeps io running even at moments when no operation is pending.
  auto work = asio::make_work_guard(impl_->io);
  for (std::size_t i = 1; i < kNetworkThreads; ++i) impl_->network.emplace_back([impl = impl_.get()] { impl->io.run(); });
  impl_->io.run();
  for (auto& thread : impl_->network)
    if (thread.joinable()) thread.join();
  impl_->network.clear();
}

// Only tells io to stop: handlers not yet run are left, and Listen returns once its threads are
// done. Since io is never restarted, a Listen after Stop returns without serving.
void MetaHttpServer::Stop() { impl_->io.stop(); }

}  // namespace Torvane::MetaServer
