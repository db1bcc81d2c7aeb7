#include "platform/url_opener/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace platform {
namespace {

class RecordingOpener final : public UrlOpener {
 public:
  std::vector<std::string> delivered;

 protected:
  void Deliver(const std::string& url) override { delivered.push_back(url); }
};

// Links come from a settings file: the opener passes on only web pages and
// mail links of a sane length, written as URLs are (no raw spaces or
// control characters), and refuses the rest with one warning.
TEST(UrlOpener, PassesOnWebAndMailLinksAndRefusesTheRest) {
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {
      {"https://pebblemoor.test/policy", true},
      {"HTTP://pebblemoor.test/", true},
      {"mailto:help@pebblemoor.test?subject=Review%20Pebblemoor&body=%0A", true},
      {"https://" + std::string(UrlOpener::kMaxBytes - 8, 'a'), true},
      {"", false},
      {"https://" + std::string(10 * 1024, 'a'), false},
      {"ftp://pebblemoor.test/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-https://pebblemoor.test", false},
      {"https://", false},
      {"https://pebblemoor.test/a b", false},
      {"https://pebblemoor.test/\x1b[31m", false},
      {"https://pebblemoor.test/\xC3\xA9", false},
  };
  engine::Runtime rt;
  RecordingOpener& opener = rt.AddSystemAs<UrlOpener, RecordingOpener>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.substr(0, 60));
    engine::CaptureSink log;
    opener.delivered.clear();
    UrlOpener::Of(rt).Open(c.url);
    EXPECT_EQ(opener.delivered, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UrlOpener: not opening"), c.opened ? 0 : 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Open URL: "), c.opened ? 1 : 0);
    EXPECT_EQ(UrlOpener::Refusal(c.url).empty(), c.opened);
  }
}

}  // namespace
}  // namespace platform
