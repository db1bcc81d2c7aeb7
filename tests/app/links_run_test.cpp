// The settings popup's links, clicked in the game as a player clicks them, at
// their far end: the desktop's opener (a stand-in xdg-open on the PATH, which
// records what it was given) receives each address the settings file's
// "links" make; an address the game must not open reaches it not at all, and
// costs one warning.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/names/hud_names.h"
#include "content/names/pause_names.h"
#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

namespace names = content::names;

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LinksRun : public ::testing::Test {
 protected:
  LinksRun() {
    std::filesystem::create_directories(temp.File("bin"));
    const std::string opener = temp.File("bin/xdg-open");
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$OPENED\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  }

  // Opens the settings on the home screen and clicks `links` in turn, with
  // `policy` as the settings file's privacy-policy link.
  testing::Outcome ClickLinks(const std::string& policy, const std::vector<const char*>& links) {
    nlohmann::json settings;
    settings["links"] = {{"policy", policy},
                         {"supportEmail", "help@moor.test"},
                         {"androidStore", "https://store.moor.test/details?id={0}"}};
    std::ofstream(temp.File("settings.json")) << settings.dump();
    std::string arguments = "--data-dir '" + temp.File("data") + "' --config '" + temp.File("settings.json") +
                            "' --headless --frames 330 --scene Home --press " + names::top_bar::kSetting + "@2";
    double at = 3.0;
    for (const char* link : links) {
      arguments += " --press " + std::string(link) + "@" + std::to_string(at);
      at += 0.5;
    }
    return testing::RunGame(arguments, "OPENED='" + opened + "' PATH='" + temp.File("bin") + ":/usr/bin:/bin'");
  }
  // What the opener has been given, once it has `n` addresses (it runs apart
  // from the game, which does not wait for it), or after five seconds.
  std::vector<std::string> Opened(std::size_t n) {
    for (int i = 0; i < 100 && Lines(opened).size() < n; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Lines(opened);
  }

  engine::testing::TempDir temp;
  std::string opened = temp.File("opened.txt");
};

// A first look: the privacy policy, the support mail (its subject and the
// device under it) and the store page with the game's package id.
TEST_F(LinksRun, EachLinkReachesTheDesktopsOpener) {
  const testing::Outcome run = ClickLinks(
      "https://moor.test/policy", {names::settings::kPolicy, names::settings::kSupport, names::settings::kRateUs});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> got = Opened(3);
  ASSERT_EQ(got.size(), 3u) << run.output;
  EXPECT_EQ(got[0], "https://moor.test/policy");
  EXPECT_EQ(got[1].rfind("mailto:help@moor.test?subject=Review%20Pebblemoor&body=%0A%0A%0A", 0), 0u) << got[1];
  EXPECT_EQ(got[2], "https://store.moor.test/details?id=com.pebblemoor.game");
  EXPECT_EQ(testing::Occurrences(run.output, "[warning] UrlOpener"), 0) << run.output;
}

// A policy link that is empty, of another scheme, or 10 KB long: nothing is
// started for it (the support mail clicked after it is the only address the
// opener gets) and the click costs one warning.
TEST_F(LinksRun, ABadLinkStartsNothingAndIsOneWarning) {
  struct Case {
    std::string policy;
    const char* warning;
  };
  const Case cases[] = {{"", "no policy link configured"},
                        {"ftp://moor.test/policy", "UrlOpener: not opening"},
                        {"https://moor.test/" + std::string(10 * 1024, 'p'), "UrlOpener: not opening"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policy.substr(0, 40));
    std::filesystem::remove(opened);
    const testing::Outcome run = ClickLinks(c.policy, {names::settings::kPolicy, names::settings::kSupport});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> got = Opened(1);
    ASSERT_EQ(got.size(), 1u) << run.output;
    EXPECT_EQ(got[0].rfind("mailto:help@moor.test", 0), 0u) << got[0];
    EXPECT_EQ(testing::Occurrences(run.output, c.warning), 1) << run.output;
    EXPECT_EQ(testing::Occurrences(run.output, "[warning]"), 1) << run.output;
  }
}

}  // namespace
}  // namespace app
