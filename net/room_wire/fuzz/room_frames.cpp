// The room wire's readers on arbitrary bytes: the frame reader of both sides, then each frame's
// body as a payload and as a part. Any fault must be an exception of the wire or a refused
// stream, never a crash or an unbounded buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "room_wire/RoomFrame.h"
#include "room_wire/RoomPayload.h"
#include "room_wire/RoomRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Torvane::RoomWire;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PartsCollector parts;
  for (ReaderSide side : {ReaderSide::Server, ReaderSide::Client}) {
    FrameReader reader(side, 4096);
    // Fed in two pieces so that frames cut at the seam are covered too.
    reader.Feed(bytes.substr(0, size / 2));
    for (int round = 0; round < 2; ++round) {
      while (auto frame = reader.Next()) {
        try {
          (void)ReadRecord<Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities::BaseRequest>(frame->Body);
        } catch (const RoomWireError&) {
        }
        try {
          if (auto part = ReadRecord<NetworkDataPart>(frame->Body)) (void)parts.Add(*part);
        } catch (const RoomWireError&) {
        }
      }
      if (reader.Buffered() > 4096 + kHeaderSize + size) std::abort();
      if (round == 0) reader.Feed(bytes.substr(size / 2));
    }
  }
  return 0;
}
