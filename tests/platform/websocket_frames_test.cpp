/*
 * Tests both directions of WebSocket framing on plain byte strings, with no socket:
 * AppendClientFrame for what the client sends, WebSocketReader for what it receives. ServerFrame
 * builds much of the reader's input. The caller passes Next a view of the unread bytes, looks at
 * the frame, then drops `consumed` bytes before the next call. A reader remembers an unfinished
 * fragmented message between calls, so each test or case starts with a new one.
 */
#include "platform/socketio/websocket_frames.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using Kind = WebSocketReader::Frame::Kind;
using namespace std::string_view_literals;

// A server frame: unmasked, FIN as given.
std::string ServerFrame(unsigned opcode, std::string_view payload, bool fin = true) {
  std::string out;
  // FIN is the top bit and the opcode the low four: a final text frame starts with 0x81, an
  // unfinished one with 0x01.
  out += static_cast<char>((fin ? 0x80 : 0) | opcode);
  if (payload.size() < 126) {
    out += static_cast<char>(payload.size());
  } else if (payload.size() <= 0xFFFF) {
    // 126 announces a 16-bit length, high byte first: 300 is written as 7E 01 2C.
    out += '\x7E';
    out += static_cast<char>(payload.size() >> 8);
    out += static_cast<char>(payload.size() & 0xFF);
  } else {
    // 127 announces a 64-bit length, written in eight steps from the highest byte down.
    out += '\x7F';
    for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((payload.size() >> shift) & 0xFF);
  }
  out += payload;
  return out;
}

// What the server sees of our frames: header, length, key, and the payload
// once the key is undone.
TEST(WebSocketFrames, ClientFramesCarryTheirLengthAndMaskedPayload) {
  // The sizes stand on both sides of each change of length encoding: 125 and 126, 65535 and 65536.
  for (const std::size_t size : {0u, 5u, 125u, 126u, 65535u, 65536u}) {
    const std::string payload(size, 'a');
    // The frame must be added after what the buffer already holds, so the checks start past these
    // six bytes.
    std::string out = "before";
    AppendClientFrame(out, WebSocketOpcode::kText, payload, 0x04030201);
    std::string_view frame = std::string_view(out).substr(6);
    ASSERT_EQ(static_cast<unsigned char>(frame[0]), 0x81u) << size;
    const unsigned char len7 = static_cast<unsigned char>(frame[1]) & 0x7F;
    EXPECT_NE(static_cast<unsigned char>(frame[1]) & 0x80, 0) << "masked";
    // Two fixed bytes plus none, two or eight of extended length. A payload of 126 bytes makes a
    // frame of 4 + 4 + 126 = 134.
    const std::size_t header = len7 < 126 ? 2 : len7 == 126 ? 4 : 10;
    EXPECT_EQ(len7, size < 126 ? size : size <= 0xFFFF ? 126u : 127u);
    ASSERT_EQ(frame.size(), header + 4 + size);
    const std::string_view key = frame.substr(header, 4);
    // The key 0x04030201 goes out lowest byte first.
    EXPECT_EQ(key, std::string_view("\x01\x02\x03\x04", 4));
    std::string unmasked(frame.substr(header + 4));
    // XOR undoes itself, so applying the key again, repeated every four bytes, restores the
    // payload.
    for (std::size_t i = 0; i < unmasked.size(); ++i) unmasked[i] = static_cast<char>(unmasked[i] ^ key[i % 4]);
    EXPECT_EQ(unmasked, payload) << size;
  }
  // The all-zero key leaves the payload as it is.
  std::string plain;
  AppendClientFrame(plain, WebSocketOpcode::kClose, "\x03\xE8", 0);
  // The explicit length keeps the zero bytes, which would otherwise end the string early.
  EXPECT_EQ(plain, std::string("\x88\x82\0\0\0\0\x03\xE8", 8));
}

