#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Every line reaches the sinks as one printable line, whatever text from
// outside it carries: a newline cannot forge a line of its own, an escape
// sequence cannot clear or recolour the terminal, and bytes that are not
// UTF-8 cost a replacement character. Printable text passes as it is.
TEST(Log, ControlCharactersAndBadBytesReachNoSink) {
  const struct {
    std::string text;
    std::string logged;
  } cases[] = {
      {"Connected", "Connected"},
      {"caf\u00e9 \u2014 \u4e2d", "caf\u00e9 \u2014 \u4e2d"},
      {"x\n[error] forged", "x\\n[error] forged"},
      {"\x1b[2J\x1b[31mred", "\\x1b[2J\\x1b[31mred"},
      {"tab\there\r", "tab\\there\\r"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7f", "del\\x7f"},
      {"\xc2\x9b"
       "2J",
       "\\u009b2J"},  // the one-character escape of C1
      {"bad \xff\xfe bytes", "bad \ufffd\ufffd bytes"},
      {"cut \xe2\x82", "cut \ufffd\ufffd"},
  };
  for (const auto& c : cases) {
    CaptureSink log;
    log::Warning(c.text);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, c.logged) << c.text;
  }
}

}  // namespace
}  // namespace engine
