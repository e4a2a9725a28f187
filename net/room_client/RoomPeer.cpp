/*
 * Runs a TLS connection on its own network thread and hands what arrives to the caller's thread
 * through a queue under a mutex. The caller's Connect, Disconnect and Send post work to that
 * thread, where Open resolves, connects, shakes hands and sends the ticket, and Read then cuts the
 * bytes into frames. Until the server's Welcome marks the link up, Send refuses data. Failures end
 * in Close, which queues the disconnect status, and Service passes queued items to the listener.
 */
#include "room_client/RoomPeer.h"

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace Torvane::RoomClient {

using RoomWire::Frame;
using RoomWire::FrameKind;

namespace {

// One TLS connection; all its work runs on the peer's network thread.
struct Link : std::enable_shared_from_this<Link> {
  using Stream = asio::ssl::stream<asio::ip::tcp::socket>;
  Link(asio::io_context& io, asio::ssl::context& tls) : stream(io, tls), resolver(io), timer(io) {}
  Stream stream;
  asio::ip::tcp::resolver resolver;
  asio::steady_timer timer;
  RoomWire::FrameReader reader{RoomWire::ReaderSide::Client};
  std::array<char, 16 * 1024> buffer{};
  std::deque<std::string> writes;
  bool writing = false;
  bool up = false;       // greeted and accepted
  bool ended = false;    // its one final status was queued
};

}  // namespace

// link_ and the Link it points to are used on the network thread; the caller's thread learns about
// them through the atomic up_ and the queue under mutex_. Handlers hold a shared pointer to this
// object, so it outlives pending work.
class RoomPeer::Impl : public std::enable_shared_from_this<Impl> {
 public:
  explicit Impl(RoomPeerOptions options) : options_(std::move(options)), tls_(asio::ssl::context::tls_client) {
    tls_.set_verify_mode(asio::ssl::verify_peer);
    if (options_.CaFile.empty()) {
      tls_.set_default_verify_paths();
    } else {
      tls_.load_verify_file(options_.CaFile);
    }
    // Started last, so a throw while loading certificates leaves no running thread behind.
    // Capturing plain this is enough because Shutdown joins the thread.
    thread_ = std::thread([this] { io_.run(); });
  }
  // Closes the connection and lets the network thread finish every pending handler, so that
  // none keeps this object alive after the peer is gone.
  void Shutdown() {
    asio::post(io_, [self = shared_from_this()] {
      if (self->link_) self->Close(self->link_, false);
    });
    // Released after the close is posted: without the guard, run returns once no work is left, and
    // the join waits for exactly that.
    work_.reset();
    if (thread_.joinable()) thread_.join();
  }

  using Item = std::variant<int, Frame>;

  bool Connect(const std::string& address) {
    const auto colon = address.rfind(':');
    // Splits at the last colon: "host:4530" gives "host" and "4530", while "host", ":4530" and
    // "host:" are refused. The port text is not checked here; one that fails to resolve ends in
    // StatusDisconnect.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= address.size()) return false;
    const std::string host = address.substr(0, colon);
    const std::string port = address.substr(colon + 1);
    const std::string ticket = options_.Ticket ? options_.Ticket() : std::string();
    asio::post(io_, [self = shared_from_this(), host, port, ticket] { self->Open(host, port, ticket); });
    return true;
  }

  void Disconnect() {
    asio::post(io_, [self = shared_from_this()] {
      if (self->link_) self->Close(self->link_, true);
    });
  }

  bool Send(std::string bytes) {
    if (!up_.load()) return false;
    asio::post(io_, [self = shared_from_this(), bytes = std::move(bytes)]() mutable {
      auto link = self->link_;
      // The connection may have ended since up_ was read on the caller's thread. Its bytes are
      // then dropped, although Send has already returned true.
      if (!link || !link->up) return;
      link->writes.push_back(std::move(bytes));
      if (!link->writing) self->Write(link);
    });
    return true;
  }

  bool IsUp() const { return up_.load(); }

  std::deque<Item> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(queue_, {});
  }

 private:
  void Queue(Item item) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(item));
  }

  void Open(const std::string& host, const std::string& port, const std::string& ticket) {
    if (link_) Close(link_, true);
    auto link = std::make_shared<Link>(io_, tls_);
    link_ = link;
    SSL_set_tlsext_host_name(link->stream.native_handle(), host.c_str());
    link->stream.set_verify_callback(asio::ssl::host_name_verification(host));
    link->timer.expires_after(std::chrono::seconds(options_.ConnectTimeoutSeconds));
    // One deadline covers the whole attempt, from resolving to Welcome. The up test is for a timer
    // that expired just before Welcome, when cancel comes too late to stop its handler.
    link->timer.async_wait([self = shared_from_this(), link](const asio::error_code& ec) {
      if (!ec && !link->up) self->Close(link, true);
    });
    link->resolver.async_resolve(host, port, [self = shared_from_this(), link, ticket](const asio::error_code& ec, auto results) {
      if (ec) return self->Close(link, true);
      asio::async_connect(link->stream.lowest_layer(), results, [self, link, ticket](const asio::error_code& ec2, const auto&) {
        if (ec2) return self->Close(link, true);
        asio::error_code ignored;
        link->stream.lowest_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
        link->stream.async_handshake(asio::ssl::stream_base::client, [self, link, ticket](const asio::error_code& ec3) {
          if (ec3) return self->Close(link, true);
          link->writes.push_back(RoomWire::EncodeFrame(Frame{FrameKind::Hello, 0, 0, ticket}));
          self->Write(link);
          self->Read(link);
        });
      });
    });
  }

  void Read(const std::shared_ptr<Link>& link) {
    link->stream.async_read_some(asio::buffer(link->buffer), [self = shared_from_this(), link](const asio::error_code& ec, std::size_t n) {
      if (ec) return self->Close(link, true);
      link->reader.Feed(std::string_view(link->buffer.data(), n));
      while (auto frame = link->reader.Next()) {
        if (frame->Kind == FrameKind::Welcome) {
          if (link->up || frame->Status != 0) return self->Close(link, true);
          link->up = true;
          link->timer.cancel();
          if (self->link_ == link) self->up_ = true;
          self->Queue(RoomPeer::StatusConnect);
          continue;
        }
        if (!link->up) return self->Close(link, true);
        self->Queue(std::move(*frame));
      }
      // Next returns nothing both for an incomplete frame and for a fault, so the two are told
      // apart here. Good frames ahead of the fault are already queued.
      if (link->reader.Failed()) return self->Close(link, true);
      self->Read(link);
    });
  }

  void Write(const std::shared_ptr<Link>& link) {
    if (link->writes.empty() || link->ended) {
      link->writing = false;
      return;
    }
    // Asio forbids overlapping async_write calls on one stream, so this flag keeps Send from
    // starting a second. The front string stays in the deque until its write completes because the
    // buffer merely points at it; push_back does not move it.
    link->writing = true;
    asio::async_write(link->stream, asio::buffer(link->writes.front()), [self = shared_from_this(), link](const asio::error_code& ec, std::size_t) {
      if (ec) return self->Close(link, true);
      link->writes.pop_front();
      self->Write(link);
    });
  }

  void Close(const std::shared_ptr<Link>& link, bool report) {
    if (link->ended) return;
    link->ended = true;
    link->timer.cancel();
    asio::error_code ignored;
    link->resolver.cancel();
    link->stream.lowest_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    link->stream.lowest_layer().close(ignored);
    // A late handler of a replaced link must not clear its successor. Some callers pass link_
    // itself by reference, so link may be empty after the reset and must not be used below it.
    if (link_ == link) {
      link_.reset();
      up_ = false;
    }
    if (report) Queue(RoomPeer::StatusDisconnect);
  }

  RoomPeerOptions options_;
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
  asio::ssl::context tls_;
  std::shared_ptr<Link> link_;
  std::atomic<bool> up_{false};
  std::mutex mutex_;
  std::deque<Item> queue_;
  std::thread thread_;
};

