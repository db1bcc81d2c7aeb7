#pragma once

namespace app {

// `pebblemoor check-config FILE`: reads a remote-values file (a JSON object of
// key -> value, as the remote-configuration service answers) the way the
// game would, prints each problem with its key and what the game uses
// instead, and returns the exit code: 0 when the game takes every value as it
// is, 1 when it would not (including a file that is not a JSON object), 2 for
// a usage error (no file, an unreadable one). `argv[0]` is the subcommand.
int RunCheckConfig(int argc, char** argv);

}  // namespace app
