#pragma once
// The frames of one room-service connection. A frame is an 8-byte header and a body:
//   byte 0  kind (FrameKind)        byte 1  code (operation or event; 0 for the greetings)
//   byte 2  status (StatusApiCode of a reply or a greeting's answer; 0 otherwise)
//   byte 3  0                        bytes 4-7  body length, little-endian, at most MaxBody
// The body is the text of parameter 0 (empty: no parameter). The reader knows which side it
// reads for and accepts only the kinds, codes and statuses that side may receive: anything else
// is a fault of the stream, after which the connection is closed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Torvane::RoomWire {

enum class FrameKind : std::uint8_t {
  Hello = 1,       // client to server: the ticket that names the player
  Welcome = 2,     // server to client: the greeting's answer (status 0: accepted)
  Operation = 3,   // client to server
  Reply = 4,       // server to client, one per operation (or one per part)
  Event = 5,       // server to client
};

struct Frame {
  FrameKind Kind = FrameKind::Operation;
  std::uint8_t Code = 0;
  std::uint8_t Status = 0;
  std::string Body;
};

inline constexpr std::size_t kHeaderSize = 8;
// The largest body: long texts travel as parts well below it.
inline constexpr std::size_t kMaxBody = 256 * 1024;

// The bytes of a frame; std::length_error for a body above kMaxBody.
std::string EncodeFrame(const Frame& frame);

// Which side the reader serves: a server reads what clients send, a client what servers send.
enum class ReaderSide : std::uint8_t { Server, Client };

class FrameReader {
 public:
  explicit FrameReader(ReaderSide side, std::size_t maxBody = kMaxBody) : side_(side), maxBody_(maxBody) {}

  // Appends received bytes; bytes after a fault are ignored.
  void Feed(std::string_view bytes);
  // The next whole frame, none when more bytes are needed or after a fault.
  std::optional<Frame> Next();
  bool Failed() const { return !fault_.empty(); }
  const std::string& Fault() const { return fault_; }
  // Bytes held for frames not yet complete (at most a header and one body).
  std::size_t Buffered() const { return buffer_.size() - start_; }

 private:
  bool CheckHeader(const unsigned char* h, std::uint32_t length);

  ReaderSide side_;
  std::size_t maxBody_;
  std::string buffer_;
  std::size_t start_ = 0;
  std::string fault_;
};

}  // namespace Torvane::RoomWire
