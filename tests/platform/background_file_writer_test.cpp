#include "platform/files/background_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/support/temp_dir.h"

namespace platform {
namespace {

std::string Read(const std::string& path) {
  std::stringstream s;
  s << std::ifstream(path).rdbuf();
  return s.str();
}

// Writes return at once and land in order: a flush, or the writer's end,
// leaves the file as the last write made it, with no temporary file beside it.
TEST(BackgroundFileWriter, TheFileEndsAsTheLastWriteLeftIt) {
  const engine::testing::TempDir temp;
  const std::string path = temp.File("schedule.json");
  {
    BackgroundFileWriter writer(path);
    writer.Write("first");
    writer.Flush();
    EXPECT_EQ(Read(path), "first");
    for (int i = 0; i < 50; ++i) writer.Write("version " + std::to_string(i));
  }
  EXPECT_EQ(Read(path), "version 49");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

// A write that cannot be made is kept as a reason for the owner's thread to
// take, once; the file's earlier content is left whole.
TEST(BackgroundFileWriter, FailuresAreHandedBackNotThrown) {
  const engine::testing::TempDir temp;
  BackgroundFileWriter nowhere(temp.File("missing/schedule.json"));
  EXPECT_TRUE(nowhere.TakeErrors().empty());
  nowhere.Write("lost");
  nowhere.Flush();
  const std::vector<std::string> errors = nowhere.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("missing"), std::string::npos) << errors[0];
  EXPECT_TRUE(nowhere.TakeErrors().empty());
  EXPECT_FALSE(std::filesystem::exists(temp.File("missing")));
}

}  // namespace
}  // namespace platform
