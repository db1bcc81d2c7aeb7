/*
 * Runs the check-config subcommand: reads a remote-values file, has CheckRemoteValues load it as
 * the game would, and prints one line for each problem, then a summary. Each stage can end the run
 * early with its own exit code, so the check sees only values that were read and accepted.
 * Findings go to stdout, an unreadable file to stderr.
 */
#include "app/check_config_command.h"

#include <cstdio>
#include <set>
#include <string>

#include "app/cli_parse.h"
#include "app/config_check.h"
#include "app/counted.h"
#include "app/remote_values_file.h"
#include "remote_config/json_object.h"

namespace app {

namespace {

// Long values are cut, on a character boundary, so a line stays readable.
constexpr std::size_t kShownBytes = 80;

std::string Shown(const std::string& value) {
  // value[cut] is the first byte dropped; while it is a UTF-8 continuation byte, the cut moves
  // back. A two-byte character at bytes 79 and 80 moves it from 80 to 79, dropping the character
  // whole.
  std::size_t cut = std::min(value.size(), kShownBytes);
  while (cut < value.size() && cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
  // As a JSON string: quotes, escapes, and bad UTF-8 replaced.
  const json_object::Json text(value.substr(0, cut));
  return text.dump(-1, ' ', false, json_object::Json::error_handler_t::replace) + (cut < value.size() ? "..." : "");
}

void Print(const ConfigProblem& p) {
  // rfind from position 0 matches only a prefix, so a problem text that already starts with its
  // key does not show it twice.
  std::string line = p.key.empty() || p.problem.rfind(p.key, 0) == 0 ? p.problem : p.key + ": " + p.problem;
  if (!p.value.empty()) line += " (value " + Shown(p.value) + ")";
  if (!p.fallback.empty()) line += "; the game uses " + p.fallback;
  std::printf("%s\n", line.c_str());
}

}  // namespace

int RunCheckConfig(int argc, char** argv) {
  std::string path;
  CLI::App cli{
      "Checks a remote-values file (a JSON object of key -> value, as the remote-configuration service "
      "answers) the way the game reads it. Exit code 0: the game takes every value; 1: it would not; "
      "2: usage error.",
      "pebblemoor check-config"};
  cli.add_option("FILE", path, "The remote-values file, at most 16 MiB")->required()->option_text("(required)");
  if (const std::optional<int> exitCode = ParseArguments(cli, argc, argv)) return *exitCode;

  const RemoteValuesFile file = ReadRemoteValuesFile(path);
  if (file.outcome == RemoteValuesFile::Outcome::Unreadable) {
    std::fprintf(stderr, "pebblemoor check-config: %s\n", file.error.c_str());
    return 2;
  }
  // Content that was read but refused counts as a finding, hence exit code 1 rather than 2.
  if (file.outcome == RemoteValuesFile::Outcome::Rejected) {
    std::printf("%s\n", file.error.c_str());
    return 1;
  }
  const std::vector<ConfigProblem> problems = CheckRemoteValues(file.values);
  for (const ConfigProblem& p : problems) Print(p);
  if (problems.empty()) {
    std::printf("%s: %s, every value taken as it is\n", path.c_str(),
                Counted(static_cast<long long>(file.values.size()), "key").c_str());
    return 0;
  }
  // The keys that have problems; a problem of the whole load has no key.
  std::set<std::string> keys;
  // The set counts a key once: two problems on one key plus a keyless one make 3 problems in 1
  // key.
  for (const ConfigProblem& p : problems) {
    if (!p.key.empty()) keys.insert(p.key);
  }
  std::string summary = Counted(static_cast<long long>(problems.size()), "problem");
  if (!keys.empty()) summary += " in " + Counted(static_cast<long long>(keys.size()), "key");
  std::printf("%s: %s\n", path.c_str(), summary.c_str());
  return 1;
}

}  // namespace app