RoomPeer::RoomPeer(IRoomPeerListener& listener, RoomPeerOptions options)
    : impl_(std::make_shared<Impl>(std::move(options))), listener_(listener) {}

RoomPeer::~RoomPeer() { impl_->Shutdown(); }

bool RoomPeer::Connect(const std::string& address) { return impl_->Connect(address); }
void RoomPeer::Disconnect() { impl_->Disconnect(); }
bool RoomPeer::SendOperation(std::uint8_t code, const std::string& body) {
  // EncodeFrame throws above this limit, so an oversized body gives false, the same answer as when
  // no connection is up.
  if (body.size() > RoomWire::kMaxBody) return false;
  return impl_->Send(RoomWire::EncodeFrame(Frame{FrameKind::Operation, code, 0, body}));
}
bool RoomPeer::SendRaw(std::string bytes) { return impl_->Send(std::move(bytes)); }
bool RoomPeer::IsUp() const { return impl_->IsUp(); }

void RoomPeer::Service() {
  // The whole queue is taken and the lock released before callbacks run, so a listener may call
  // Connect or SendOperation from them. Items arriving meanwhile wait for the next Service.
  for (auto& item : impl_->Take()) {
    if (const int* status = std::get_if<int>(&item)) {
      listener_.OnStatusChanged(*status);
    } else {
      const Frame& frame = std::get<Frame>(item);
      if (frame.Kind == FrameKind::Event) {
        listener_.OnEvent(frame);
      } else {
        listener_.OnOperationResponse(frame);
      }
    }
  }
}

}  // namespace Torvane::RoomClient
