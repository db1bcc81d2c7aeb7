#include <string_view>
#include <variant>

#include "app/balance_command.h"
#include "app/balance_merge_command.h"
#include "app/check_config_command.h"
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/tune_command.h"

int main(int argc, char** argv) {
  // Subcommands are tools around the game; each reads its own arguments.
  if (argc > 1 && std::string_view(argv[1]) == "check-config") return app::RunCheckConfig(argc - 1, argv + 1);
  if (argc > 1 && std::string_view(argv[1]) == "balance") return app::RunBalance(argc - 1, argv + 1);
  if (argc > 1 && std::string_view(argv[1]) == "balance-merge") return app::RunBalanceMerge(argc - 1, argv + 1);
  if (argc > 1 && std::string_view(argv[1]) == "tune") return app::RunTune(argc - 1, argv + 1);
  auto parsed = app::ParseCommandLine(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  app::GameApp game(std::get<app::CommandLine>(std::move(parsed)));
  return game.Run();
}
