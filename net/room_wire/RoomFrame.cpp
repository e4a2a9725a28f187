/*
 * Packs frames into bytes and cuts a received byte stream back into frames. A frame is an
 * eight-byte header (kind, code, status, a zero byte, then the body length) followed by the body.
 * The reader is fed pieces of any size and then asked for frames until it returns none. A bad
 * header records a fault, which callers must check for, since Next also returns none when bytes
 * are still to come.
 */
#include "room_wire/RoomFrame.h"

#include <stdexcept>

#include "room_wire/RoomCodes.h"

namespace Torvane::RoomWire {

namespace Codes = Commons::ServerEntity::ServerEnums;

std::string EncodeFrame(const Frame& frame) {
  if (frame.Body.size() > kMaxBody) throw std::length_error("frame body above the limit");
  std::string out;
  out.reserve(kHeaderSize + frame.Body.size());
  out.push_back(static_cast<char>(frame.Kind));
  out.push_back(static_cast<char>(frame.Code));
  out.push_back(static_cast<char>(frame.Status));
  out.push_back('\0');
  const auto n = static_cast<std::uint32_t>(frame.Body.size());
  // Lowest byte first: a body of 300 bytes (0x12C) is announced as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  out += frame.Body;
  return out;
}

void FrameReader::Feed(std::string_view bytes) {
  if (Failed()) return;
  // Consumed bytes are dropped before the buffer grows, so it never holds more than the frames
  // still incomplete plus what was just fed.
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

// Refusals use the comma operator: the text goes into fault_, then false is returned. Direction
// counts too: a client refuses Hello and Operation, a server refuses Welcome, Reply and Event.
bool FrameReader::CheckHeader(const unsigned char* h, std::uint32_t length) {
  const auto kind = h[0];
  const auto code = h[1];
  const auto status = h[2];
  if (h[3] != 0) return fault_ = "reserved header byte set", false;
  // Without this bound a header could announce a body of almost 4 GiB, and Next would wait while
  // the buffer grew towards it.
  if (length > maxBody_) return fault_ = "frame body of " + std::to_string(length) + " bytes above the limit", false;
  const bool server = side_ == ReaderSide::Server;
  switch (kind) {
    case static_cast<std::uint8_t>(FrameKind::Hello):
      if (!server) return fault_ = "greeting sent to a client", false;
      if (code != 0 || status != 0) return fault_ = "greeting with a code or status", false;
      return true;
    case static_cast<std::uint8_t>(FrameKind::Welcome):
      if (server) return fault_ = "greeting answer sent to a server", false;
      if (code != 0 || !CommonsEntity::NetworkCommunication::ToStatusApiCode(status)) {
        return fault_ = "greeting answer with a code or an unknown status", false;
      }
      return true;
    case static_cast<std::uint8_t>(FrameKind::Operation):
      if (!server) return fault_ = "operation sent to a client", false;
      if (!Codes::ToOperationCode(code)) return fault_ = "unknown operation code " + std::to_string(code), false;
      if (status != 0) return fault_ = "operation with a status", false;
      return true;
    case static_cast<std::uint8_t>(FrameKind::Reply):
      if (server) return fault_ = "reply sent to a server", false;
      if (!Codes::ToOperationCode(code)) return fault_ = "reply for unknown operation code " + std::to_string(code), false;
      if (!CommonsEntity::NetworkCommunication::ToStatusApiCode(status)) return fault_ = "unknown reply status", false;
      return true;
    case static_cast<std::uint8_t>(FrameKind::Event):
      if (server) return fault_ = "event sent to a server", false;
      if (!Codes::ToEventCode(code)) return fault_ = "unknown event code " + std::to_string(code), false;
      if (status != 0) return fault_ = "event with a status", false;
      return true;
    default:
      return fault_ = "unknown frame kind " + std::to_string(kind), false;
  }
}

std::optional<Frame> FrameReader::Next() {
  if (Failed()) return std::nullopt;
  if (buffer_.size() - start_ < kHeaderSize) return std::nullopt;
  // Read as unsigned so that bytes above 127 are not sign-extended: C8 must count as 200 in the
  // length, not as -56.
  const auto* h = reinterpret_cast<const unsigned char*>(buffer_.data() + start_);
  const std::uint32_t length = static_cast<std::uint32_t>(h[4]) | (static_cast<std::uint32_t>(h[5]) << 8) |
                               (static_cast<std::uint32_t>(h[6]) << 16) | (static_cast<std::uint32_t>(h[7]) << 24);
  // The header is judged as soon as it is whole: a stream that announces a forbidden frame is
  // closed before its body is waited for.
  if (!CheckHeader(h, length)) {
    // After a bad header the start of the next frame is unknown, so the remaining bytes are
    // dropped.
    buffer_.clear();
    start_ = 0;
    return std::nullopt;
  }
  // Nothing has been consumed yet, so the same header is read again once more bytes are fed.
  if (buffer_.size() - start_ < kHeaderSize + length) return std::nullopt;
  Frame frame;
  frame.Kind = static_cast<FrameKind>(h[0]);
  frame.Code = h[1];
  frame.Status = h[2];
  frame.Body.assign(buffer_, start_ + kHeaderSize, length);
  // Moving the cursor avoids shifting the buffer for every small frame of one read; the next Feed
  // erases the consumed part.
  start_ += kHeaderSize + length;
  return frame;
}

}  // namespace Torvane::RoomWire
