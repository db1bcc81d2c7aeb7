// Draws the game's desktop icons at build time (see app/icon_files.h):
//   pm_draw_icons FOLDER NAME SIZE...
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/icon_files.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: pm_draw_icons FOLDER NAME SIZE...\n");
    return 2;
  }
  // Every size is checked before anything is drawn, so a bad argument late in the list writes no
  // icons.
  std::vector<int> sizes;
  for (int i = 3; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    // "64px" stops at the "p" and is refused; an empty argument reads as 0 and fails the range.
    if (*end != '\0' || size < 1 || size > 1024) {
      std::fprintf(stderr, "pm_draw_icons: '%s' is not a size from 1 to 1024\n", argv[i]);
      return 2;
    }
    sizes.push_back(static_cast<int>(size));
  }
  std::string error;
  if (!app::WriteIconFiles(argv[1], argv[2], sizes, &error)) {
    std::fprintf(stderr, "pm_draw_icons: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
