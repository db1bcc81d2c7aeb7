/*
 * Checks how deployment settings are read from a JSON file and how unknown keys are summed up in
 * one warning. Each test writes into its own temporary folder, hands the path and a set of
 * defaults to LoadDeploymentSettings, and inspects the returned SettingsLoad. Error and warning
 * texts are compared whole, so rewording a message in the loader means changing the strings here
 * too.
 */
#include "platform/settings/deployment_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/support/temp_dir.h"

namespace platform {
namespace {

TEST(DeploymentSettings, KnownKeysFillTheSettingsAndUnknownOnesAreListed) {
  engine::testing::TempDir dir;
  const std::string path = dir.File("settings.json");
  // The unnamed stream is closed at the end of this statement, so the text is on disk before the
  // loader opens the path.
  std::ofstream(path) << R"({"publishUrl": "http://127.0.0.1:1", "extra": 1,
                            "ads": {"watchSeconds": 3, "nope": true}, "links": {"policy": "p"}})";
  DeploymentSettings defaults;
  // Missing from the file, so it can only come back if the file is laid over the defaults.
  defaults.pushUrl = "kept";
  const SettingsLoad load = LoadDeploymentSettings(path, defaults);
  ASSERT_TRUE(load.ok) << load.error;
  EXPECT_EQ(load.settings.publishUrl, "http://127.0.0.1:1");
  EXPECT_EQ(load.settings.pushUrl, "kept");
  EXPECT_EQ(load.settings.ads.watchSeconds, 3.0);
  EXPECT_EQ(load.settings.links.policy, "p");
  // A nested key is listed with its object's name in front, and the list is in name order: "extra"
  // stands first in the file but last here.
  EXPECT_EQ(load.unknownKeys, (std::vector<std::string>{"ads.nope", "extra"}));
  EXPECT_EQ(load.unknownKeyCount, 2u);
  EXPECT_EQ(UnknownKeysWarning(load, path), "settings: 2 unknown keys in " + path + " are ignored: ads.nope, extra");

  // A file that does not exist is no error; the defaults come back unchanged.
  const SettingsLoad missing = LoadDeploymentSettings(dir.File("absent.json"), defaults);
  EXPECT_TRUE(missing.ok);
  EXPECT_EQ(missing.settings.pushUrl, "kept");
}

TEST(DeploymentSettings, AValueOfTheWrongKindIsAnErrorNamingFileAndKey) {
  engine::testing::TempDir dir;
  const std::string path = dir.File("settings.json");
  // Values are not converted to fit: a quoted "3" is no number and 1 is no boolean. Each error is
  // only the tail of the message, the loop adds the file part.
  const struct {
    const char* text;
    std::string error;
  } cases[] = {
      {R"({"pushUrl": false})", "'pushUrl' has the wrong kind of value"},
      {R"({"ads": {"watchSeconds": "3"}})", "'ads.watchSeconds' has the wrong kind of value"},
      {R"({"ads": {"showFails": 1}})", "'ads.showFails' has the wrong kind of value"},
      {R"({"links": 5})", "'links' must be a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(path) << c.text;
    const SettingsLoad load = LoadDeploymentSettings(path, {});
    EXPECT_FALSE(load.ok);
    EXPECT_EQ(load.error, "settings file '" + path + "': " + c.error);
  }
  // Valid JSON whose root is an array. No key can be named, so the message has another shape than
  // those in the table.
  std::ofstream(path) << "[1]";
  EXPECT_EQ(LoadDeploymentSettings(path, {}).error, "settings file '" + path + "' is not a JSON object");
}

// A file full of unknown keys costs a count, not a name (and a log line) per
// key; a file far larger than any settings file is refused before it is
// parsed, and one whose read fails midway is an error, not an exception.
TEST(DeploymentSettings, FilesAreBoundedInSizeAndUnknownKeysAreCounted) {
  engine::testing::TempDir dir;
  const std::string path = dir.File("settings.json");
  {
    std::ofstream out(path);
    out << "{";
    // Writes k0 to k99999, with a comma before each key but the first.
    for (int i = 0; i < 100000; ++i) out << (i ? "," : "") << "\"k" << i << "\":0";
    out << "}";
  }
  const SettingsLoad many = LoadDeploymentSettings(path, {});
  ASSERT_TRUE(many.ok) << many.error;
  EXPECT_EQ(many.unknownKeyCount, 100000u);
  EXPECT_LE(many.unknownKeys.size(), 5u);
  // Names sort as text, so k10 comes before k2. Five are named, which leaves 100000 - 5 = 99995.
  EXPECT_EQ(UnknownKeysWarning(many, path),
            "settings: 100000 unknown keys in " + path + " are ignored: k0, k1, k10, k100, k1000 and 99995 more");
  EXPECT_EQ(UnknownKeysWarning(LoadDeploymentSettings(dir.File("none.json"), {}), path), "");

  // Spaces between braces are valid JSON, so only the size limit can refuse these 5 MiB.
  std::ofstream(path) << "{" << std::string(5u << 20, ' ') << "}";
  const SettingsLoad huge = LoadDeploymentSettings(path, {});
  EXPECT_FALSE(huge.ok);
  EXPECT_EQ(huge.error, "settings file '" + path + "' cannot be read: '" + path + "' is larger than 4 MiB");

  // On Linux this file opens, but reading at offset 0 fails because nothing is mapped there, which
  // gives a read error after a successful open.
  const SettingsLoad failing = LoadDeploymentSettings("/proc/self/mem", {});
  EXPECT_FALSE(failing.ok);
  EXPECT_EQ(failing.error,
            "settings file '/proc/self/mem' cannot be read: cannot read '/proc/self/mem': Input/output error");
}

}  // namespace
}  // namespace platform
