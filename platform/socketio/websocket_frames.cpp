#include "platform/socketio/websocket_frames.h"

#include <cstring>

namespace platform {
namespace {

using Kind = WebSocketReader::Frame::Kind;

// XORs `data` with the four mask bytes, eight bytes at a time.
void Mask(char* data, std::size_t size, const unsigned char key[4]) {
  unsigned char pattern[8];
  for (int i = 0; i < 8; ++i) pattern[i] = key[i % 4];
  std::uint64_t word;
  std::memcpy(&word, pattern, 8);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, data + i, 8);
    chunk ^= word;
    std::memcpy(data + i, &chunk, 8);
  }
  for (; i < size; ++i) data[i] = static_cast<char>(static_cast<unsigned char>(data[i]) ^ key[i % 4]);
}

WebSocketReader::Frame Error(const char* why) {
  WebSocketReader::Frame frame;
  frame.kind = Kind::kError;
  frame.error = why;
  return frame;
}

Kind KindOf(WebSocketOpcode opcode) {
  switch (opcode) {
    case WebSocketOpcode::kText: return Kind::kText;
    case WebSocketOpcode::kBinary: return Kind::kBinary;
    case WebSocketOpcode::kPing: return Kind::kPing;
    case WebSocketOpcode::kPong: return Kind::kPong;
    case WebSocketOpcode::kClose: return Kind::kClose;
    case WebSocketOpcode::kContinuation: break;
  }
  return Kind::kError;
}

}  // namespace

void AppendClientFrame(std::string& out, WebSocketOpcode opcode, std::string_view payload, std::uint32_t mask) {
  unsigned char header[14];
  std::size_t length = 0;
  header[length++] = static_cast<unsigned char>(0x80 | static_cast<unsigned>(opcode));
  const std::uint64_t size = payload.size();
  if (size < 126) {
    header[length++] = static_cast<unsigned char>(0x80 | size);
  } else if (size <= 0xFFFF) {
    header[length++] = 0x80 | 126;
    header[length++] = static_cast<unsigned char>(size >> 8);
    header[length++] = static_cast<unsigned char>(size);
  } else {
    header[length++] = 0x80 | 127;
    for (int shift = 56; shift >= 0; shift -= 8) header[length++] = static_cast<unsigned char>(size >> shift);
  }
  unsigned char* key = header + length;
  std::memcpy(key, &mask, 4);
  length += 4;
  out.append(reinterpret_cast<const char*>(header), length);
  const std::size_t at = out.size();
  out.append(payload);
  if (mask != 0) Mask(out.data() + at, payload.size(), key);
}

WebSocketReader::Frame WebSocketReader::Next(std::string_view data) {
  if (fragmentsDelivered_) {
    fragments_.clear();
    fragmentsDelivered_ = false;
  }
  Frame frame;
  frame.needed = 2;
  if (data.size() < 2) return frame;
  const auto b0 = static_cast<unsigned char>(data[0]);
  const auto b1 = static_cast<unsigned char>(data[1]);
  const bool fin = (b0 & 0x80) != 0;
  const auto opcode = static_cast<WebSocketOpcode>(b0 & 0x0F);
  if ((b0 & 0x70) != 0) return Error("reserved bits set, and no extension was agreed");
  if ((b1 & 0x80) != 0) return Error("a masked frame from the server");

  std::size_t headerSize = 2;
  std::uint64_t size = b1 & 0x7F;
  if (size == 126) {
    headerSize = 4;
  } else if (size == 127) {
    headerSize = 10;
  }
  if (data.size() < headerSize) {
    frame.needed = headerSize;
    return frame;
  }
  if (headerSize > 2) {
    size = 0;
    for (std::size_t i = 2; i < headerSize; ++i) size = size << 8 | static_cast<unsigned char>(data[i]);
    if (size >> 63) return Error("a frame length with the top bit set");
  }

  const bool control = (static_cast<unsigned>(opcode) & 0x8) != 0;
  if (control) {
    if (KindOf(opcode) == Kind::kError) return Error("an unknown control opcode");
    if (!fin || size > 125) return Error("a fragmented or oversized control frame");
  } else {
    if (opcode != WebSocketOpcode::kContinuation && KindOf(opcode) == Kind::kError) {
      return Error("an unknown data opcode");
    }
    const std::uint64_t already = opcode == WebSocketOpcode::kContinuation ? fragments_.size() : 0;
    if (size > maxMessage_ || already + size > maxMessage_) return Error("a message over the size limit");
  }
  if (data.size() - headerSize < size) {
    frame.needed = headerSize + static_cast<std::size_t>(size);
    return frame;
  }
  const std::string_view payload = data.substr(headerSize, static_cast<std::size_t>(size));
  frame.consumed = headerSize + payload.size();
  frame.needed = 0;

  if (control) {
    frame.kind = KindOf(opcode);
    frame.payload = payload;
    return frame;
  }
  if (opcode == WebSocketOpcode::kContinuation) {
    if (!inMessage_) return Error("a continuation frame outside a message");
    fragments_.append(payload);
    if (!fin) {
      frame.kind = Kind::kSkip;
      return frame;
    }
    inMessage_ = false;
    fragmentsDelivered_ = true;
    frame.kind = KindOf(messageOpcode_);
    frame.payload = fragments_;
    return frame;
  }
  if (inMessage_) return Error("a new message inside a fragmented one");
  if (!fin) {
    inMessage_ = true;
    messageOpcode_ = opcode;
    fragments_.assign(payload);
    frame.kind = Kind::kSkip;
    return frame;
  }
  frame.kind = KindOf(opcode);
  frame.payload = payload;
  return frame;
}

}  // namespace platform
