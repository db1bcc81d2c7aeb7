#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The WebSocket framing of one client connection (no extensions), apart from
// the socket: frames this client writes, and a reader for what the server
// sends, which is outside input and checked as such.
//
//   std::string out;
//   AppendClientFrame(out, WebSocketOpcode::kText, "42[\"hi\",1]", mask);
//
//   WebSocketReader reader(16 << 20);
//   WebSocketReader::Frame frame;
//   while ((frame = reader.Next(received)).kind != Kind::kNeedMore) {
//     ... frame.payload ...;  received.remove_prefix(frame.consumed);
//   }
enum class WebSocketOpcode : std::uint8_t {
  kContinuation = 0x0,
  kText = 0x1,
  kBinary = 0x2,
  kClose = 0x8,
  kPing = 0x9,
  kPong = 0xA,
};

// Appends one final frame: header, the mask key, and `payload` masked with it.
// Several frames appended to one buffer go out in one socket write.
void AppendClientFrame(std::string& out, WebSocketOpcode opcode, std::string_view payload, std::uint32_t mask);

class WebSocketReader {
 public:
  struct Frame {
    enum class Kind {
      kNeedMore,  // the next frame is not complete yet; nothing consumed
      kSkip,      // a fragment was taken in; nothing to deliver
      kText,      // a whole message
      kBinary,
      kPing,
      kPong,
      kClose,
      kError,  // a protocol violation: the connection must end
    };
    Kind kind = Kind::kNeedMore;
    // A view into the data given to Next, or into the reader's own buffer for
    // a message that came in fragments. Valid until the next call.
    std::string_view payload;
    // Bytes of the data given to Next that this frame used.
    std::size_t consumed = 0;
    // kNeedMore: at least this many bytes are needed in all. kError: why.
    std::size_t needed = 0;
    const char* error = "";
  };

  // Messages longer than `maxMessage` bytes (in one frame or in fragments) are
  // an error before their payload is read.
  explicit WebSocketReader(std::size_t maxMessage) : maxMessage_(maxMessage) {}

  // The first frame at the start of `data`.
  Frame Next(std::string_view data);

 private:
  std::size_t maxMessage_;
  bool inMessage_ = false;
  bool fragmentsDelivered_ = false;
  WebSocketOpcode messageOpcode_ = WebSocketOpcode::kText;
  std::string fragments_;
};

}  // namespace platform
