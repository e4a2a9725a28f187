/*
 * Carries one client's TLS connection from handshake to close, turning received bytes into frames
 * for the hub and queued texts into writes. Start runs the handshake, then Read and OnBytes
 * alternate until the session closes or refuses a ticket. Replies, errors and events meet in
 * SendText, and Push and Write send them one at a time. Connection state is touched on the strand,
 * while the room pointer has its own mutex. Pending handlers hold a shared pointer, so the session
 * must already be owned by one when Start is called.
 */
#include <chrono>
#include <ctime>

#include "room_server/RoomServerDetail.h"

namespace Torvane::RoomServer {

using RoomWire::Frame;
using RoomWire::FrameKind;

Session::Session(asio::ip::tcp::socket socket, asio::ssl::context& tls, Hub& hub)
    : stream_(std::move(socket), tls),
      strand_(asio::make_strand(hub.Io().get_executor())),
      hub_(hub),
      helloTimer_(strand_) {}

void Session::Start() {
  auto self = shared_from_this();
  asio::dispatch(strand_, [self] {
    // A connection that does not greet within ten seconds is closed.
    self->helloTimer_.expires_after(std::chrono::seconds(10));
    self->helloTimer_.async_wait([self](const asio::error_code& ec) {
      // Cancelling cannot recall an expiry that is already queued, so greeted_ is checked as well
      // as the error.
      if (!ec && !self->greeted_) self->Close();
    });
    self->stream_.async_handshake(asio::ssl::stream_base::server,
                                  asio::bind_executor(self->strand_, [self](const asio::error_code& ec) {
                                    if (ec) return self->Close();
                                    self->Read();
                                  }));
  });
}

void Session::Read() {
  auto self = shared_from_this();
  stream_.async_read_some(asio::buffer(buffer_), asio::bind_executor(strand_, [self](const asio::error_code& ec, std::size_t n) {
                            if (ec) return self->Close();
                            self->OnBytes(n);
                          }));
}

void Session::OnBytes(std::size_t n) {
  // A read that completed before the close may still deliver its bytes here.
  if (closed_) return;
  reader_.Feed(std::string_view(buffer_.data(), n));
  while (auto frame = reader_.Next()) {
    if (frame->Kind == FrameKind::Hello) {
      if (greeted_) return Close();  // one greeting per connection
      const auto now = static_cast<std::int64_t>(std::time(nullptr));
      auto ticket = RoomWire::VerifyTicket(hub_.Options().TicketKey, frame->Body, now);
      if (!ticket) {
        SendText(FrameKind::Welcome, 0, 2, "", false);
        hub_.Log("refused a ticket");
        // The refusal is written first, then the connection ends; nothing more is read.
        closeWhenFlushed_ = true;
        // Returning without Read stops input. If the client never takes the refusal, the hello
        // timer, still running, closes the connection.
        return;
      }
      ticket_ = *ticket;
      greeted_ = true;
      helloTimer_.cancel();
      // Queued before OnGreeted, so the welcome precedes whatever the hub sends in that call.
      SendText(FrameKind::Welcome, 0, 0, "", false);
      hub_.OnGreeted(shared_from_this());
      continue;
    }
    if (!greeted_) return Close();  // nothing before the greeting
    hub_.OnOperation(shared_from_this(), std::move(*frame));
    // The handler may have closed the session; the remaining frames of this batch are then
    // dropped.
    if (closed_) return;
  }
  if (reader_.Failed()) {
    hub_.Log("closed a connection: " + reader_.Fault());
    return Close();
  }
  // The next read starts after the whole batch is handled, since both use buffer_.
  Read();
}

void Session::SendText(FrameKind kind, std::uint8_t code, std::uint8_t status, const std::string& text, bool inParts) {
  std::string bytes;
  // All parts go into one string and one Push, so a message from another thread cannot land
  // between them.
  if (inParts) {
    for (const auto& part : RoomWire::SplitStrData(text)) {
      bytes += RoomWire::EncodeFrame(Frame{kind, code, status, RoomWire::WriteRecord(part)});
    }
  } else {
    bytes = RoomWire::EncodeFrame(Frame{kind, code, status, text});
  }
  Push(std::move(bytes));
}

namespace {
thread_local const Session* answeringSession = nullptr;
thread_local std::int32_t answeringId = 0;
}  // namespace

// Scopes nest: if session A answers 7 and an inner scope sets B and 9, A's Id reads 0 inside and 7
// again afterwards.
Session::Answering::Answering(const Session* session, std::int32_t requestId)
    : previousSession_(answeringSession), previousId_(answeringId) {
  answeringSession = session;
  answeringId = requestId;
}

Session::Answering::~Answering() {
  answeringSession = previousSession_;
  answeringId = previousId_;
}

std::int32_t Session::Answering::IdFor(const Session* session) {
  return session != nullptr && session == answeringSession ? answeringId : 0;
}

void Session::Error(OperationCode code, ErrorApiCodeEnum error, const std::string& text, std::uint8_t status) {
  Wire::ApiErrorResponse body(error, text);
  body.Id = Answering::IdFor(this);
  SendText(FrameKind::Reply, static_cast<std::uint8_t>(code), status, RoomWire::WriteRecord(body), false);
}

void Session::Push(std::string bytes) {
  auto self = shared_from_this();
  asio::dispatch(strand_, [self, bytes = std::move(bytes)]() mutable {
    if (self->closed_) return;
    self->queued_ += bytes.size();
    // queued_ still counts the write in progress. With 60 MiB queued, a 5 MiB message closes the
    // connection; exactly 64 MiB is accepted.
    if (self->queued_ > kMaxQueued) {
      self->hub_.Log("closed a connection that does not read");
      return self->Close();
    }
    self->writes_.push_back(std::move(bytes));
    if (!self->writing_) self->Write();
  });
}

void Session::Write() {
  if (writes_.empty() || closed_) {
    writing_ = false;
    if (closeWhenFlushed_) Close();
    return;
  }
  writing_ = true;
  auto self = shared_from_this();
  // The front string must stay in place until the write completes; push_back on a deque does not
  // move it.
  asio::async_write(stream_, asio::buffer(writes_.front()),
                    asio::bind_executor(strand_, [self](const asio::error_code& ec, std::size_t) {
                      if (ec || self->closed_) return self->Close();
                      self->queued_ -= self->writes_.front().size();
                      self->writes_.pop_front();
                      self->Write();
                    }));
}

void Session::Close() {
  auto self = shared_from_this();
  asio::dispatch(strand_, [self] {
    // Failed reads, failed writes and the timer can all end here, yet OnClosed runs once.
    if (self->closed_) return;
    self->closed_ = true;
    self->helloTimer_.cancel();
    asio::error_code ignored;
    self->stream_.lowest_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    self->stream_.lowest_layer().close(ignored);
    // The queue stays until the session goes: a write in progress still refers to its front.
    self->hub_.OnClosed(self);
  });
}

std::shared_ptr<Room> Session::CurrentRoom() {
  std::lock_guard lock(roomMutex_);
  // Null when no room was set or the room is gone; the weak pointer avoids an ownership cycle with
  // the room's seats.
  return room_.lock();
}

void Session::SetRoom(const std::shared_ptr<Room>& room) {
  std::lock_guard lock(roomMutex_);
  room_ = room;
}

}  // namespace Torvane::RoomServer
