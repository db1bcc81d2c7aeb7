#pragma once

#include <span>
#include <string>

namespace app {

// The tools that run in place of the game, `pebblemoor NAME ...`: each reads
// its own arguments (argv[0] is its name) and returns the exit code. The
// program dispatches on this table and --help lists it, so a new tool is
// added here once.
struct Subcommand {
  const char* name;
  const char* arguments;  // as the usage line shows them
  const char* summary;    // one line for --help
  int (*run)(int argc, char** argv);
};

std::span<const Subcommand> Subcommands();

// The tools as --help lists them, a line each.
std::string SubcommandsHelp();

}  // namespace app
