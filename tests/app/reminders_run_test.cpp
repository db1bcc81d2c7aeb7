// The reminders as a player's installation lives with them, run by run: the
// first launch writes the schedule file, later launches leave it be, and a
// launch after a delivery time delivers what has come due.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/game_process.h"
#include "tests/engine/support/temp_dir.h"

namespace app {
namespace {

using testing::RunGame;

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class RemindersRun : public ::testing::Test {
 protected:
  testing::Outcome Launch(const std::string& now, const std::string& path = "/usr/bin:/bin") {
    const testing::Outcome run =
        RunGame("--data-dir '" + data + "' --headless --frames 5 --now " + now, "PATH='" + path + "' TZ=UTC");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return run;
  }
  nlohmann::json Schedule() const { return nlohmann::json::parse(Read(schedule), nullptr, false); }

  engine::testing::TempDir temp;
  std::string data = temp.File("data");
  std::string schedule = data + "/notifications.json";
};

TEST_F(RemindersRun, ScheduledOnceAndDeliveredWhenDue) {
  Launch("2027-01-05T20:15:00Z");
  const nlohmann::json first = Schedule();
  ASSERT_TRUE(first.is_object()) << Read(schedule);
  EXPECT_EQ(first["version"], 1);
  ASSERT_EQ(first["notifications"].size(), 5u);
  const long long installed = 1799180100;  // 2027-01-05T20:15:00Z
  const int days[] = {1, 3, 6, 9, 12};
  for (int i = 0; i < 5; ++i) {
    const long long due = first["notifications"][i]["deliverAt"].get<long long>();
    EXPECT_GE(due, installed + days[i] * 86400LL);
    EXPECT_LE(due, installed + days[i] * 86400LL + 5);
  }

  const std::string written = Read(schedule);
  const testing::Outcome again = Launch("2027-01-06T08:00:00Z");
  EXPECT_EQ(Read(schedule), written);  // not rescheduled, not rewritten
  EXPECT_EQ(testing::Occurrences(again.output, "Reminder due"), 0);
  EXPECT_EQ(testing::Occurrences(again.output, "reminders scheduled"), 0);

  // Four days on, with a desktop notification program on the PATH.
  engine::testing::TempDir bin;
  const std::string calls = bin.File("calls.txt");
  {
    std::ofstream script(bin.File("notify-send"));
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done >> '" << calls << "'\n";
  }
  std::filesystem::permissions(bin.File("notify-send"), std::filesystem::perms::owner_all);
  const testing::Outcome later = Launch("2027-01-09T21:00:00Z", bin.path().string() + ":/usr/bin:/bin");
  EXPECT_EQ(testing::Occurrences(later.output, "Reminder due: \""), 2) << later.output;
  EXPECT_EQ(testing::Occurrences(later.output,
                                 "\"Welcome to Pebblemoor!!!! Explore our game !!!!\", shown through notify-send"),
            1);
  EXPECT_EQ(testing::Occurrences(later.output, "\"Have you returned to Pebblemoor yet?\", shown through notify-send"),
            1);
  EXPECT_EQ(testing::Occurrences(Read(calls), "[--]\n"), 2);
  EXPECT_EQ(Schedule()["notifications"].size(), 3u);

  // A clock set back to before the first launch delivers nothing.
  const testing::Outcome setBack = Launch("2026-06-01T12:00:00Z");
  EXPECT_EQ(testing::Occurrences(setBack.output, "Reminder due"), 0);
  EXPECT_EQ(testing::Occurrences(setBack.output, "the clock reads earlier"), 1);
  EXPECT_EQ(Schedule()["notifications"].size(), 3u);
}

// The latest start the command line takes schedules reminders its next start
// reads back: the two agree on the calendar's range (a start in 9999 used to
// write negative times, and the next start refused its own file).
TEST_F(RemindersRun, TheLatestStartWritesAScheduleItsNextStartReads) {
  Launch("2199-12-31T23:59:59Z");
  const nlohmann::json written = Schedule();
  ASSERT_EQ(written["notifications"].size(), 5u) << Read(schedule);
  for (const auto& n : written["notifications"]) EXPECT_GT(n["deliverAt"].get<long long>(), 7258118399LL);
  const testing::Outcome again = Launch("2199-12-31T23:59:59Z");
  EXPECT_EQ(testing::Occurrences(again.output, "[error] Notifications:"), 0) << again.output;
  EXPECT_EQ(Schedule()["notifications"].size(), 5u);
}

TEST_F(RemindersRun, CorruptScheduleIsReplacedAndNothingElseIsTouched) {
  std::filesystem::create_directories(data);
  std::ofstream(schedule) << "{\"version\": 1, \"notifications\": [";
  std::ofstream(data + "/keep.txt") << "mine";
  const testing::Outcome run = Launch("2027-01-05T20:15:00Z");
  EXPECT_EQ(testing::Occurrences(run.output, "[error] Notifications:"), 1) << run.output;
  EXPECT_EQ(Schedule()["notifications"].size(), 5u);
  EXPECT_EQ(Read(data + "/keep.txt"), "mine");
}

}  // namespace
}  // namespace app
