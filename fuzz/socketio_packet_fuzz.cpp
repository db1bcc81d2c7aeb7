// The Engine.IO / Socket.IO packet parser, the event encoder on what it
// decoded (the round trip must give the same event back, and the encoder's text
// must be the JSON library's, byte for byte), and the WebSocket frame reader
// on the same bytes read as a stream from the server.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/outside_json.h"
#include "platform/socketio/socket_io_packet.h"
#include "platform/socketio/websocket_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view frame(reinterpret_cast<const char*>(data), size);
  const platform::SocketIoPacket packet = platform::DecodeSocketIoPacket(frame);
  if (packet.kind == platform::SocketIoPacket::Kind::Event && packet.args.size() == 1) {
    const platform::SocketIoPacket again =
        platform::DecodeSocketIoPacket(platform::EncodeSocketIoEvent(packet.name, packet.args[0]));
    // Texts with invalid UTF-8 never decode, so the round trip is exact.
    if (again.kind != packet.kind || again.name != packet.name || again.args != packet.args) std::abort();
  }
  // Any bytes as a text, broken UTF-8 included.
  const std::string text(frame);
  const std::string reference = "42[\"t\"," + engine::json::Dump(nlohmann::json(text)) + "]";
  if (platform::EncodeSocketIoEvent("t", text) != reference) std::abort();

  platform::WebSocketReader reader(1 << 16);
  std::string_view rest = frame;
  for (;;) {
    const platform::WebSocketReader::Frame next = reader.Next(rest);
    using Kind = platform::WebSocketReader::Frame::Kind;
    if (next.kind == Kind::kNeedMore || next.kind == Kind::kError) break;
    if (next.consumed == 0 || next.consumed > rest.size()) std::abort();
    rest.remove_prefix(next.consumed);
  }
  return 0;
}