TEST(WebSocketFrames, ReaderTakesMessagesAsTheyComeAndWaitsForTheRest) {
  WebSocketReader reader(1 << 20);
  const std::string stream =
      ServerFrame(0x1, "40{\"sid\":\"a\"}") + ServerFrame(0x9, "hi") + ServerFrame(0x1, std::string(300, 'x'));
  std::string_view rest = stream;
  WebSocketReader::Frame frame = reader.Next(rest);
  ASSERT_EQ(frame.kind, Kind::kText);
  EXPECT_EQ(frame.payload, "40{\"sid\":\"a\"}");
  rest.remove_prefix(frame.consumed);
  frame = reader.Next(rest);
  ASSERT_EQ(frame.kind, Kind::kPing);
  EXPECT_EQ(frame.payload, "hi");
  rest.remove_prefix(frame.consumed);

  // Half of the last frame: nothing yet, and how much it takes.
  frame = reader.Next(rest.substr(0, 100));
  EXPECT_EQ(frame.kind, Kind::kNeedMore);
  EXPECT_EQ(frame.consumed, 0u);
  // `needed` counts the whole frame from its first byte, not what is still lacking: 304, although
  // 100 bytes were given.
  EXPECT_EQ(frame.needed, 4u + 300u);
  // One byte does not reach the length field, so the reader can only ask for the shortest header.
  EXPECT_EQ(reader.Next(rest.substr(0, 1)).needed, 2u);
  // Nothing was consumed before, so the same bytes are offered again from the frame's start.
  frame = reader.Next(rest);
  ASSERT_EQ(frame.kind, Kind::kText);
  EXPECT_EQ(frame.payload.size(), 300u);
  EXPECT_EQ(frame.consumed, rest.size());
}

// A message in fragments, with a ping between them, comes out whole.
TEST(WebSocketFrames, ReaderJoinsFragmentsAroundControlFrames) {
  WebSocketReader reader(1 << 20);
  const std::string stream = ServerFrame(0x1, "42[\"a\",", false) + ServerFrame(0x9, "") +
                             ServerFrame(0x0, "\"b", false) + ServerFrame(0x0, "c\"]") + ServerFrame(0x2, "\x01");
  std::string_view rest = stream;
  std::vector<std::pair<Kind, std::string>> seen;
  while (!rest.empty()) {
    const WebSocketReader::Frame frame = reader.Next(rest);
    ASSERT_NE(frame.kind, Kind::kError) << frame.error;
    ASSERT_NE(frame.kind, Kind::kNeedMore);
    // A fragment that does not complete its message is consumed but reported as kSkip. The text
    // therefore appears only with its last piece, after the ping that arrived in its middle.
    if (frame.kind != Kind::kSkip) seen.emplace_back(frame.kind, std::string(frame.payload));
    rest.remove_prefix(frame.consumed);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<Kind, std::string>>{
                      {Kind::kPing, ""}, {Kind::kText, "42[\"a\",\"bc\"]"}, {Kind::kBinary, "\x01"}}));
}

// A server that breaks the framing ends the connection; nothing of it is read
// as a message.
TEST(WebSocketFrames, ReaderRefusesWhatBreaksTheFraming) {
  struct Case {
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {std::string("\xC1\x01x"sv), "reserved bits"},
      {std::string("\x81\x81\0\0\0\0x"sv), "masked frame"},
      {std::string("\x83\x00"sv), "unknown data opcode"},
      {std::string("\x8B\x00"sv), "unknown control opcode"},
      {std::string("\x09\x00"sv), "fragmented or oversized control"},
      {ServerFrame(0x9, std::string(126, 'p')), "fragmented or oversized control"},
      {std::string("\x80\x00"sv), "continuation frame outside"},
      {ServerFrame(0x1, "a", false) + ServerFrame(0x1, "b"), "new message inside"},
      {std::string("\x81\x7F\x80\0\0\0\0\0\0\0"sv), "top bit"},
      {std::string("\x81\x7F\0\0\0\0\x01\0\0\0"sv), "over the size limit"},  // 16 MB, before a byte of it
      {ServerFrame(0x1, std::string(600, 'a'), false) + ServerFrame(0x0, std::string(600, 'a')), "over the size limit"},
  };
  for (const Case& c : cases) {
    // The limit applies to the joined message too: two fragments of 600 bytes each fit within
    // 1000, but their sum of 1200 does not.
    WebSocketReader reader(1000);
    std::string_view rest = c.bytes;
    WebSocketReader::Frame frame;
    // Steps over valid opening fragments, so that the cases whose second frame is the bad one get
    // as far as it.
    do {
      frame = reader.Next(rest);
      rest.remove_prefix(frame.consumed);
    } while (frame.kind == Kind::kSkip);
    EXPECT_EQ(frame.kind, Kind::kError) << c.why;
    EXPECT_NE(std::string(frame.error).find(c.why), std::string::npos) << frame.error;
  }
}

}  // namespace
}  // namespace platform
