// The Engine.IO / Socket.IO packet parser, and the event encoder on what it
// decoded (the round trip must give the same event back).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/socketio/socket_io_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view frame(reinterpret_cast<const char*>(data), size);
  const platform::SocketIoPacket packet = platform::DecodeSocketIoPacket(frame);
  if (packet.kind == platform::SocketIoPacket::Kind::Event && packet.args.size() == 1) {
    const platform::SocketIoPacket again =
        platform::DecodeSocketIoPacket(platform::EncodeSocketIoEvent(packet.name, packet.args[0]));
    // Texts with invalid UTF-8 never decode, so the round trip is exact.
    if (again.kind != packet.kind || again.name != packet.name || again.args != packet.args) std::abort();
  }
  return 0;
}
