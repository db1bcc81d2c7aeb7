/*
 * Holds the fixed table of command-line tools and turns it into help text. Both functions read the
 * same table, so a tool listed there is dispatched and shown in the help without further work
 * here.
 */
#include "app/subcommands.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "app/balance_command.h"
#include "app/balance_merge_command.h"
#include "app/check_config_command.h"
#include "app/tune_command.h"
#include "engine/core/log.h"

namespace app {

namespace {

constexpr std::array kSubcommands{
    Subcommand{"check-config", "FILE", "Check a remote-values file the way the game would load it", &RunCheckConfig},
    Subcommand{"balance", "[OPTIONS]", "Let the bot play every level index and print its win rates and times",
               &RunBalance},
    Subcommand{"balance-merge", "SHARD.csv... [OPTIONS]", "Join the CSVs of balance --shard runs into the whole run",
               &RunBalanceMerge},
    Subcommand{"tune", "--target FILE --out VALUES.json [OPTIONS]",
               "Search the level table for the win rates a target file asks for", &RunTune},
};

}  // namespace

std::span<const Subcommand> Subcommands() { return kSubcommands; }

std::string SubcommandsHelp() {
  std::size_t width = 0;
  for (const Subcommand& s : kSubcommands) width = std::max(width, std::strlen(s.name) + std::strlen(s.arguments) + 1);
  std::string help = "Subcommands (each has its own --help):\n";
  for (const Subcommand& s : kSubcommands) {
    const std::string call = engine::Str(s.name, " ", s.arguments);
    // Pads each call to a common column: the longest, tune's, is 46 characters, so balance with
    // its arguments, 17, gets 31 spaces. width is the longest call, so the unsigned subtraction
    // cannot wrap.
    help += "  pebblemoor " + call + std::string(width + 2 - call.size(), ' ') + s.summary + "\n";
  }
  return help;
}

}  // namespace app
