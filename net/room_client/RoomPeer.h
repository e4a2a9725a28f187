#pragma once
// The client end of one room-service connection: TLS over TCP to host:port (the server's
// certificate checked against a CA file and the host name), the greeting with the player's
// ticket, then frames both ways. The network work runs on a thread of its own; statuses and
// received frames wait in a queue until Service delivers them on the caller's thread. Every
// connection attempt ends in exactly one status: StatusConnect when the server accepted the
// ticket, StatusDisconnect when the attempt failed; a connection that was up reports
// StatusDisconnect once when it ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "room_wire/RoomFrame.h"

namespace Torvane::RoomClient {

class IRoomPeerListener {
 public:
  virtual ~IRoomPeerListener() = default;
  virtual void OnStatusChanged(int status) = 0;
  virtual void OnEvent(const RoomWire::Frame& frame) = 0;
  virtual void OnOperationResponse(const RoomWire::Frame& frame) = 0;
};

struct RoomPeerOptions {
  // PEM file of the certificates the server's must chain to.
  std::string CaFile;
  // The ticket sent with each connection (asked for at every attempt).
  std::function<std::string()> Ticket;
  // Seconds a connection attempt may take.
  int ConnectTimeoutSeconds = 10;
};

class RoomPeer {
 public:
  static constexpr int StatusConnect = 1024;
  static constexpr int StatusDisconnect = 1025;

  RoomPeer(IRoomPeerListener& listener, RoomPeerOptions options);
  ~RoomPeer();
  RoomPeer(const RoomPeer&) = delete;
  RoomPeer& operator=(const RoomPeer&) = delete;

  // Starts an attempt to "host:port"; a connection still up is closed first. False for an
  // address that is not host:port.
  bool Connect(const std::string& address);
  void Disconnect();
  // Queues an operation; false when no connection is up.
  bool SendOperation(std::uint8_t code, const std::string& body);
  // Writes raw bytes on the connection (tests of a server's reader); false when none is up.
  bool SendRaw(std::string bytes);
  bool IsUp() const;
  // Delivers what arrived since the last call, in order.
  void Service();

 private:
  class Impl;
  std::shared_ptr<Impl> impl_;
  IRoomPeerListener& listener_;
};

}  // namespace Torvane::RoomClient
