/*
 * Parses the command line, then either exits with the parser's code or runs the game and returns
 * its result.
 */
#include <variant>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  auto parsed = app::ParseCommandLine(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  app::GameApp game(std::get<app::CommandLine>(std::move(parsed)));
  return game.Run();
}
