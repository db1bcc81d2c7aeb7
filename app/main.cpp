/*
 * Hands control to the tool whose name equals the first argument, or else to the game.
 */
#include <string_view>
#include <variant>

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/subcommands.h"

int main(int argc, char** argv) {
  // Subcommands are tools around the game; each reads its own arguments.
  if (argc > 1) {
    for (const app::Subcommand& tool : app::Subcommands()) {
      // Shifted by one, so the tool finds its own name in argv[0].
      if (std::string_view(argv[1]) == tool.name) return tool.run(argc - 1, argv + 1);
    }
  }
  auto parsed = app::ParseCommandLine(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  app::GameApp game(std::get<app::CommandLine>(std::move(parsed)));
  return game.Run();
}
