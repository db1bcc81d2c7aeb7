/*
 * Turns a file into config values in two stages, reading and then parsing, and reports a failure
 * of either as its own outcome with a text.
 */
#include "app/remote_values_file.h"

#include "engine/files/whole_file.h"

namespace app {

namespace {

// Remote configurations are a few kilobytes; a file far larger is not one.
constexpr std::size_t kMaxBytes = 16u << 20;

// `values` keeps its default here; a failed result speaks through `outcome` and `error`.
RemoteValuesFile Failed(RemoteValuesFile::Outcome outcome, std::string error) {
  RemoteValuesFile file;
  file.outcome = outcome;
  file.error = std::move(error);
  return file;
}

}  // namespace

RemoteValuesFile ReadRemoteValuesFile(const std::string& path) {
  using Outcome = RemoteValuesFile::Outcome;
  std::string why;
  const std::optional<std::string> body = engine::ReadWholeFile(path, kMaxBytes, &why);
  if (!body) return Failed(Outcome::Unreadable, why);
  std::optional<platform::ConfigValues> values = platform::ReadConfigAnswer(*body, &why);
  if (!values) {
    // `why` serves both stages; here it comes from the parser and has to read on after "is".
    return Failed(Outcome::Rejected,
                  "'" + path + "' is " + why + ": the game would take no value from it and keep every built-in one");
  }
  RemoteValuesFile file;
  file.outcome = Outcome::Values;
  file.values = std::move(*values);
  return file;
}

}  // namespace app
